# The online tournament's lobby and its top ten. The game at a tournament
# table, with its connection to the game server, belongs to the table: the
# lobby reaches it through TourLobbyLink. The seated players' photos are
# kept for the table's name plates.
add_library(ruzaduvo_tour_windows STATIC
  tour_seats.cpp
  balloon.cpp
  dialog_decoration.cpp
  tour_player_panel.cpp
  tour_top_ten.cpp
  tour_lobby.cpp
  seat_photos.cpp
)
target_link_libraries(ruzaduvo_tour_windows PUBLIC ruzaduvo_online_window_kit ruzaduvo_world_windows ruzaduvo_account_windows ruzaduvo_words
                      ruzaduvo_settings ruzaduvo_pack_files Qt6::Widgets)
