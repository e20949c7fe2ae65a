# The tournament lobby and top ten: their rules without a window, and the
# windows offscreen against a real ruzaduvo-server started by each test.
if(TARGET ruzaduvo_tour_windows)
  add_executable(ruzaduvo_tour_seats_tests tour_seats_test.cpp)
  target_link_libraries(ruzaduvo_tour_seats_tests PRIVATE ruzaduvo_tour_windows GTest::gtest_main)
  gtest_discover_tests(ruzaduvo_tour_seats_tests PROPERTIES LABELS unit DISCOVERY_TIMEOUT 30)
endif()

if(TARGET ruzaduvo_tour_windows AND TARGET ruzaduvo-server AND TARGET ruzaduvo_own_pictures)
  find_package(Qt6 REQUIRED COMPONENTS Sql Network)
  ruzaduvo_add_widget_test(ruzaduvo_tour_windows_tests
    SOURCES tour_lobby_test.cpp tour_top_ten_test.cpp tour_window_shots.cpp seat_photos_test.cpp
    LIBRARIES ruzaduvo_tour_windows ruzaduvo_own_pictures Qt6::Sql Qt6::Network)
  target_include_directories(ruzaduvo_tour_windows_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(ruzaduvo_tour_windows_tests PRIVATE RUZADUVO_SERVER="$<TARGET_FILE:ruzaduvo-server>")
  add_dependencies(ruzaduvo_tour_windows_tests ruzaduvo-server)
  # They start a server too: ctest sets both labels once it has read the
  # discovered tests (a list of labels would fall apart on the way there).
  set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/tour_windows_labels.cmake)
  file(WRITE ${labels_file}
    "if(ruzaduvo_tour_windows_tests_TESTS)\n"
    "  set_tests_properties(\${ruzaduvo_tour_windows_tests_TESTS} PROPERTIES LABELS \"widget;net\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
endif()
