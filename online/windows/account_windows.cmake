# The account window, the personal-information and passport windows, and
# the country chooser they share.
add_library(ruzaduvo_account_windows STATIC
  window_look.cpp
  field_lamp.cpp
  character_filter.cpp
  country_chooser.cpp
  photo_file.cpp
  info_panel.cpp
  info_window.cpp
  passport_window.cpp
  account_page.cpp
  account_tabs.cpp
  account_window.cpp
)
target_link_libraries(ruzaduvo_account_windows PUBLIC ruzaduvo_online_window_kit ruzaduvo_account ruzaduvo_words
                      ruzaduvo_settings_dialogs Qt6::Widgets)
