// The main window's online side: the web services and the features that
// use them (the menu's online pictures, the extras), the account and
// tournament games, and the unattended chat runs.
#include <QTimer>
#include <iostream>

#include "common/cp1251.h"
#include "common/text_lines.h"
#include "online/tour_client_frames.h"
#include "online/windows/info_dial.h"
#include "online/windows/online_menu.h"
#include "online/windows/online_services.h"
#include "records/formats.h"
#include "table/sound/sound.h"
#include "table/window/chat_news_demo.h"
#include "table/window/main_window.h"
#include "table/window/messages.h"
#include "table/window/online_game_flow.h"
#include "table/window/tour_game.h"
#include "table/window/ui_words.h"
#include "table/window/window_extras.h"
#include "table/dialogs/dialog_host.h"

namespace ruzaduvo::table {

// The web services: the directory, the automatic login and the start count,
// then the menu's online features.
void TForm1::StartOnline() {
  std::optional<std::string> base;
  if (!options_.services.empty()) base = options_.services;
  online_ = std::make_unique<online::OnlineServices>(*store_, folder_.parent_path(), base);
  const auto lines = clubFile_->Read();
  online_->Start(lines ? records::DistributionMarker(*lines) : std::string());
  dialogs_->SetPackDownloadAddress(online_->Addresses().packs);
  online::OnlineServices& services = *online_;
  if (AccountDemo() && !services.LogInOrRegister(options_.accountNick, options_.accountPassword)) {
    // A demo that cannot reach its account has nothing to play.
    std::cerr << "ruzaduvo: cannot log in to or create the account " << options_.accountNick << "\n";
    exitCode_ = 1;
    QTimer::singleShot(0, this, &QWidget::close);
  }
  AddFeature(std::make_unique<online::InfoDial>(*this, [this, &services] {
    return online::DialContext{services.Addresses(), services.Session().LoggedIn(), services.Session().user.Nick,
                               words::Language::FromIndex(settings_.LanguageIndex)};
  }));
  auto menu = std::make_unique<online::OnlineMenu>(*this, services, folder_);
  onlineMenu_ = menu.get();
  onlineMenu_->onAccountGame = [this] { AccountGameClick(); };
  onlineMenu_->gameUnderWay = [this] { return state_.TableActive && !state_.GameOver; };
  onlineMenu_->demoPlaysRating = AccountDemo();
  AddFeature(std::move(menu));
  onlineGames_ = std::make_unique<OnlineGameFlow>(*this, services, *onlineMenu_);
  onlineMenu_->onTournament = [this] { TourClick(); };
  WindowExtrasSetup extras;
  extras.host = this;
  extras.services = &services;
  extras.world = &onlineMenu_->World();
  extras.programFolder = folder_;
  extras.packFolders = packs::PackFolders::OfProgram(folder_);
  extras.language = [this] { return settings_.LanguageIndex; };
  extras.radioListSource = [this] { return settings_.RadioListSource; };
  extras.radioStarted = [this] { RadioStarted(); };
  extras.gameUnderWay = [this] { return state_.TableActive && !state_.GameOver; };
  extras.playSound = [watch = options_.chatWatch](const char* name) {
    table::PlayEffect(name, false);
    if (watch) std::cerr << "ruzaduvo: sound " << name << std::endl;
  };
  extras.shortTimers = options_.shortTimers;
  extras_ = std::make_unique<WindowExtras>(extras, [this](auto feature) { AddFeature(std::move(feature)); });
  connect(MChat, &QAction::triggered, this, [this] { extras_->OpenChat(); });
  connect(MRadio, &QAction::triggered, this, [this] { extras_->OpenRadio(); });
  if (!options_.chatSay.isEmpty() || options_.chatWatch) {
    SetUnattended(true);
    chatDemo_ = std::make_unique<ChatNewsDemo>(*extras_->Sirens(), [this](int code) { EndDemo(code); });
  }
  TourHooks hooks;
  hooks.busy = [this] { return Busy(); };
  hooks.runStep = lanHooks_.runStep;
  hooks.chat = lanHooks_.chat;
  hooks.newGame = [this](const online::TMoxClient& self, const std::string& opponent) {
    StartTourGame(self.Nick, self.Kon, self.Score, self.Rating, opponent);
  };
  hooks.dealArriving = [this] { Timer1.start(TableStepMs()); };
  hooks.disableChat = [this] { adapter_->DisableChatInput(); };
  hooks.enableAction = [this] { Button7->setEnabled(true); };
  hooks.endedEarly = [this](const QString& text) {
    state_.GameOver = true;
    state_.Stage = engine::kStageGameOver;
    Button7->setEnabled(false);
    Button8->setText(Word("Exit to menu"));
    Button8->setEnabled(true);
    if (demo_) {
      std::cerr << "ruzaduvo: " << text.toStdString() << "\n";
      EndDemo(1);
    }
  };
  tour_ = std::make_unique<TourGame>(*this, state_, *cycle_, painter_, onlineMenu_->World(), hooks);
  tour_->SetDemoTable(options_.tourTable);
}

bool TForm1::TourClick() {
  if (!menuShowing_ || Busy() || !tour_) return false;
  table::PlayEffect("WOpenFo", false);
  return tour_->OpenLobby();
}

// The first deal of a tournament game: slot 8 with the tournament's figures.
void TForm1::StartTourGame(const std::string& nick, int kon, int score, int rating, const std::string& opponent) {
  state_ = engine::GameState{};
  cycle_->SetPeerLink(tour_.get());
  records::LoadTournamentCounters(kon, score, rating, state_);
  record_ = {common::PadRight(common::Utf8ToCp1251Lossy(nick), 20), std::string()};
  state_.PlayerNames[2] = nick;
  state_.PlayerNames[1] = opponent;
  currentSlot_ = 0;
  chatEdit_->setMaxLength(static_cast<int>(online::kChatLength));
  ShowTableScreen();
}

void TForm1::EndDemo(int exitCode) {
  exitCode_ = exitCode;
  close();
}

void TForm1::AccountGameClick() {
  if (!menuShowing_ || !onlineGames_ || Busy()) return;
  table::PlayEffect("WOpenFo", false);
  if (onlineGames_->StartAccountGame()) StartGame(engine::kSlotAccount, onlineGames_->AccountNick(), QString(), false);
}

// The radio took over from the menu melody: the melody and its option go off.
void TForm1::RadioStarted() {
  if (settings_.SoundMode == 1) settings_.SoundMode = 2;
  else if (settings_.SoundMode == 3) settings_.SoundMode = 0;
  ApplySound();
}

void TForm1::RadioSourceChanged() {
  if (extras_) extras_->RadioSourceChanged();
}

}  // namespace ruzaduvo::table
