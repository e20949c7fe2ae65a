# The world top ten viewer, the Champions, submit and statistics windows.
add_library(ruzaduvo_world_windows STATIC
  world_context.cpp
  world_rows.cpp
  world_look.cpp
  world_row_list.cpp
  world_top_ten_window.cpp
  champions_window.cpp
  submit_window.cpp
  world_stats_window.cpp
  world_windows.cpp
)
target_link_libraries(ruzaduvo_world_windows PUBLIC ruzaduvo_online_window_kit ruzaduvo_records ruzaduvo_words
                      ruzaduvo_settings ruzaduvo_settings_dialogs Qt6::Widgets)
