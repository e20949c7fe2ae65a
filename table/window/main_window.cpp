#include "table/window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDate>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QKeyEvent>
#include <QToolTip>
#include <fstream>
#include <iostream>

#include "common/cp1251.h"
#include "common/rounding.h"
#include "common/text_lines.h"
#include "extras/gif/gif_recorder.h"
#include "online/web_api_client.h"
#include "online/windows/info_dial.h"
#include "online/windows/online_services.h"
#include "online/windows/online_menu.h"
#include "records/formats.h"
#include "table/sound/sound.h"
#include "table/dialogs/dialog_host.h"
#include "table/help/help_window.h"
#include "table/window/demo_player.h"
#include "table/window/online_game_flow.h"
#include "table/window/chat_news_demo.h"
#include "table/window/game_choices.h"
#include "table/window/window_extras.h"
#include "table/window/tour_game.h"
#include "online/tour_client_frames.h"
#include "table/window/window_options.h"
#include "words/dialog_kit.h"
#include "words/game_choice_texts.h"
#include "words/show_cadence.h"
#include "lan/state_digest.h"
#include "table/window/lan_game.h"
#include "table/window/messages.h"
#include "table/window/result_dialogs.h"
#include "table/window/start_dialog.h"
#include "table/window/ui_words.h"

namespace ruzaduvo::table {

using common::RoundHalfEven;
namespace fs = std::filesystem;

namespace {

FontRoles FontsOf(const settings::Settings& s) {
  FontRoles f;
  f.decor = {QString::fromStdString(s.DecorFont), s.DecorFontSize};
  f.serif = {QString::fromStdString(s.SerifFont), s.SerifFontSize};
  f.fixed = {QString::fromStdString(s.FixedFont), s.FixedFontSize};
  f.conew = {QString::fromStdString(s.ConewFont), s.ConewFontSize};
  return f;
}

bool SoundOn(const settings::Settings& s) { return s.SoundMode == 1 || s.SoundMode == 2; }
bool MusicOn(const settings::Settings& s) { return s.SoundMode == 1 || s.SoundMode == 3; }

}  // namespace

template <typename F>
void TForm1::Step(F&& step) {
  if (stepRunning_ || flight_.Flying()) return;
  stepRunning_ = true;
  step();
  stepRunning_ = false;
  LogSharedState();
  // What the other machine sent meanwhile is applied now, in order.
  if (lan_) lan_->Drain();
  if (tour_) tour_->Drain();
}

// With RUZADUVO_STATE_LOG set, a LAN game writes the shared part of its state
// after every step to that file, one line per change: two machines in step
// write the same lines (the end-to-end test compares them).
void TForm1::LogSharedState() {
  static const QByteArray file = qgetenv("RUZADUVO_STATE_LOG");
  if (file.isEmpty() || !state_.IsNetwork() || !state_.TableActive) return;
  const std::string line = lan::SharedStateDigest(state_);
  if (line == lastStateLine_) return;
  lastStateLine_ = line;
  std::ofstream(file.toStdString(), std::ios::app) << line << "\n";
}

// ------------------------------------------------------ start-up, part 1

TForm1::TForm1(WindowOptions options)
    : options_(std::move(options)),
      folder_(options_.programFolder),
      art_(packs::PackFolders::OfProgram(folder_)),
      painter_(art_, state_),
      flight_(*this) {
  setWindowTitle(QStringLiteral("Ruzaduvo"));
  setFixedSize(kDesignWidth, kDesignHeight);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  move(0, 0);

  Button7 = new TMoxCardsButton(this);
  Button8 = new TMoxCardsButton(this);
  Button7->SetColorSB(TColorSB::DGreen);
  Button8->SetColorSB(TColorSB::DRed);
  Button7->hide();
  Button8->hide();
  connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
  connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);

  PopupMenu1 = new QMenu(this);
  GenCount = PopupMenu1->addAction(QString(), this, &TForm1::GenCountClick);
  Quit = PopupMenu1->addAction(QString(), this, &TForm1::QuitClick);
  ChangeName = PopupMenu1->addAction(QString(), this, &TForm1::ChangeNameClick);
  PopupMenu1->addSeparator();
  MSpeed = PopupMenu1->addAction(QString(), this, &TForm1::MSpeedClick);
  Help = PopupMenu1->addAction(QString(), this, &TForm1::HelpClick);
  Help->setShortcut(QKeySequence(Qt::Key_F1));
  addAction(Help);
  About = PopupMenu1->addAction(QString(), this, [this] {
    table::PlayEffect("WOpenFo", false);
    Tell(this, QStringLiteral("Ruzaduvo %1\n\n").arg(QString::fromLatin1(kVersionText)) + Word("Cribbage") +
                   QStringLiteral("\n\nCard faces: the KDE card decks (kdegames-card-data).\nFonts: Comic Neue, "
                                  "DejaVu, Liberation, Droid Sans Fallback, Noto Color Emoji.\nVoices: eSpeak NG."),
         Word("About"));
  });
  MHint = PopupMenu1->addAction(QString(), this, &TForm1::HintClick);
  MHint->setShortcut(QKeySequence(Qt::Key_H));
  MHint->setEnabled(false);
  PopupMenu1->addSeparator();
  MRadio = PopupMenu1->addAction(QString());
  MChat = PopupMenu1->addAction(QString());
  for (QAction* a : {Quit, GenCount, ChangeName, MRadio, MChat}) a->setEnabled(false);

  adapter_ = std::make_unique<TableViewAdapter>(painter_, flight_,
                                                TableControls{Button7, Button8, Quit, GenCount, ChangeName});
  adapter_->onPlaceButtons = [this] { PlaceTableButtons(); };
  adapter_->onNewDeal = [this] {
    art_.ChooseBackForDeal();
    UseRecordingTable();
  };
  adapter_->onChatStrip = [this](bool clearLines) {
    painter_.ShowChatStrip(true, clearLines);
    ShowChatInput(true);
    // A guest's chat waits for the first deal.
    const bool waiting = state_.Mode == engine::TableMode::LanGuest && state_.GuestWaiting;
    chatEdit_->setEnabled(!waiting);
    chatSend_->setEnabled(!waiting);
  };
  adapter_->onShowBreakdown = [this](const engine::ShowBreakdown& b) { showCountVoice_.Say(b, UiLanguage()); };
  adapter_->onDisableChat = [this] {
    chatEdit_->setEnabled(false);
    chatSend_->setEnabled(false);
  };
  cycle_ = std::make_unique<engine::DealCycle>(state_, *adapter_, EngineWords());
  LanHooks hooks;
  hooks.busy = [this] { return Busy(); };
  hooks.runStep = [this](std::function<void()> step) {
    if (stepRunning_ || flight_.Flying()) return;
    stepRunning_ = true;
    step();
    stepRunning_ = false;
  };
  hooks.chat = [this](int side, const std::string& line) {
    table::PlayEffect("WToMenK", false);
    painter_.AddChatLine(side, Utf8(common::Cp1251ToUtf8Lossy(line)));
  };
  hooks.dealArriving = [this] { Timer1.start(TableStepMs()); };
  hooks.peerLost = [this] { PeerLost(); };
  hooks.applied = [this] { LogSharedState(); };
  lanHooks_ = hooks;
  lan_ = std::make_unique<LanGame>(state_, *cycle_, hooks);

  chatEdit_ = new QLineEdit(this);
  chatEdit_->setMaxLength(60);
  chatSend_ = new TMoxCardsButton(QStringLiteral("\u27A4"), this);
  chatSend_->SetColorSB(TColorSB::DBlue);
  chatEdit_->hide();
  chatSend_->hide();
  connect(chatEdit_, &QLineEdit::returnPressed, this, &TForm1::SendChatLine);
  connect(chatSend_, &QPushButton::clicked, this, &TForm1::SendChatLine);
  chatSend_->installEventFilter(this);
  painter_.SetChangedHandler([this](const QRect& r) { update(r); });
  painter_.SetWords([](const char* english) { return Word(english); });
  painter_.SetCadence(
      [](const engine::ShowBreakdown& b) { return Utf8(words::ShowCadence(b, UiLanguage())); });

  menu_ = std::make_unique<MenuScreen>(*this);
  menu_->onPlayer = [this](int slot) { PlayerClick(slot); };
  menu_->onExit = [this] { close(); };
  menu_->onMode = [this] {
    settings_.ClubOrder = settings_.ClubOrder == 2 ? 1 : 2;
    DrawMenu();
  };
  menu_->onTopTen = [this] {
    table::PlayEffect("WOpenFo", false);
    if (onlineMenu_) onlineMenu_->OpenChampions(lastGameLan_);
  };
  menu_->onOptions = [this] { Button10Click(); };
  menu_->onHistory = [this] { BHistoryClick(); };
  // The dialogs draw their buttons with the program's own button.
  dialogs::SetButtonFactory([](QWidget* parent) { return new TMoxCardsButton(parent); });
  dialogs::SetButtonDimmer(
      [](QPushButton* b, int light) { if (auto* m = qobject_cast<TMoxCardsButton*>(b)) m->SetKLightSB(light); });
  optionsListener_ = std::make_unique<WindowOptionsListener>(*this);

  connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  connect(&Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
  Timer1.start(20);

  if (options_.demoGames > 0) {
    SetUnattended(true);
    demo_ = std::make_unique<DemoPlayer>(*this, options_.demoGames, TableStepMs());
  }
}

TForm1::~TForm1() {
  // The features go first: they hold widgets of this window and may ask the services.
  onlineGames_.reset();
  chatDemo_.reset();
  extras_.reset();
  features_.clear();
}

// ------------------------------------------------------ start-up, part 2

void TForm1::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect dirty = event->rect();
  if (firstPaint_) {
    firstPaint_ = false;
    // The settings give the language of the title; the rest of the start-up
    // runs after this first paint so that the window shows at once.
    settings_ = settings::ReadSettings(folder_ / settings::kSettingsFileName);
    // A new installation has not told the statistics of its first start yet,
    // nor has its player liked the game.
    if (options_.firstStart) settings_.FirstStartReported = settings_.LikePressed = false;
    SetUiLanguage(words::Language::FromIndex(settings_.LanguageIndex));
    QTimer::singleShot(0, this, &TForm1::StartupPart2);
  }
  if (introShowing_) {
    title_.Paint(p, rect(), Word("Ruzaduvo"));
    return;
  }
  if (flight_.Flying()) {
    flight_.Paint(p, dirty);
    return;
  }
  p.fillRect(dirty, WindowColour(settings_.BackgroundColour, !art_.TableBackground().isNull(),
                                 settings_.MenuDesign == 1 ? 2 : 1));
  painter_.Paint(p, dirty);
  if (menuShowing_) menu_->Paint(p);
  for (const auto& feature : features_) feature->Paint(p, dirty);
}

// ------------------------------------------------------ hosted features

void TForm1::AddFeature(std::unique_ptr<features::WindowFeature> feature) {
  features_.push_back(std::move(feature));
  features_.back()->ScreenChanged();
}

features::Screen TForm1::CurrentScreen() const {
  if (introShowing_) return features::Screen::Title;
  return menuShowing_ ? features::Screen::Menu : features::Screen::Table;
}

int TForm1::WindowSizeMode() const { return painter_.Layout().Scales().windowSizeMode; }

double TForm1::Scale() const { return painter_.Layout().Scale(); }

void TForm1::ScreenChangedForFeatures() {
  for (const auto& feature : features_) feature->ScreenChanged();
}

void TForm1::Stop(const QString& message) {
  stopped_ = true;
  exitCode_ = 1;
  Tell(this, message);
  close();
}

void TForm1::StartupPart2() {
  // The player files must be there and whole; a read-only one is used but
  // never written.
  auto message = [this](const std::string& text) { Tell(this, Word(text)); };
  for (const char* name : {records::kLocalPlayerFileName, records::kNetPlayerFileName}) {
    const fs::path file = folder_ / name;
    const records::PlayerFileCheck check = records::CheckPlayerFile(file);
    if (check.state == records::PlayerFileState::Missing || check.state == records::PlayerFileState::Incorrect) {
      const bool missing = check.state == records::PlayerFileState::Missing;
      Stop(Word(missing ? "Can`t find the file" : "The incorrect file") + " \"" +
           QString::fromStdString(file.string()) + "\"!");
      return;
    }
    if (check.state == records::PlayerFileState::ReadOnly)
      Tell(this, Utf8(records::StartupMessage(check.state, file)));
  }
  clubFile_ = std::make_unique<records::PlayerFile>(folder_ / records::kLocalPlayerFileName, message);
  netFile_ = std::make_unique<records::PlayerFile>(folder_ / records::kNetPlayerFileName, message);

  store_ = std::make_unique<settings::SettingsStore>(
      settings_, folder_ / settings::kSettingsFileName, [this](const std::string& text) { Tell(this, Word(text)); });
  dialogs_ = std::make_unique<DialogHost>(*store_, folder_, art_.Folders(), this);
  if (options_.variant == 5 || options_.variant == 6 || options_.variant == 7)
    settings_.CardsPerHand = options_.variant;
  if (options_.lanHostPort > 0 || options_.lanGuestPort > 0) settings_.Multiplayer = true;
  WriteSettingsFile();

  // Texts, artwork, window colour, sound.
  ApplyLanguage();
  art_.SetMissingFileHandler([this](const QString& text) { Tell(this, text); });
  CopyArtSettings();
  painter_.SetFonts(FontsOf(settings_));
  SetSoundSwitch(SoundOn(settings_));
  flight_.SetSpeed(settings_.FlightSpeed);
  adapter_->SetFlyCards(settings_.FlyCards && !options_.fast);
  if (MusicOn(settings_) && !PrepareMusic()) Tell(this, Word("Can`t create music file!"));
  if (settings_.OwnCursors) {
    const QString error = dialogs_->LoadCursors();
    if (!error.isEmpty()) Tell(this, error);
  }
  ApplyCursors();
  Timer2.start(1000);
  StartGifRecorder();
  StartOnline();
  startupDone_ = true;
  // A chat run goes to the menu by itself.
  if (chatDemo_) QTimer::singleShot(0, this, &TForm1::Image1Click);
}

void TForm1::WriteSettingsFile() {
  settings::WriteSettings(folder_ / settings::kSettingsFileName, settings_, stopped_,
                          [this](const std::string& text) { Tell(this, Word(text)); });
}

// ------------------------------------------------------------- screens

void TForm1::Image1Click() {
  if (!introShowing_ || !startupDone_) return;
  Timer1.stop();
  introShowing_ = false;
  ApplyWindowSize(settings_.WindowSizeMode);
  if (settings_.WindowSizeMode != 1) settings_.SaveGif = false;  // deals are recorded at the design size only
  MRadio->setEnabled(extras_ != nullptr);
  MChat->setEnabled(extras_ != nullptr);
  DrawMenu();
  Timer1.start(20);
}

void TForm1::ApplyWindowSize(int mode) {
  QSize work(kDesignWidth, kDesignHeight);
  if (QScreen* screen = QGuiApplication::primaryScreen()) work = screen->availableGeometry().size();
  const TableScales scales = ScalesFor(mode, work);
  settings_.WindowSizeMode = scales.windowSizeMode;
  setFixedSize(scales.client);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect avail = screen->availableGeometry();
    move(avail.left() + RoundHalfEven((avail.width() - frameGeometry().width()) / 2.0),
         avail.top() + RoundHalfEven((avail.height() - frameGeometry().height()) / 2.0));
  }
  art_.SetTableSize(scales.windowSizeMode, scales.scale, scales.client);
  art_.LoadBackground(menuShowing_ || !state_.TableActive ? settings_.MenuDesign + 1 : settings_.TableDesign + 1);
  art_.LoadCardSet();
  painter_.SetScales(scales);
  SetDialogScale(std::min(scales.scale, 1.6));
  ApplyFonts();
  if (menuShowing_)
    DrawMenu();
  else
    ScreenChangedForFeatures();
  update();
}

void TForm1::ApplyFonts() {
  const auto& s = painter_.Layout().Scales();
  const FontRoles& fonts = painter_.Fonts();
  const double f = s.windowSizeMode == 1 ? 1.0 : 0.9;
  const int height = RoundHalfEven(fonts.ScaledFontSize(20, FontRole::Decor) * s.scale * f);
  Button7->setFont(fonts.Font(FontRole::Decor, height));
  Button8->setFont(fonts.Font(FontRole::Decor, height, true));
}

void TForm1::PlaceTableButtons() {
  Button7->setGeometry(painter_.Layout().ActionButtonRect());
  Button8->setGeometry(painter_.Layout().ExitButtonRect());
}

records::PlayerFile& TForm1::GameFile() { return settings_.Multiplayer ? *netFile_ : *clubFile_; }

records::PlayerLines TForm1::PlayerLines() const {
  const records::PlayerFile* file = settings_.Multiplayer ? netFile_.get() : clubFile_.get();
  if (!file) return {};
  return file->Read().value_or(records::PlayerLines{});
}

int TForm1::SlotOfPlayer(const QString& name) const {
  const records::PlayerLines lines = PlayerLines();
  for (int k = 1; k <= records::kRecordCount && k <= static_cast<int>(lines.size()); ++k)
    if (auto record = records::ParseRecordLine(lines[k - 1]); record && StoredName(record->name) == name) return k;
  return engine::kSlotNewPlayer;
}

void TForm1::DrawMenu() {
  const bool entered = !menuShowing_;
  menuShowing_ = true;
  ShowTable(false);
  MenuLook look;
  look.menuDesign = settings_.MenuDesign == 1 ? 2 : 1;
  look.newButtons = settings_.NewButtons;
  look.byRating = settings_.ClubOrder == 2;
  look.network = settings_.Multiplayer;
  look.gifAnimation = settings_.GifAnimation;
  look.currentSlot = currentSlot_;
  menu_->DrawMenuScreen(painter_.Layout(), painter_.Fonts(), look, PlayerLines());
  for (QAction* a : {Quit, GenCount, ChangeName}) a->setEnabled(false);
  if (MusicOn(settings_)) Music(true);
  ScreenChangedForFeatures();
  if (extras_) {
    menu_->MoveSidePicturesOutward(extras_->CalendarShown());
    extras_->MenuDrawn(entered, menu_->ButtonsArea());
    if (entered && chatDemo_ && !chatDemoStarted_) {
      chatDemoStarted_ = true;
      if (options_.chatWatch) chatDemo_->Watch();
      else chatDemo_->Say(options_.chatSay);
    }
  }
  update();
}

void TForm1::ShowTable(bool on) {
  painter_.SetTableVisible(on);
  if (!on) {
    Button7->hide();
    Button8->hide();
  }
}

// ------------------------------------------------------------- timers

void TForm1::Timer1Timer() {
  for (const auto& feature : features_) feature->Tick();
  if (introShowing_) {
    title_.Tick();
    update();
    return;
  }
  if (!state_.TableActive || !adapter_->TableTimerRunning()) return;
  Step([this] { cycle_->TimerTick(); });
}

void TForm1::Timer2Timer() {
  if (menuShowing_ && MusicOn(settings_) && !MusicPlaying()) Music(true);
}

// ------------------------------------------------------------- the game

void TForm1::PlayerClick(int slot) {
  if (!menuShowing_) return;
  table::PlayEffect("WOpenFo", false);
  const bool lan = settings_.Multiplayer;
  StartDialogNet net{QString::fromStdString(settings_.ServerAddress), QString::fromStdString(settings_.Port)};
  TFormPassword dialog(this, slot, PlayerLines(), lastName_, lan ? &net : nullptr);
  if (lan) {
    // The address the internet sees, as our web site answers it.
    dialog.ReadOwnAddress = [] {
      online::WebApiClient client;
      return QString::fromStdString(client.ReadOwnAddress()).trimmed();
    };
    dialog.OwnAddressHint = QString::fromStdString(online::BuiltInAddresses().ownAddress);
    // "?": how to open a port for LAN games, in the help of our own.
    dialog.OnHelp = [this, &dialog] {
      HelpWindow help(settings_.LanguageIndex, settings_.WindowSizeMode, &dialog);
      help.ShowTopic(kHelpLan);
      help.exec();
    };
    dialog.OnLanOk = [this](TFormPassword& d) {
      // The name travels as the start dialog accepted it, padded to 20.
      const std::string name =
          common::PadRight(common::Utf8ToCp1251Lossy(d.Name().left(20).toStdString()), 20);
      return lan_->Connect(d, name);
    };
  }
  if (Unattended()) {
    QTimer::singleShot(300, &dialog, [this, &dialog] {
      if (dialog.Edit1->isEnabled()) dialog.Edit1->setText(QStringLiteral("Demo"));
      if (dialog.Lan()) {
        const bool host = options_.lanHostPort > 0;
        dialog.SetNetRole(host ? 1 : 2);
        if (!host) dialog.Edit4->setText(options_.lanGuestAddress);
        dialog.Edit5->setText(QString::number(host ? options_.lanHostPort : options_.lanGuestPort));
        dialog.Edit4->textEdited(dialog.Edit4->text());
        dialog.Edit5->textEdited(dialog.Edit5->text());
      }
      dialog.OkClick();
    });
  }
  if (dialog.exec() != QDialog::Accepted) return;
  lastName_ = dialog.Name();
  if (lan) {
    settings_.ServerAddress = dialog.Net().lastServerIp.toStdString();
    settings_.Port = dialog.Net().lastServerPort.toStdString();
  }
  StartGame(slot, dialog.Name(), dialog.Password(), lan);
}

void TForm1::StartGame(int slot, const QString& name, const QString& password, bool lan) {
  state_ = engine::GameState{};
  state_.Mode = !lan ? engine::TableMode::Local
                : lan_->GetRole() == lan::Role::Host ? engine::TableMode::LanHost
                                                     : engine::TableMode::LanGuest;
  cycle_->SetPeerLink(lan ? lan_->Link() : nullptr);
  state_.CardsPerHand = settings_.CardsPerHand;
  ApplyGameChoices(settings_, state_);
  if (slot >= 1 && slot <= records::kRecordCount) {
    record_ = records::LoadCounters(slot, PlayerLines(), state_);
  } else if (slot == engine::kSlotAccount) {
    // The account's counters as they were before this game's charge.
    const online::TMoxGame& game = onlineGames_->AccountCounters();
    record_ = records::LoadAccountCounters(name.toStdString(), game.Kon, game.Score, game.Rating, state_);
  } else {
    record_ = records::LoadCounters(engine::kSlotNewPlayer, {}, state_);
    record_.name = common::PadRight(common::Utf8ToCp1251Lossy(name.left(20).toStdString()), 20);
    record_.password_field = records::PasswordField(PaddedPassword(password));
  }
  state_.PlayerNames[2] = StoredName(record_.name).toStdString();
  if (lan) {
    state_.PlayerNames[1] = lan_->RemoteName();
    state_.GuestWaiting = state_.Mode == engine::TableMode::LanGuest;
  }
  currentSlot_ = state_.PlayerSlot;
  chatEdit_->setMaxLength(60);
  ShowTableScreen();
  Step([this] { cycle_->StartDeal(false); });
  if (lan) lan_->GameStarted();
  update();
}

void TForm1::ShowTableScreen() {
  Music(false);
  menu_->Hide();
  menuShowing_ = false;
  ScreenChangedForFeatures();
  if (settings_.TableDesign != settings_.MenuDesign) art_.LoadBackground(settings_.TableDesign + 1);
  Timer1.start(TableStepMs());
}

// The other machine went away. During a game that is an interruption the
// player is told of; after the final score it is silent.
void TForm1::PeerLost() {
  const bool interrupted = state_.TableActive && !state_.GameOver && !menuShowing_;
  lan_->Close();
  chatEdit_->setEnabled(false);
  chatSend_->setEnabled(false);
  if (!interrupted) return;
  table::PlayEffect("WWrongs", false);
  const bool host = state_.Mode == engine::TableMode::LanHost;
  const QString text = Word(host ? "Client" : "Server") + " " + Word("has interrupted game!") + "\n" +
                       Word("Press OK for exit to the main menu...");
  if (demo_) {
    std::cerr << "ruzaduvo: " << text.toStdString() << "\n";
    exitCode_ = 1;
  }
  Tell(this, text);
  state_.PlayerNames[1] = "No";
  state_.TableActive = false;
  BackToMenu();
  if (demo_) close();
}

void TForm1::ShowChatInput(bool visible) {
  if (!visible) {
    chatEdit_->hide();
    chatSend_->hide();
    return;
  }
  const TableLayout& l = painter_.Layout();
  const QRect memo = l.AreaRect(Area::Memo);
  const int side = l.S(35);
  chatEdit_->setGeometry(memo.left(), memo.bottom() + 1 + l.S(1) + (side - l.S(20)) / 2, memo.width() - l.S(36),
                         l.S(20));
  QFont f = chatEdit_->font();
  f.setPixelSize(l.S(14));
  chatEdit_->setFont(f);
  chatSend_->setGeometry(memo.right() + 1 - side, memo.bottom() + 1 + l.S(1), side, side);
  chatEdit_->show();
  chatSend_->show();
}

void TForm1::SendChatLine() {
  const QString text = chatEdit_->text();
  if (!text.isEmpty() && state_.IsTournament()) {
    if (const auto sent = tour_->SendChat(text))
      painter_.AddChatLine(sent->first, Utf8("s" + common::Cp1251ToUtf8Lossy(sent->second)));
    chatEdit_->clear();
    return;
  }
  if (text.isEmpty() || !lan_->Open()) return;
  const std::string line = "s" + common::Utf8ToCp1251Lossy(text.toStdString());
  lan_->SendChat(line);
  painter_.AddChatLine(lan_->GetRole() == lan::Role::Host ? 1 : 2, "s" + text);
  chatEdit_->clear();
}

// Typing 39471 while the send button has the focus turns the other hand
// face up or down again.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == chatSend_) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) revealKeys_.clear();
    if (event->type() == QEvent::KeyPress) {
      revealKeys_ += static_cast<QKeyEvent*>(event)->text();
      if (revealKeys_.endsWith(QLatin1String("39471"))) {
        revealKeys_.clear();
        state_.RevealOpponent = !state_.RevealOpponent;
        if (state_.TableActive) painter_.DrawHand(1, false);
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::Button7Click() {
  if (!state_.TableActive) return;
  Step([this] {
    if (state_.Stage == engine::kStageDealOver) Timer1.stop();
    cycle_->PressAction();
    if (!Timer1.isActive()) Timer1.start(TableStepMs());
  });
}

void TForm1::Button8Click() {
  // A tournament game that ended early leaves by the same button.
  const bool tourEnded = state_.IsTournament() && Button8->isEnabled();
  if (!state_.GameOver || (state_.Stage != engine::kStageResultShown && !tourEnded)) return;
  Step([this] { GameOverHandling(); });
}

void TForm1::ImageCards2MouseUp(Qt::MouseButton button, int slot) {
  if (!state_.TableActive || slot < 1) return;
  if (button == Qt::RightButton) {
    SpeakCard(state_.HandCards[2][slot], UiLanguage().Index(), false);
    return;
  }
  if (button == Qt::LeftButton) Step([this, slot] { cycle_->ClickOwnCard(slot); });
}

void TForm1::GameOverHandling() {
  state_.TableActive = false;
  ShowTable(false);
  const bool tour = state_.IsTournament();
  const bool lan = state_.IsNetwork() && !tour;
  const bool account = state_.PlayerSlot == engine::kSlotAccount && onlineGames_;
  records::GameOverInput input;
  input.kind = tour ? records::GameKind::Tournament
               : lan ? records::GameKind::Lan
               : account ? records::GameKind::Account : records::GameKind::Local;
  if (tour) {
    const TourStanding standing = tour_->Settle(state_);
    input.tournament_result = standing.result;
    input.tournament_rating = standing.rating;
  }
  input.record = record_;
  // The account's counters settle the game first; its rating is the player's.
  if (account) input.account_rating = onlineGames_->SettleAccountGame(state_);
  input.history_name = StoredName(record_.name).toStdString();
  if (lan) input.history_name += "/" + common::TrimRight(state_.PlayerNames[1]);
  records::PlayerFile& file = GameFile();
  const records::GameOverOutcome outcome = records::GameOverHandling(
      state_, input, &file, folder_, [this](const std::string& text) { Tell(this, Word(text)); });
  if (lan) lan_->Close();
  const int d = state_.GameDiff;
  if (!outcome.series_ended) {
    if (d > 0) table::PlayEffect("WKoGood", false);
    else if (d < 0) table::PlayEffect("WKoBads", false);
  }
  // The record may have moved in the list.
  currentSlot_ = 0;
  const std::string line = records::GameOverRecordLine(state_, record_);
  if (auto lines = file.Read())
    for (int k = 1; k <= records::kRecordCount; ++k)
      if (auto r = records::ParseRecordLine((*lines)[k - 1]); r && r->name == record_.name) currentSlot_ = k;
  // The menu is drawn first, so that the end of a series shows over it.
  BackToMenu();
  if (outcome.series_ended) {
    table::PlayEffect(TFormEndGame::EffectFor(outcome.series.SeriesPlace), false);
    TFormEndGame dialog(this, outcome.series.SeriesPlace, outcome.series.SeriesScore,
                        settings_.Multiplayer ? SeriesGameKind::Lan : SeriesGameKind::Local);
    RunModal(dialog, 1500);
  }
  lastGameLan_ = lan;
  if (onlineGames_) onlineGames_->GameOver(state_, outcome);
  if (demo_) demo_->GameFinished();
  else if (tour) QTimer::singleShot(0, this, [this] { TourClick(); });  // back to the lobby
}

void TForm1::BackToMenu() {
  state_.TableActive = false;
  painter_.ShowChatStrip(false, false);
  ShowChatInput(false);
  adapter_->SetTableTimer(false);
  Timer1.start(20);
  if (settings_.TableDesign != settings_.MenuDesign) art_.LoadBackground(settings_.MenuDesign + 1);
  DrawMenu();
  if (gif_) gif_->RestoreMenuAfterGifGame();
}

void TForm1::QuitClick() {
  if (introShowing_ || menuShowing_) return;
  table::PlayEffect("WOpenFo", false);
  if (!Ask(this, Word("You want to leave in the main menu?") + "\n" + Word("All datas for want of it will be lost!")))
    return;
  if (gif_) gif_->TableLeft();  // the deal so far is saved
  const bool account = state_.PlayerSlot == engine::kSlotAccount && onlineGames_;
  // An account game left halfway keeps its charge; a local one costs the record.
  if (account) onlineGames_->AccountGameLeft();
  else if (state_.TableActive && !state_.GameOver) GameFile().RemoveRecord(state_.PlayerSlot);
  lan_->Close();
  if (tour_) tour_->Close();
  currentSlot_ = 0;
  BackToMenu();
}

void TForm1::GenCountClick() {
  if (!state_.TableActive) return;
  table::PlayEffect("WOpenFo", false);
  TFormCount dialog(this, StoredName(record_.name), records::CountLocal(state_));
  RunModal(dialog);
}

void TForm1::ChangeNameClick() {
  if (!state_.TableActive) return;
  table::PlayEffect("WOpenFo", false);
  TFormPassword dialog(this, engine::kSlotNewPlayer, {}, StoredName(record_.name));
  if (RunModal(dialog) != QDialog::Accepted) return;
  record_.name = common::PadRight(common::Utf8ToCp1251Lossy(dialog.Name().left(20).toStdString()), 20);
  record_.password_field = records::PasswordField(PaddedPassword(dialog.Password()));
  const int slot = state_.PlayerSlot;
  if (slot >= 1 && slot <= records::kRecordCount) {
    if (auto lines = GameFile().Read()) {
      if (auto old = records::ParseRecordLine((*lines)[slot - 1])) {
        const std::string line = records::RecordLine(record_.name, old->rating_micro, old->kon, old->score,
                                                     record_.password_field);
        GameFile().RefileRecord(slot, line, false);
        // The record keeps its rating, so it may land on another line.
        if (auto after = GameFile().Read())
          for (int k = 1; k <= records::kRecordCount; ++k)
            if ((*after)[k - 1] == line) state_.PlayerSlot = currentSlot_ = k;
      }
    }
  }
  lastName_ = dialog.Name();
  state_.PlayerNames[2] = StoredName(record_.name).toStdString();
  Tell(this, Word("Your name and/or the password were successfully changed!\n\rNew name: ").replace("\n\r", "\n") +
                 StoredName(record_.name));
  painter_.SayBubble(2, StoredName(record_.name), 'y');
}

// ------------------------------------------------------------- input

void TForm1::mousePressEvent(QMouseEvent* event) {
  if (introShowing_) return;
  QWidget::mousePressEvent(event);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
  if (introShowing_) {
    Image1Click();
    return;
  }
  if (!state_.TableActive || !painter_.TableVisible()) return;
  const QPoint p = event->position().toPoint();
  if (painter_.InHandRow(2, p)) {
    ImageCards2MouseUp(event->button(), painter_.CardAtX(2, p.x()));
    UpdateCursor(p);
  } else if (event->button() == Qt::RightButton) {
    VoiceAt(p, false);
  }
}

void TForm1::VoiceAt(QPoint p, bool) {
  const int stage = state_.Stage;
  engine::CardCode card;
  if (painter_.InHandRow(1, p)) {
    if (stage >= 4 && stage <= 9) {
      const int slot = painter_.CardAtX(1, p.x());
      if (slot > 0) card = state_.HandCards[1][slot];
    }
  } else if (painter_.OverDeck(p)) {
    if (stage > 3) card = state_.Starter;
  } else if (stage == 11 || stage == 12) {
    if (const int n = painter_.PlayedCardAt(p)) card = state_.PlayCards[n];
  } else if (stage >= 7 && stage <= 9) {
    if (const int k = painter_.CribCardAt(p)) card = state_.CribCards[k];
  }
  if (!card.IsEmpty()) SpeakCard(card, UiLanguage().Index(), false);
}

void TForm1::UpdateCursor(QPoint p) {
  bool hand = false;
  if (state_.TableActive && painter_.InHandRow(2, p) && state_.DealPhase == 2) {
    const int slot = painter_.CardAtX(2, p.x());
    if (slot > 0 && state_.Stage == engine::kStageSeat2Discards) hand = true;
    if (slot > 0 && state_.Stage == engine::kStageSeat2Plays && cycle_->CardFits(state_.HandValues[2][slot]))
      hand = true;
  }
  if (hand == handCursor_) return;
  handCursor_ = hand;
  ApplyCursors();
}

void TForm1::ShowAreaHint(QPoint p, QPoint global) {
  if (!painter_.TableVisible()) return;
  const TableLayout& l = painter_.Layout();
  QString hint;
  if (l.AreaRect(Area::Kon).contains(p)) {
    hint = Word("Current game") + "\n" + adapter_->RoundHint();
  } else if (const QString photo = SeatPhotoAt(p); !photo.isEmpty()) {
    hint = QStringLiteral("<img src=\"%1\">").arg(photo.toHtmlEscaped());
  } else {
    for (int seat = 1; seat <= 2; ++seat) {
      const QRect tab = l.PanelRect(seat);
      if (!tab.contains(p)) continue;
      const int y = p.y() - tab.top();
      if (y < l.S(48)) hint = Word("Points of a current Round");
      else hint = Word("Numbers");
    }
  }
  if (hint.isEmpty()) QToolTip::hideText();
  else QToolTip::showText(global, hint, this);
}

// At a tournament table the name plates show the players' photos.
QString TForm1::SeatPhotoAt(QPoint p) const {
  if (!tour_ || !state_.IsTournament()) return {};
  for (int side = 1; side <= 2; ++side)
    if (painter_.Layout().BubbleRect(side).contains(p)) return tour_->PhotoFile(side);
  return {};
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  UpdateCursor(p);
  ShowAreaHint(p, event->globalPosition().toPoint());
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
  if (introShowing_) Image1Click();
  else if (event->key() == Qt::Key_H && !event->isAutoRepeat() && HintAvailable()) HintClick();
  else QWidget::keyReleaseEvent(event);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  const QPoint p = event->pos();
  if (introShowing_) return;
  if (painter_.InHandRow(1, p) || painter_.InHandRow(2, p) || painter_.OverTableOrDeck(p)) return;
  MHint->setEnabled(HintAvailable());
  PopupMenu1->popup(event->globalPos());
}

void TForm1::closeEvent(QCloseEvent* event) {
  const bool inGame = !introShowing_ && !menuShowing_ && !stopped_;
  if (inGame && !closingAsked_) {
    table::PlayEffect("WOpenFo", false);
    if (!Ask(this, Word("You want to leave from game?") + " " + Word("All datas for want of it will be lost!"))) {
      event->ignore();
      return;
    }
  }
  if (gif_) gif_->ProgramClosing();  // a deal being recorded is saved
  Timer1.stop();
  Timer2.stop();
  Music(false);
  DeleteMusicFile();
  if (extras_) extras_->Closing();
  if (!stopped_) WriteSettingsFile();
  if (inGame && state_.TableActive && !state_.GameOver) GameFile().RemoveRecord(state_.PlayerSlot);
  lan_->Close();
  if (tour_) tour_->Close();
  event->accept();
}

}  // namespace ruzaduvo::table

namespace ruzaduvo::table {

// ------------------------------------------------ options and other windows

settings::OptionsListener* TForm1::OptionsListener() { return optionsListener_.get(); }

void TForm1::Button10Click() {
  table::PlayEffect("WOpenFo", false);
  dialogs_->OpenOptions(optionsListener_.get());
}

void TForm1::BHistoryClick() {
  table::PlayEffect("WOpenFo", false);
  dialogs_->OpenHistory();
}

void TForm1::MSpeedClick() {
  table::PlayEffect("WOpenFo", false);
  dialogs_->OpenSpeed(optionsListener_.get());
}

void TForm1::HelpClick() {
  if (!dialogs_) return;
  table::PlayEffect("WOpenFo", false);
  dialogs_->OpenHelp(state_.TableActive ? 2 : 1);
}

void TForm1::ApplyLanguage() {
  SetUiLanguage(words::Language::FromIndex(settings_.LanguageIndex));
  setWindowTitle(Word("Ruzaduvo"));
  GenCount->setText(Word("General score"));
  Quit->setText(Word("Exit to menu"));
  ChangeName->setText(Word("To change a name"));
  MSpeed->setText(Word("Speed"));
  Help->setText(Word("Help"));
  MHint->setText(Utf8(words::Text(words::ChoiceText::Hint, UiLanguage())));
  About->setText(Word("About"));
  MRadio->setText(Word("Radio"));
  MChat->setText(Word("Chat"));
  art_.SetMissingFileText(Word("Can`t find the file"));
  if (dialogs_) dialogs_->ApplyLanguage();
  for (const auto& feature : features_) feature->LanguageChanged();
  if (state_.TableActive) {
    Button8->setText(Word("Exit to menu"));
    painter_.DrawRoundLabel(state_.DealNo);
  }
  if (menuShowing_) DrawMenu();
  update();
}

void TForm1::ApplySound() {
  SetSoundSwitch(SoundOn(settings_));
  if (MusicOn(settings_) && menuShowing_) {
    PrepareMusic();
    Music(true);
  } else {
    Music(false);
  }
}

void TForm1::ApplyFlight() {
  flight_.SetSpeed(settings_.FlightSpeed);
  adapter_->SetFlyCards(settings_.FlyCards && !options_.fast);
}

void TForm1::ApplyCursors() {
  if (!dialogs_) return;
  auto& own = dialogs_->Cursors();
  own.Arrow().Detach(this);
  own.Hand().Detach(this);
  if (!settings_.OwnCursors) {
    setCursor(handCursor_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return;
  }
  (handCursor_ ? own.Hand() : own.Arrow()).Attach(this);
}

void TForm1::CopyArtSettings() {
  auto& a = art_.Settings();
  a.cardSet = settings_.CardSet;
  a.backSet = settings_.BackSet;
  a.backChangeMode = settings_.BackAlwaysOne ? packs::kBackAlwaysOne : packs::kBackByWeekday;
  a.backgroundPicture = settings_.BackgroundPicture;
  a.backgroundColour = settings_.BackgroundColour;
}

void TForm1::ApplyArtwork() {
  CopyArtSettings();
  auto& a = art_.Settings();
  art_.LoadBackground(menuShowing_ || !state_.TableActive ? settings_.MenuDesign + 1 : settings_.TableDesign + 1);
  art_.LoadCardSet();
  // A missing pack sends the choice back to what could be loaded.
  settings_.CardSet = a.cardSet;
  settings_.BackSet = a.backSet;
  settings_.BackgroundPicture = a.backgroundPicture;
  painter_.ArtworkChanged();
  if (state_.TableActive) {
    painter_.DrawHand(1, false);
    painter_.DrawHand(2, true);
  }
  if (menuShowing_) DrawMenu();
  update();
}

void TForm1::ApplyFontsSetting() {
  painter_.SetFonts(FontsOf(settings_));
  ApplyFonts();
  if (menuShowing_)
    DrawMenu();
  else
    ScreenChangedForFeatures();
  update();
}

void TForm1::RedrawMenu() {
  if (menuShowing_) DrawMenu();
}

}  // namespace ruzaduvo::table
