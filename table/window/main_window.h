// TForm1: the program's one permanent window. It owns the game state and
// shows in turn the title screen, the main menu screen and the table; it
// turns clicks, the pop-up menu and the timer into the deal cycle's steps,
// and hands a finished game to the result handling.
#pragma once

#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/deal_cycle.h"
#include "features/window_feature.h"
#include "records/counters.h"
#include "records/player_file.h"
#include "settings/settings_file.h"
#include "settings/options_listener.h"
#include "settings/settings_store.h"
#include "table/drawing/table_painter.h"
#include "table/sound/show_count_voice.h"
#include "table/artwork/artwork.h"
#include "table/window/card_flight.h"
#include "table/window/menu_screen.h"
#include "table/window/table_view_adapter.h"
#include "table/window/title_screen.h"
#include "table/window/lan_game.h"

namespace ruzaduvo::table {

class DemoPlayer;
class OnlineGameFlow;
class WindowExtras;
class ChatNewsDemo;
}  // namespace ruzaduvo::table
namespace ruzaduvo::gif {
class GifRecorder;
}
namespace ruzaduvo::online {
class OnlineServices;
class OnlineMenu;
}
namespace ruzaduvo::table {
class LanGame;
class TourGame;
class DialogHost;
class WindowOptionsListener;

struct WindowOptions {
  std::filesystem::path programFolder;
  int demoGames = 0;       // --demo N: play N games unattended, then close
  int variant = 0;         // --variant 5|6|7, stored in the settings; 0 keeps them
  bool fast = false;       // --fast: a demo at the quickest steps, without card flight
  // A LAN demo: the host listens on this port, or the guest joins this host.
  int lanHostPort = 0;
  QString lanGuestAddress;
  int lanGuestPort = 0;
  // The program's folder was made by this start: its first start is yet to be counted.
  bool firstStart = false;
  // The web services' server ("http://127.0.0.1:8451"); empty: the built-in addresses.
  std::string services;
  // An account demo: the games are played for this account's global rating.
  std::string accountNick, accountPassword;
  int tourTable = 0;  // a tournament demo: its games at this table
  bool shortTimers = false;  // the calendar and the chat and news checks at test pace
  QString chatSay;           // at the menu: write this in the chat, then close
  bool chatWatch = false;    // at the menu: open what the beacons announce, then close
};

class TForm1 : public QWidget, public features::WindowFeatureHost {
  Q_OBJECT
 public:
  explicit TForm1(WindowOptions options);
  ~TForm1() override;

  // A feature the window hosts: it is told of screen changes, ticks and
  // language changes, and paints over the screen it belongs to.
  void AddFeature(std::unique_ptr<features::WindowFeature> feature);
  QWidget& Window() override { return *this; }
  features::Screen CurrentScreen() const override;
  int WindowSizeMode() const override;
  double Scale() const override;
  void Repaint(const QRect& area) override { update(area); }

  // The exit code the program ends with (1 after a stop at start-up).
  int ExitCode() const { return exitCode_; }

  bool IntroShowing() const { return introShowing_; }
  bool MenuShowing() const { return menuShowing_; }
  bool StartupDone() const { return startupDone_; }
  bool Busy() const { return stepRunning_ || flight_.Flying(); }
  const engine::GameState& State() const { return state_; }
  const settings::Settings& Settings() const { return settings_; }
  const TablePainter& Painter() const { return painter_; }
  TablePainter& Painter() { return painter_; }
  MenuScreen& Menu() { return *menu_; }
  TMoxCardsButton* Button7 = nullptr;  // the action button
  TMoxCardsButton* Button8 = nullptr;  // the exit button
  QMenu* PopupMenu1 = nullptr;
  QAction *GenCount, *Quit, *ChangeName, *MSpeed, *Help, *About, *MRadio, *MChat;
  QAction* MHint = nullptr;  // the expert's advice, in games against the computer

  // Handlers (public so that tests and the demo reach them as a click does).
  void Image1Click();  // leave the title screen
  void Button7Click();
  void Button8Click();
  void PlayerClick(int slot);  // Button1Click .. Button6Click
  void QuitClick();
  void GenCountClick();
  void ChangeNameClick();
  void ImageCards2MouseUp(Qt::MouseButton button, int slot);
  // The slot of the player "name" in the club list, 6 when none.
  int SlotOfPlayer(const QString& name) const;
  // The player file of the current game mode, as it is on the disk.
  records::PlayerLines PlayerLines() const;

  // The window size mode 1..5, applied at once (menu or table re-laid out).
  void ApplyWindowSize(int mode);
  // Settings changed by the options dialog, applied to the running program.
  void ApplyLanguage();
  void ApplySound();
  void ApplyFlight();
  void ApplyCursors();
  void ApplyArtwork();
  void ApplyFontsSetting();
  void RedrawMenu();
  // The radio started playing; the options changed where its station list comes from.
  void RadioStarted();
  void RadioSourceChanged();
  DialogHost* Dialogs() { return dialogs_.get(); }
  settings::SettingsStore* Store() { return store_.get(); }
  settings::OptionsListener* OptionsListener();
  online::OnlineServices* Online() { return online_.get(); }
  online::OnlineMenu* OnlineMenu() { return onlineMenu_; }
  // An account demo: the demo's games are account games.
  bool AccountDemo() const { return !options_.accountNick.empty(); }
  bool TourDemo() const { return options_.tourTable > 0; }
  // The menu's tournament picture: the lobby; true when a game comes from it.
  bool TourClick();
  // The account game picture of the menu: StartAccountGame, then the game.
  void AccountGameClick();
  // Ends a demo run with an exit code (1 when it could not play its games).
  void EndDemo(int exitCode);
  void Button10Click();  // options
  void BHistoryClick();
  void MSpeedClick();
  void HelpClick();
  // The expert's advice for the player's next step (the menu item and the key
  // H): cards outlined in the bottom hand, the rest in the player's bubble.
  // Plays nothing and changes no game state.
  void HintClick();
  bool HintAvailable() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void StartupPart2();
  void Timer1Timer();
  void Timer2Timer();
  void DrawMenu();
  void ShowTable(bool on);
  void PlaceTableButtons();
  void ApplyFonts();
  void StartGame(int slot, const QString& name, const QString& password, bool lan);
  void PeerLost();
  void ShowChatInput(bool visible);
  void SendChatLine();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void GameOverHandling();
  void BackToMenu();
  void VoiceAt(QPoint p, bool bottomHand);
  void UpdateCursor(QPoint p);
  void ShowAreaHint(QPoint p, QPoint global);
  QString SeatPhotoAt(QPoint p) const;
  void StartGifRecorder();
  void UseRecordingTable();
  void WriteSettingsFile();
  void CopyArtSettings();  // the artwork settings handed to the loader
  void LogSharedState();
  std::string lastStateLine_;
  void Stop(const QString& message);
  records::PlayerFile& GameFile();
  // Runs a step of the game unless another is running or a card flies.
  template <typename F>
  void Step(F&& step);

  WindowOptions options_;
  std::filesystem::path folder_;
  settings::Settings settings_;
  packs::Artwork art_;
  engine::GameState state_;
  TablePainter painter_;
  CardFlight flight_;
  std::unique_ptr<TableViewAdapter> adapter_;
  ShowCountVoice showCountVoice_;
  std::unique_ptr<engine::DealCycle> cycle_;
  std::unique_ptr<MenuScreen> menu_;
  TitleScreen title_;
  std::unique_ptr<records::PlayerFile> clubFile_, netFile_;
  records::LoadedRecord record_;
  QString lastName_;
  QTimer Timer1, Timer2;
  std::unique_ptr<DemoPlayer> demo_;
  std::unique_ptr<LanGame> lan_;
  std::unique_ptr<TourGame> tour_;
  LanHooks lanHooks_;  // the step and chat hooks a tournament game shares
  void StartTourGame(const std::string& nick, int kon, int score, int rating, const std::string& opponent);
  void ShowTableScreen();
  std::unique_ptr<settings::SettingsStore> store_;
  std::unique_ptr<DialogHost> dialogs_;
  std::unique_ptr<WindowOptionsListener> optionsListener_;
  std::vector<std::unique_ptr<features::WindowFeature>> features_;
  std::unique_ptr<online::OnlineServices> online_;
  online::OnlineMenu* onlineMenu_ = nullptr;  // one of features_
  bool lastGameLan_ = false;
  void StartOnline();
  // The table's step timer: 200 ms, or as quick as it goes in a fast demo.
  int TableStepMs() const { return options_.fast ? 5 : 200; }
  std::unique_ptr<OnlineGameFlow> onlineGames_;
  std::unique_ptr<WindowExtras> extras_;
  gif::GifRecorder* gif_ = nullptr;  // one of features_
  std::unique_ptr<ChatNewsDemo> chatDemo_;
  bool chatDemoStarted_ = false;
  void ScreenChangedForFeatures();
  QLineEdit* chatEdit_ = nullptr;         // Edit1 of the table
  TMoxCardsButton* chatSend_ = nullptr;   // BitBtn1
  QString revealKeys_;
  bool hostCloseAtTick_ = false;
  bool handCursor_ = false;  // the hand over a card that may be laid, else the arrow

  bool firstPaint_ = true;
  bool introShowing_ = true;
  bool menuShowing_ = false;
  bool startupDone_ = false;
  bool stopped_ = false;
  bool stepRunning_ = false;
  bool closingAsked_ = false;
  int exitCode_ = 0;
  int currentSlot_ = 0;
};

}  // namespace ruzaduvo::table
