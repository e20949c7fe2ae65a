# The menu screen's online features: the information dial and clock.
if(TARGET ruzaduvo_menu_features AND TARGET ruzaduvo-server)
  ruzaduvo_add_widget_test(ruzaduvo_menu_features_tests
    SOURCES info_dial_test.cpp
    LIBRARIES ruzaduvo_menu_features)
  target_include_directories(ruzaduvo_menu_features_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(ruzaduvo_menu_features_tests PRIVATE RUZADUVO_SERVER="$<TARGET_FILE:ruzaduvo-server>")
  add_dependencies(ruzaduvo_menu_features_tests ruzaduvo-server)
endif()
