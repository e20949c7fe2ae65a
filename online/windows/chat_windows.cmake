# The chat window and the news and chat beacons of the menu screen, hosted
# by the main window.
if(TARGET ruzaduvo_tour_windows AND TARGET ruzaduvo_account_windows)
  add_library(ruzaduvo_chat_windows STATIC
    chat_artwork.cpp
    siren_views.cpp
    chat_box_list.cpp
    chat_window.cpp
    chat_news_sirens.cpp
  )
  target_link_libraries(ruzaduvo_chat_windows PUBLIC ruzaduvo_chat ruzaduvo_online_services ruzaduvo_world_windows
                        ruzaduvo_tour_windows ruzaduvo_pack_files ruzaduvo_window_feature Qt6::Widgets)
endif()
