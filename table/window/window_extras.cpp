#include "table/window/window_extras.h"

#include "assets/radio/radio_own_pictures.h"
#include "extras/calendar/calendar_feature.h"
#include "extras/music/media_playlist.h"
#include "extras/music/music_player.h"
#include "extras/music/qt_music_stream.h"
#include "extras/radio/radio_feature.h"
#include "extras/radio/server_list.h"
#include "online/windows/chat_news_sirens.h"
#include "online/windows/online_services.h"

namespace ruzaduvo::table {

namespace {
constexpr int kShortTickMs = 300;
constexpr online::PollPeriods kShortPolls{3, 6};
}  // namespace

WindowExtras::WindowExtras(const WindowExtrasSetup& setup, const AddFeature& add) {
  auto calendar = std::make_unique<calendar::CalendarFeature>(*setup.host, setup.packFolders, setup.language);
  auto sirens = std::make_unique<online::ChatNewsSirens>(*setup.host, *setup.services, *setup.world,
                                                         setup.programFolder);
  calendar_ = calendar.get();
  sirens_ = sirens.get();
  sirens_->playSound = setup.playSound;
  if (setup.shortTimers) {
    calendar_->SetTickMs(kShortTickMs);
    sirens_->SetPollPeriods(kShortPolls);
  }
  // Without the calendar pack the timer never runs, and nothing is polled.
  calendar_->onTick = [sirens = sirens_, gameUnderWay = setup.gameUnderWay](int tick) {
    sirens->CalendarTick(tick, gameUnderWay());
  };

  assets::InitRadioOwnPictures();  // the set on the menu's shelf and its lamps
  radio::RadioSetup radioSetup;
  radioSetup.host = setup.host;
  radioSetup.folders = radio::RadioFoldersOf(setup.packFolders);
  radioSetup.packFolders = setup.packFolders;
  radioSetup.language = setup.language;
  radioSetup.listSource = setup.radioListSource;
  radioSetup.fetchServerList = radio::ServerListFetcher(*setup.services);
  auto radio = std::make_unique<radio::RadioFeature>(radioSetup);
  radio_ = radio.get();
  radio_->onStarted = setup.radioStarted;
  radio_->LoadRadio();

  auto music = std::make_unique<music::MusicPlayer>(*setup.host,
                                                    music::MusicAddressesOf(setup.services->Addresses().packs),
                                                    std::make_unique<music::QtMusicStream>());
  music_ = music.get();
  music_->SetUpMusicPlayer();  // the buttons come when the playlist has arrived

  add(std::move(calendar));
  add(std::move(sirens));
  add(std::move(radio));
  add(std::move(music));
}

void WindowExtras::MenuDrawn(bool entered, const QRect& buttons) {
  sirens_->SetMenuButtonsArea(buttons);
  radio_->SetMenuAreas(QRect(), buttons);  // in the left corner, halfway to the buttons
  if (entered) sirens_->MenuEntered();
}

bool WindowExtras::CalendarShown() const { return calendar_->Shown(); }

void WindowExtras::OpenChat() { sirens_->OpenChat(); }

void WindowExtras::OpenRadio() { radio_->OpenRadioDialog(); }

void WindowExtras::RadioSourceChanged() { radio_->LoadRadio(); }

void WindowExtras::Closing() {
  music_->Stop();
  radio_->Close();
}

}  // namespace ruzaduvo::table
