#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <map>

#include "options_fixture.h"
#include "words/dialog_kit.h"
#include "settings/form_options.h"
#include "settings/form_speed.h"
#include "words/word_tables.h"

namespace ruzaduvo::settings {

using namespace dialogs;
namespace {

template <class T>
T* Control(QWidget& dialog, const QString& name) {
  T* control = dialog.findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

void Choose(QWidget& dialog, const QString& list, int row) {
  QComboBox* combo = Control<QComboBox>(dialog, list);
  combo->setCurrentIndex(row);
  emit combo->activated(row);
}

void Click(QWidget& dialog, const QString& button) { Control<QAbstractButton>(dialog, button)->click(); }

class OptionsDialog : public SettingsFolder {
 protected:
  std::unique_ptr<TFormOptions> Open() {
    return std::make_unique<TFormOptions>(*store_, &listener_, &artwork_);
  }
};

struct ControlCase {
  const char* what;
  std::function<void(QWidget&)> act;
  std::function<bool(const Settings&)> stored;
  const char* announced;
};

// Every control stores its setting in the file at once and tells the window.
TEST_F(OptionsDialog, EveryControlWritesItsSettingAtOnce) {
  artwork_.presentPacks << "MoxCGraph1.dll";
  const ControlCase cases[] = {
      {"language", [](QWidget& d) { Choose(d, "LanguageChooser", 2); }, [](const Settings& s) { return s.LanguageIndex == 2; }, "language"},
      {"window size", [](QWidget& d) { Choose(d, "WindowSize", 4); }, [](const Settings& s) { return s.WindowSizeMode == 5; }, "windowSize"},
      {"sound off", [](QWidget& d) { Click(d, "CheckSound"); }, [](const Settings& s) { return s.SoundMode == 3; }, "sound"},
      {"music off too", [](QWidget& d) { Click(d, "CheckMusic"); }, [](const Settings& s) { return s.SoundMode == 0; }, "music"},
      {"sound back on", [](QWidget& d) { Click(d, "CheckSound"); }, [](const Settings& s) { return s.SoundMode == 2; }, "sound"},
      {"gif animation", [](QWidget& d) { Click(d, "CheckGif"); }, [](const Settings& s) { return !s.GifAnimation; }, "menuAnimation"},
      {"fly cards", [](QWidget& d) { Click(d, "CheckFly"); }, [](const Settings& s) { return !s.FlyCards; }, "flyCards"},
      {"own cursors", [](QWidget& d) { Click(d, "CheckCursor"); }, [](const Settings& s) { return !s.OwnCursors; }, "cursors"},
      {"new buttons", [](QWidget& d) { Click(d, "CheckNewButtons"); }, [](const Settings& s) { return s.NewButtons; }, "buttonStyle"},
      {"multiplayer", [](QWidget& d) { Click(d, "CheckMultiplayer"); }, [](const Settings& s) { return s.Multiplayer; }, "multiplayer"},
      {"card set", [](QWidget& d) { Choose(d, "CardSet", 25); }, [](const Settings& s) { return s.CardSet == 25; }, "cardSet"},
      {"back set", [](QWidget& d) { Choose(d, "BackSet", 5); }, [](const Settings& s) { return s.BackSet == 5; }, "backSet"},
      {"always one back", [](QWidget& d) { Click(d, "ModeAlwaysOne"); }, [](const Settings& s) { return s.BackAlwaysOne; }, "backSet"},
      {"seven cards", [](QWidget& d) { Click(d, "Rules7"); }, [](const Settings& s) { return s.CardsPerHand == 7; }, "variant"},
      {"font name", [](QWidget& d) {
         Choose(d, "FontRole", 2);
         QComboBox* names = Control<QComboBox>(d, "FontName");
         const int row = names->findText("Courier New");
         names->setCurrentIndex(row);
         emit names->activated(row);
       }, [](const Settings& s) { return s.FixedFont == "Courier New" && s.DecorFont == "Comic Sans MS"; }, "fonts"},
      {"font scale", [](QWidget& d) {
         Choose(d, "FontRole", 3);
         Control<QSpinBox>(d, "FontScale")->setValue(150);
       }, [](const Settings& s) { return s.ConewFontSize == 150 && s.FixedFontSize == 100; }, "fonts"},
      {"fonts default", [](QWidget& d) { Click(d, "FontDefault"); },
       [](const Settings& s) { return s.FixedFont == "FixedSys" && s.ConewFontSize == 100; }, "fonts"},
      {"background picture", [](QWidget& d) { Choose(d, "BackgroundPicture", 4); }, [](const Settings& s) { return s.BackgroundPicture == 5; }, "background"},
      {"background colour", [](QWidget& d) { Choose(d, "BackgroundColour", 3); }, [](const Settings& s) { return s.BackgroundColour == 3; }, "background"},
      {"radio list from disk", [](QWidget& d) { Click(d, "RadioFromDisk"); }, [](const Settings& s) { return s.RadioListSource == 1; }, "radioSource"},
      {"menu design", [](QWidget& d) { Choose(d, "MenuDesign", 1); }, [](const Settings& s) { return s.MenuDesign == 1; }, "design"},
      {"table design", [](QWidget& d) { Choose(d, "TableDesign", 1); }, [](const Settings& s) { return s.TableDesign == 1; }, "design"},
      {"dialog design 2", [](QWidget& d) { Choose(d, "DialogDesign", 1); }, [](const Settings& s) { return s.DialogDesign == 1 && !s.DialogDesign4; }, "design"},
      {"dialog design 4", [](QWidget& d) { Choose(d, "DialogDesign", 3); }, [](const Settings& s) { return s.DialogDesign4; }, "design"},
      {"salute buttons", [](QWidget& d) { Click(d, "SaluteButtons"); }, [](const Settings& s) { return s.ClickAnimationButtons; }, "design"},
      {"salute cards", [](QWidget& d) { Click(d, "SaluteCards"); }, [](const Settings& s) { return s.ClickAnimationCards; }, "design"},
  };
  auto dialog = Open();
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.what);
    listener_.calls.clear();
    c.act(*dialog);
    EXPECT_TRUE(c.stored(values_));
    EXPECT_TRUE(c.stored(Reread()));
    EXPECT_EQ(SettingsLines(Reread()), SettingsLines(values_));
    EXPECT_NE(std::find(listener_.calls.begin(), listener_.calls.end(), c.announced), listener_.calls.end());
  }
  EXPECT_TRUE(messages_.empty());
}

// The computer and the rules of games against it take effect when the next
// game starts: stored at once, nothing announced.
TEST_F(OptionsDialog, TheComputerAndTheRulesAreStoredForTheNextGame) {
  auto dialog = Open();
  EXPECT_TRUE(Control<QRadioButton>(*dialog, "ComputerStandard")->isChecked());
  EXPECT_TRUE(Control<QRadioButton>(*dialog, "CountingGame")->isChecked());
  Click(*dialog, "ComputerExpert");
  Click(*dialog, "CountingStandard");
  EXPECT_EQ(Reread().Computer, 1);
  EXPECT_EQ(Reread().Rules, 1);
  Click(*dialog, "ComputerStandard");
  EXPECT_EQ(Reread().Computer, 0);
  EXPECT_EQ(Reread().Rules, 1);
  EXPECT_TRUE(messages_.empty());
  // A dialog opened on these settings shows them.
  auto again = Open();
  EXPECT_TRUE(Control<QRadioButton>(*again, "ComputerStandard")->isChecked());
  EXPECT_TRUE(Control<QRadioButton>(*again, "CountingStandard")->isChecked());
}

TEST_F(OptionsDialog, SaveGamesPageStoresItsControlsAtTheSmallWindow) {
  auto dialog = Open();
  Click(*dialog, "CheckSaveGif");
  Click(*dialog, "SaveScreen");
  Control<QSpinBox>(*dialog, "GifDelay")->setValue(250);
  const Settings read = Reread();
  EXPECT_TRUE(read.SaveGif);
  EXPECT_EQ(read.GifWhat, 2);
  EXPECT_EQ(read.GifDelay, 250);
}

TEST_F(OptionsDialog, ARestartShowsWhatWasStored) {
  {
    auto dialog = Open();
    Choose(*dialog, "LanguageChooser", 5);
    Choose(*dialog, "WindowSize", 2);
    Choose(*dialog, "CardSet", 30);
    Choose(*dialog, "BackSet", 9);
    Click(*dialog, "Rules6");
    Click(*dialog, "CheckMultiplayer");
    Choose(*dialog, "BackgroundColour", 6);
  }
  Settings restarted = Reread();
  SettingsStore store(restarted, file_);
  TFormOptions dialog(store, nullptr, &artwork_);
  EXPECT_EQ(Control<QComboBox>(dialog, "LanguageChooser")->currentIndex(), 5);
  EXPECT_EQ(Control<QComboBox>(dialog, "WindowSize")->currentIndex(), 2);
  EXPECT_EQ(Control<QComboBox>(dialog, "CardSet")->currentIndex(), 30);
  EXPECT_EQ(Control<QComboBox>(dialog, "BackSet")->currentIndex(), 9);
  EXPECT_TRUE(Control<QRadioButton>(dialog, "Rules6")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>(dialog, "CheckMultiplayer")->isChecked());
  EXPECT_EQ(Control<QComboBox>(dialog, "BackgroundColour")->currentIndex(), 6);
  EXPECT_EQ(dialog.windowTitle(), WordAt(*words::FindIndex("Options"), 5));
}

TEST_F(OptionsDialog, ALargerWindowTurnsGifSavingOffAndDisablesIt) {
  values_.SaveGif = true;
  auto dialog = Open();
  QCheckBox* save = Control<QCheckBox>(*dialog, "CheckSaveGif");
  EXPECT_TRUE(save->isEnabled());
  EXPECT_TRUE(Control<QSpinBox>(*dialog, "GifDelay")->isEnabled());
  Choose(*dialog, "WindowSize", 2);
  EXPECT_FALSE(save->isEnabled());
  EXPECT_FALSE(save->isChecked());
  EXPECT_FALSE(Control<QSpinBox>(*dialog, "GifDelay")->isEnabled());
  EXPECT_FALSE(Reread().SaveGif);
  EXPECT_NE(std::find(listener_.calls.begin(), listener_.calls.end(), "gifSaving"), listener_.calls.end());
}

TEST_F(OptionsDialog, BackgroundChoiceIsDisabledWhileBothDesignsArePurple) {
  auto dialog = Open();
  QWidget* background = Control<QComboBox>(*dialog, "BackgroundPicture");
  Choose(*dialog, "MenuDesign", 1);
  EXPECT_TRUE(background->isEnabled());
  Choose(*dialog, "TableDesign", 1);
  EXPECT_FALSE(background->isEnabled());
  Choose(*dialog, "MenuDesign", 0);
  EXPECT_TRUE(background->isEnabled());
}

TEST_F(OptionsDialog, ClickAnimationNeedsTheGraphicsPack) {
  auto dialog = Open();
  EXPECT_FALSE(Control<QCheckBox>(*dialog, "SaluteButtons")->isEnabled());
  EXPECT_FALSE(Control<QCheckBox>(*dialog, "SaluteCards")->isEnabled());
  artwork_.presentPacks << "MoxCGraph1.dll";
  dialog->Refresh();
  EXPECT_TRUE(Control<QCheckBox>(*dialog, "SaluteButtons")->isEnabled());
}

TEST_F(OptionsDialog, RandomBackSetsForceTheRandomChangeMode) {
  values_.BackAlwaysOne = true;
  auto dialog = Open();
  QRadioButton* weekday = Control<QRadioButton>(*dialog, "ModeByWeekday");
  QRadioButton* alwaysOne = Control<QRadioButton>(*dialog, "ModeAlwaysOne");
  QRadioButton* random = Control<QRadioButton>(*dialog, "ModeRandom");
  EXPECT_TRUE(alwaysOne->isChecked());
  EXPECT_FALSE(random->isEnabled());
  Choose(*dialog, "BackSet", 9);
  EXPECT_TRUE(random->isChecked());
  EXPECT_FALSE(weekday->isEnabled());
  EXPECT_FALSE(alwaysOne->isEnabled());
  EXPECT_FALSE(Reread().BackAlwaysOne);
  Choose(*dialog, "BackSet", 12);
  EXPECT_TRUE(weekday->isChecked());
  EXPECT_FALSE(random->isEnabled());
}

TEST_F(OptionsDialog, DownloadButtonsAreEnabledOnlyWhileThePackIsAbsent) {
  artwork_.presentPacks << "MoxCards06A.dll";
  listener_.downloadsInto = &artwork_;
  std::map<QPushButton*, int> light;  // what the window's button is told
  SetButtonDimmer([&light](QPushButton* button, int percent) { light[button] = percent; });
  auto dialog = Open();
  SetButtonDimmer({});
  QPushButton* present = Control<QPushButton>(*dialog, "Download_MoxCards06A.dll");
  QPushButton* absent = Control<QPushButton>(*dialog, "Download_MoxCards06C.dll");
  EXPECT_FALSE(present->isEnabled());
  EXPECT_EQ(light[present], 50);
  EXPECT_EQ(light[absent], 0);
  ASSERT_TRUE(absent->isEnabled());
  EXPECT_TRUE(absent->toolTip().contains("MoxCards06C.dll"));
  absent->click();
  EXPECT_EQ(listener_.calls.back(), "download MoxCards06C.dll");
  EXPECT_FALSE(absent->isEnabled());
  // The same pack's button on another page follows.
  for (QPushButton* other : dialog->findChildren<QPushButton*>("Download_MoxCards06C.dll")) EXPECT_FALSE(other->isEnabled());
}

TEST_F(OptionsDialog, PreviewsShowTheChosenSetsAndFollowADownload) {
  values_.BackSet = 9;
  auto dialog = Open();
  auto preview = [&](const char* name) { return Control<QLabel>(*dialog, name)->pixmap().toImage(); };
  auto drawn = [](const QImage& preview, int x) { return qAlpha(preview.pixel(x, 50)) == 255; };
  // Ten backs of set 9, 36 pixels apart, but its pack is missing yet.
  EXPECT_FALSE(drawn(preview("BackPreview"), 9 * 36 + 30));
  listener_.downloadsInto = &artwork_;
  Click(*dialog, "Download_MoxCards06B.dll");
  EXPECT_TRUE(drawn(preview("BackPreview"), 9 * 36 + 30));
  Choose(*dialog, "BackSet", 3);  // seven backs, in the middle
  EXPECT_FALSE(drawn(preview("BackPreview"), 20));
  EXPECT_TRUE(drawn(preview("BackPreview"), 54 + 6 * 36 + 30));
  EXPECT_FALSE(drawn(preview("BackPreview"), 9 * 36 + 30));
  // Jack of hearts, queen of diamonds, king of clubs and ace of spades.
  Choose(*dialog, "CardSet", 4);
  const QImage cards = preview("CardPreview");
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(cards.pixel(63 * i + 30, 50), artwork_.CardFace(4, 9 + i, i).pixel(0, 0)) << i;
}

TEST_F(OptionsDialog, AFallbackOfTheWindowIsShown) {
  listener_.cardPackMissing = true;
  auto dialog = Open();
  Choose(*dialog, "CardSet", 33);
  EXPECT_EQ(Control<QComboBox>(*dialog, "CardSet")->currentIndex(), 0);
}

TEST_F(OptionsDialog, SwitchingTheLanguageKeepsEverySelection) {
  auto dialog = Open();
  Choose(*dialog, "CardSet", 7);
  Choose(*dialog, "WindowSize", 3);
  Choose(*dialog, "FontRole", 2);
  Choose(*dialog, "DialogDesign", 2);
  listener_.calls.clear();
  Choose(*dialog, "LanguageChooser", 2);
  EXPECT_EQ(listener_.calls.front(), "language");
  QComboBox* cards = Control<QComboBox>(*dialog, "CardSet");
  EXPECT_EQ(cards->currentIndex(), 7);
  EXPECT_EQ(cards->count(), 48);
  EXPECT_EQ(cards->itemText(0), "Klassisch-1");
  EXPECT_EQ(Control<QComboBox>(*dialog, "WindowSize")->currentIndex(), 3);
  EXPECT_EQ(Control<QComboBox>(*dialog, "WindowSize")->currentText(), "Mittleres Fenster 2");
  EXPECT_EQ(Control<QComboBox>(*dialog, "FontRole")->currentIndex(), 2);
  EXPECT_EQ(Control<QComboBox>(*dialog, "DialogDesign")->currentIndex(), 2);
  EXPECT_EQ(dialog->Pages()->tabText(0), "Allgemein");
  // The chooser itself is never translated.
  EXPECT_EQ(Control<QComboBox>(*dialog, "LanguageChooser")->itemText(1), QString::fromUtf8("Русский"));
}

TEST_F(OptionsDialog, EveryLanguageTranslatesCaptionsTabsAndLists) {
  auto dialog = Open();
  for (int language = 0; language < 10; ++language) {
    SCOPED_TRACE(language);
    Choose(*dialog, "LanguageChooser", language);
    EXPECT_EQ(dialog->windowTitle(), Word("Options", language));
    EXPECT_EQ(dialog->Pages()->tabText(0), Word("General", language));
    EXPECT_EQ(dialog->Pages()->tabText(1), WordAt(words::table::kCardsTab, language));
    EXPECT_EQ(Control<QCheckBox>(*dialog, "CheckSound")->text(), Word("Sound", language));
    EXPECT_EQ(Control<QComboBox>(*dialog, "BackgroundColour")->itemText(0), Word("Green", language));
    EXPECT_EQ(Control<QPushButton>(*dialog, "ButtonSpeed")->text(), Word("Speed", language) + "=4");
    // Japanese and Korean have flags of their own although their other
    // pictures are the English ones.
    const char* flags[] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"};
    EXPECT_EQ(Control<QLabel>(*dialog, "FlagPicture")->pixmap().toImage(),
              artwork_.OwnPicture(QString("FlagO") + flags[language]).convertToFormat(QImage::Format_RGB32));
  }
}

TEST_F(OptionsDialog, OtherDesignsNeedTheGraphicsPack) {
  values_.DialogDesign = 3;
  {
    auto dialog = Open();
    EXPECT_FALSE(dialog->HasBackground());
    EXPECT_EQ(Control<QComboBox>(*dialog, "DialogDesign")->currentIndex(), 0);
    EXPECT_EQ(Reread().DialogDesign, 2);  // design 1
  }
  artwork_.presentPacks << "MoxCGraph1.dll";
  auto dialog = Open();
  EXPECT_FALSE(dialog->HasBackground());
  Choose(*dialog, "DialogDesign", 2);
  EXPECT_TRUE(dialog->HasBackground());
  Choose(*dialog, "DialogDesign", 0);
  EXPECT_FALSE(dialog->HasBackground());
}

// The window's owner-drawn button suggests 100 x 30 whatever its caption.
class FixedSizeButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
  QSize sizeHint() const override { return {100, 30}; }
};

// No caption is cut off in any language at the small or the large size, also
// with the window's own button class.
TEST_F(OptionsDialog, EveryCaptionFitsItsControl) {
  SetButtonFactory([](QWidget* parent) { return new FixedSizeButton(parent); });
  for (int mode : {1, 5}) {
    for (int language = 0; language < 10; ++language) {
      SCOPED_TRACE(testing::Message() << "size " << mode << ", language " << language);
      values_.WindowSizeMode = mode;
      values_.LanguageIndex = language;
      auto dialog = Open();
      TFormSpeed speed(*store_, nullptr, &artwork_);
      for (QDialog* shown : {static_cast<QDialog*>(dialog.get()), static_cast<QDialog*>(&speed)}) {
        shown->show();
        QApplication::processEvents();
        QList<QWidget*> controls;
        for (QAbstractButton* b : shown->findChildren<QAbstractButton*>()) controls << b;
        for (QLabel* l : shown->findChildren<QLabel*>())
          if (!l->wordWrap()) controls << l;
        for (QWidget* control : controls) {
          if (!control->isVisibleTo(shown)) continue;
          EXPECT_GE(control->width(), control->sizeHint().width()) << control->objectName().toStdString();
        }
        for (QPushButton* button : shown->findChildren<QPushButton*>()) {
          if (!button->isVisibleTo(shown)) continue;
          EXPECT_GT(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 8)
              << button->text().toStdString();
        }
        shown->hide();
      }
      QTabBar* tabs = dialog->Pages()->tabBar();
      for (int i = 0; i < tabs->count(); ++i)
        EXPECT_GT(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)));
      EXPECT_LE(tabs->tabRect(tabs->count() - 1).right(), tabs->width());
    }
  }
  SetButtonFactory({});
}

TEST_F(OptionsDialog, ReopensOnThePageLastUsed) {
  {
    auto dialog = Open();
    dialog->Pages()->setCurrentIndex(5);
    dialog->reject();
  }
  auto again = Open();
  EXPECT_EQ(again->Pages()->currentIndex(), 5);
  TFormOptions::SetLastPage(0);
}

TEST_F(OptionsDialog, AFileThatCannotBeWrittenIsReportedOnce) {
  std::filesystem::create_directories(file_);  // a folder where the file should be
  auto dialog = Open();
  Click(*dialog, "CheckGif");
  Click(*dialog, "CheckFly");
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], kCantSaveOptions);
  EXPECT_FALSE(values_.FlyCards);  // the run goes on with the change
}

TEST_F(OptionsDialog, TheSpeedButtonOpensTheSpeedDialogAndShowsTheNewSpeed) {
  auto dialog = Open();
  QTimer::singleShot(0, [] {
    auto* speed = dynamic_cast<TFormSpeed*>(QApplication::activeModalWidget());
    ASSERT_NE(speed, nullptr);
    speed->TrackBar()->setValue(2);
    speed->accept();
  });
  Click(*dialog, "ButtonSpeed");
  EXPECT_EQ(Control<QPushButton>(*dialog, "ButtonSpeed")->text(), "Speed=2");
  EXPECT_EQ(Reread().FlightSpeed, 2);
}

TEST_F(OptionsDialog, TheSpeedIconFollowsTheSpeedWithDesignFour) {
  values_.DialogDesign4 = true;
  artwork_.speedFrames = QList<QImage>(10, QImage(48, 48, QImage::Format_ARGB32));
  TFormSpeed speed(*store_, &listener_, &artwork_);
  ASSERT_TRUE(speed.IconRunning());
  EXPECT_EQ(speed.IconDelayMs(), 65);
  speed.TrackBar()->setValue(6);
  EXPECT_EQ(speed.IconDelayMs(), 25);
  EXPECT_EQ(Reread().FlightSpeed, 6);
  EXPECT_EQ(listener_.calls.back(), "speed");

  values_.DialogDesign4 = false;
  TFormSpeed plain(*store_, nullptr, &artwork_);
  EXPECT_FALSE(plain.IconRunning());
}

// The interface's ten languages need fonts for four writing systems beyond
// the Latin one; without them the chooser and the captions show empty boxes.
TEST(Languages, EveryWritingSystemOfTheInterfaceHasAFont) {
  for (QFontDatabase::WritingSystem system : {QFontDatabase::Cyrillic, QFontDatabase::SimplifiedChinese,
                                              QFontDatabase::Japanese, QFontDatabase::Korean})
    EXPECT_FALSE(QFontDatabase::families(system).isEmpty()) << QFontDatabase::writingSystemName(system).toStdString();
}

}  // namespace
}  // namespace ruzaduvo::settings
