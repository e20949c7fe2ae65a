// The options dialog against the running window: each change is stored and
// the window follows it at once.
#include <QComboBox>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "online/windows/passport_window.h"
#include "settings/form_options.h"
#include "table/window/ui_words.h"
#include "window_fixture.h"

namespace ruzaduvo::table {
namespace {

using testing::WindowFolder;

void Choose(QWidget& dialog, const char* list, int row) {
  auto* combo = dialog.findChild<QComboBox*>(list);
  ASSERT_NE(combo, nullptr) << list;
  combo->setCurrentIndex(row);
  emit combo->activated(row);
}

TEST(OptionsOnTheWindow, WindowSizeAndLanguageChangeTheMenuAtOnceAndAreStored) {
  WindowFolder folder("options");
  auto window = folder.OpenWindow();
  window->Image1Click();
  ASSERT_TRUE(window->MenuShowing());
  const QRect smallNewPlayer = window->Menu().Button[6]->geometry();
  {
    settings::TFormOptions dialog(*window->Store(), window->OptionsListener(), nullptr);
    Choose(dialog, "WindowSize", 4);  // the large window
    EXPECT_EQ(window->size(), QSize(1520, 1000));
    EXPECT_EQ(window->Menu().Button[6]->geometry().width(), 2 * smallNewPlayer.width());
    Choose(dialog, "LanguageChooser", 2);  // German
    EXPECT_EQ(window->Menu().Button[6]->text(), Word("New Player"));
    EXPECT_EQ(Word("New Player"), "Neuer Spieler");
  }
  // A restart reads what was stored.
  window->close();
  window = folder.OpenWindow();
  window->Image1Click();
  EXPECT_EQ(window->size(), QSize(1520, 1000));
  EXPECT_EQ(window->Menu().Button[6]->text(), "Neuer Spieler");
  SetUiLanguage(words::kEnglish);
}

TEST(OptionsOnTheWindow, ThePassportButtonOpensThePassportOverTheOptions) {
  WindowFolder folder("options_passport");
  auto window = folder.OpenWindow();
  window->Image1Click();
  settings::TFormOptions dialog(*window->Store(), window->OptionsListener(), nullptr);
  auto* passport = dialog.findChild<QPushButton*>("ButtonPassport");
  ASSERT_NE(passport, nullptr);
  bool opened = false;
  // The passport shows while the click runs; nobody sits here, so it closes itself.
  QTimer::singleShot(100, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    opened = dynamic_cast<online::TFormPassport*>(modal) != nullptr;
  });
  passport->click();
  EXPECT_TRUE(opened);
}

TEST(OptionsOnTheWindow, TheNextTableIsLaidOutAtTheNewSize) {
  WindowFolder folder("options_table", true);
  auto window = folder.OpenWindow();
  window->Image1Click();
  {
    settings::TFormOptions dialog(*window->Store(), window->OptionsListener(), nullptr);
    Choose(dialog, "WindowSize", 2);  // 990 x 650
  }
  window->PlayerClick(1);
  ASSERT_TRUE(window->State().TableActive);
  EXPECT_EQ(window->Painter().Layout().Scale(), 1.3);
  EXPECT_EQ(window->Painter().Layout().HandRect(2).height(), 125);  // round(96 x 1.3)
  window->QuitClick();
}

}  // namespace
}  // namespace ruzaduvo::table
