# The account, personal-information and passport windows, offscreen against
# a real ruzaduvo-server on 127.0.0.1.
if(TARGET ruzaduvo_account_windows AND TARGET ruzaduvo-server AND TARGET ruzaduvo_own_pictures)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  ruzaduvo_add_widget_test(ruzaduvo_account_windows_tests
    SOURCES account_window_test.cpp info_window_test.cpp passport_window_test.cpp account_window_shots.cpp
    LIBRARIES ruzaduvo_account_windows ruzaduvo_own_pictures Qt6::Test)
  set_target_properties(ruzaduvo_account_windows_tests PROPERTIES AUTOMOC ON)
  target_include_directories(ruzaduvo_account_windows_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(ruzaduvo_account_windows_tests PRIVATE RUZADUVO_SERVER="$<TARGET_FILE:ruzaduvo-server>")
  add_dependencies(ruzaduvo_account_windows_tests ruzaduvo-server)
endif()
