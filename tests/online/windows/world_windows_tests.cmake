# The world top ten viewer, the Champions, submit and statistics windows,
# offscreen against a real ruzaduvo-server started by each test.
if(TARGET ruzaduvo_world_windows AND TARGET ruzaduvo-server AND TARGET ruzaduvo_own_pictures)
  find_package(Qt6 REQUIRED COMPONENTS Sql)
  add_executable(ruzaduvo_world_windows_tests world_windows_test.cpp ${PROJECT_SOURCE_DIR}/tests/widget_test_main.cpp)
  target_link_libraries(ruzaduvo_world_windows_tests PRIVATE ruzaduvo_world_windows ruzaduvo_own_pictures Qt6::Sql
                        GTest::gtest)
  target_include_directories(ruzaduvo_world_windows_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/online)
  target_compile_definitions(ruzaduvo_world_windows_tests PRIVATE RUZADUVO_SERVER="$<TARGET_FILE:ruzaduvo-server>")
  add_dependencies(ruzaduvo_world_windows_tests ruzaduvo-server)
  gtest_discover_tests(ruzaduvo_world_windows_tests
    PROPERTIES LABELS widget ENVIRONMENT QT_QPA_PLATFORM=offscreen
    DISCOVERY_TIMEOUT 30)
  # They start a server too. gtest_discover_tests passes its properties on
  # as a flat list, so a list of labels would fall apart there: ctest sets
  # both labels once it has read the discovered tests.
  set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/world_windows_labels.cmake)
  file(WRITE ${labels_file}
    "if(ruzaduvo_world_windows_tests_TESTS)\n"
    "  set_tests_properties(\${ruzaduvo_world_windows_tests_TESTS} PROPERTIES LABELS \"widget;net\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
endif()

# Not a test: grabs every world window into PNG files to look at.
if(TARGET ruzaduvo_world_windows_tests)
  add_executable(ruzaduvo-world-window-shots world_window_shots.cpp)
  target_link_libraries(ruzaduvo-world-window-shots PRIVATE ruzaduvo_world_windows ruzaduvo_own_pictures Qt6::Sql)
  target_include_directories(ruzaduvo-world-window-shots PRIVATE ${PROJECT_SOURCE_DIR}/tests/online)
  target_compile_definitions(ruzaduvo-world-window-shots PRIVATE RUZADUVO_SERVER="$<TARGET_FILE:ruzaduvo-server>")
  add_dependencies(ruzaduvo-world-window-shots ruzaduvo-server)
endif()
