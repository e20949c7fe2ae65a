# The chat and the news: their texts, boxes and polling rules (unit), and the
# checks, sending, the chat window and the menu's beacons offscreen against
# a real ruzaduvo-server started by each test.
if(TARGET ruzaduvo_chat)
  add_executable(ruzaduvo_chat_tests chat_text_test.cpp)
  target_link_libraries(ruzaduvo_chat_tests PRIVATE ruzaduvo_chat GTest::gtest_main)
  gtest_discover_tests(ruzaduvo_chat_tests PROPERTIES LABELS unit DISCOVERY_TIMEOUT 30)
endif()

if(TARGET ruzaduvo_chat_windows AND TARGET ruzaduvo-server AND TARGET ruzaduvo_own_pictures
   AND TARGET ruzaduvo_pack_graph)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  ruzaduvo_add_widget_test(ruzaduvo_chat_windows_tests
    SOURCES chat_news_test.cpp chat_window_test.cpp chat_sirens_test.cpp chat_window_shots.cpp
    LIBRARIES ruzaduvo_chat_windows ruzaduvo_own_pictures Qt6::Test)
  target_include_directories(ruzaduvo_chat_windows_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(ruzaduvo_chat_windows_tests PRIVATE RUZADUVO_SERVER="$<TARGET_FILE:ruzaduvo-server>")
  # The beacons' pictures are read from the built graphics pack.
  add_dependencies(ruzaduvo_chat_windows_tests ruzaduvo-server ruzaduvo_pack_graph)
  # They start a server too: ctest sets both labels once it has read the
  # discovered tests (a list of labels would fall apart on the way there).
  set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/chat_windows_labels.cmake)
  file(WRITE ${labels_file}
    "if(ruzaduvo_chat_windows_tests_TESTS)\n"
    "  set_tests_properties(\${ruzaduvo_chat_windows_tests_TESTS} PROPERTIES LABELS \"widget;net\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
endif()
