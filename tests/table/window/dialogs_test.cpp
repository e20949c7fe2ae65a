/*
 * Tests the start and result dialogs. TFormPassword takes a slot, the stored player lines and a
 * suggested name; slot 6 is a new player who types a name and the password twice. A slot from the
 * list shows the stored name and only checks the password. For LAN play the dialog gets a
 * StartDialogNet for the last port and address and checks both before its OnLanOk hook. The
 * end-of-series and game information dialogs are checked through the texts they build.
 */
#include <gtest/gtest.h>

#include "records/formats.h"
#include "table/window/result_dialogs.h"
#include "table/window/start_dialog.h"
#include "table/window/ui_words.h"

namespace ruzaduvo::table {
namespace {

// Fills line index 1, which the dialog shows as slot 2: slot n reads lines[n-1].
records::PlayerLines LinesWithPassword(const std::string& password) {
  records::PlayerLines lines = records::InitialPlayerLines();
  lines[1] = records::RecordLine("Ann", 0, 3, 7, records::PasswordField(password));
  return lines;
}

TEST(StartDialog, OkChecksNameRepetitionAndStoredPassword) {
  struct Case {
    int slot;
    QString name, password, again;
    bool accepted;
  };
  const records::PlayerLines lines = LinesWithPassword("abc");
  const Case cases[] = {
      {6, "", "", "", false},           // "Incorrect name!"
      {6, "Bob", "x1", "x2", false},    // "The passwords do not coincide!"
      {6, "Bob", "x1", "x1", true},
      {2, "", "abd", "", false},        // "The incorrect password!"
      {2, "", "abc", "", true},
      {2, "", "abc  ", "", true},       // padded to 5 with blanks, as stored
  };
  for (const Case& c : cases) {
    TFormPassword dialog(nullptr, c.slot, lines, QString());
    if (c.slot == 6) dialog.Edit1->setText(c.name);
    dialog.Edit2->setText(c.password);
    dialog.Edit3->setText(c.again);
    // OkClick is called directly, and result() tells whether the dialog accepted.
    dialog.OkClick();
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.slot << " " << c.name.toStdString();
  }
}

TEST(StartDialog, AListedPlayerShowsTheNameAndOnlyAsksThePassword) {
  // For a listed slot the stored name replaces the suggested one, and the name and repeat fields
  // are disabled.
  TFormPassword dialog(nullptr, 2, LinesWithPassword(""), QStringLiteral("Zed"));
  EXPECT_EQ(dialog.Edit1->text(), "Ann");
  EXPECT_FALSE(dialog.Edit1->isEnabled());
  EXPECT_FALSE(dialog.Edit3->isEnabled());
  // A new slot trims the suggested name; a 21-character name is too long and falls back to
  // Word("Mr.X").
  TFormPassword fresh(nullptr, 6, {}, QStringLiteral("  Zed "));
  EXPECT_EQ(fresh.Edit1->text(), "Zed");
  TFormPassword unnamed(nullptr, 6, {}, QString(21, 'x'));  // too long for a local game
  EXPECT_EQ(unnamed.Edit1->text(), Word("Mr.X"));
}

TEST(EndOfSeries, ThePlaceChoosesTheTextsAndTheSound) {
  struct Case {
    int place;
    const char* second;
    const char* effect;
  };
  // Place 1 gives the best text and sound, 7 the good ones and 0 the bad ones; the third line is
  // the score after "Result: ".
  for (const Case& c : {Case{1, "Your result - the best!", "WFiBest"}, Case{7, "Good result!", "WFiGood"},
                        Case{0, "Your result keeps to wish best", "WFiBads"}}) {
    TFormEndGame dialog(nullptr, c.place, 321, SeriesGameKind::Local);
    const QStringList lines = dialog.Lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], Word(c.second));
    EXPECT_EQ(lines[2], Word("Result: ") + "321");
    EXPECT_STREQ(TFormEndGame::EffectFor(c.place), c.effect);
  }
  // A LAN series adds a fourth line.
  TFormEndGame lan(nullptr, 1, 50, SeriesGameKind::Lan);
  EXPECT_EQ(lan.Lines()[3], Word("You become a Bachelor of the Order!"));
}

TEST(GameInformation, ShowsTheFiguresOfTheGame) {
  engine::GameState state;
  state.KonNo = 21;
  state.ScoreBeg = 0;
  state.GameDiff = 12;
  state.PlayerRating = 1.5;
  TFormCount dialog(nullptr, QStringLiteral("Ann"), records::CountLocal(state));
  EXPECT_EQ(dialog.ValueAt(0), "21");
  EXPECT_EQ(dialog.ValueAt(1), "1");   // the first game of the second series
  EXPECT_EQ(dialog.ValueAt(4), "12");
  // The rating is shown with two decimals and a decimal comma: 1.5 becomes "1,50".
  EXPECT_EQ(dialog.ValueAt(5), "1,50");
}

}  // namespace
}  // namespace ruzaduvo::table

namespace ruzaduvo::table {
namespace {

TEST(LanStartDialog, ChecksTheAddressAndPortBeforeConnecting) {
  struct Case {
    int role;
    QString address, port;
    bool connects;
  };
  StartDialogNet net;
  // A client (role 2) needs four dot-separated parts; the range of each part is not checked, since
  // 999 passes. The host (role 1) needs only a port.
  for (const Case& c : {Case{2, "192.168.1", "25666", false}, Case{2, "192.168.1.", "25666", false},
                        Case{2, "1.2.3.4", "25666", true}, Case{2, "999.1.1.1", "25666", true},
                        Case{1, "", "", false}, Case{1, "", "25666", true}}) {
    TFormPassword dialog(nullptr, 6, {}, QStringLiteral("Ann"), &net);
    bool connected = false;
    // Replaces the connection step; the lambda marks that it was reached and returns true.
    dialog.OnLanOk = [&](TFormPassword&) { return connected = true; };
    dialog.SetNetRole(c.role);
    dialog.Edit4->setText(c.address);
    dialog.Edit5->setText(c.port);
    dialog.OkClick();
    EXPECT_EQ(connected, c.connects) << c.address.toStdString() << " " << c.port.toStdString();
  }
}

TEST(LanStartDialog, TypingALetterPutsBackTheLastPortAndTheHostHasNoAddress) {
  StartDialogNet net;
  net.lastServerPort = "31000";
  net.lastServerIp = "10.0.0.7";
  TFormPassword dialog(nullptr, 6, {}, QStringLiteral("Annabella9x"), &net);
  EXPECT_EQ(dialog.Edit1->text(), Word("Mr.X"));  // a LAN name has 9 characters at most
  // The port field starts with the last port kept in net.
  EXPECT_EQ(dialog.Edit5->text(), "31000");
  EXPECT_FALSE(dialog.Edit4->isEnabled());
  dialog.Edit5->setText("310a");
  // The check runs on textEdited, so the signal is emitted by hand; a non-digit puts the last port
  // back.
  emit dialog.Edit5->textEdited("310a");
  EXPECT_EQ(dialog.Edit5->text(), "31000");
  // Switching to role 2 enables the address field and fills in the last server address.
  dialog.SetNetRole(2);
  EXPECT_TRUE(dialog.Edit4->isEnabled());
  EXPECT_EQ(dialog.Edit4->text(), "10.0.0.7");
}

TEST(LanStartDialog, TheAddressListEndsWithLoopAndOverflowsIntoTheSixthField) {
  // Empty entries are dropped, the extra address follows the list, and the loopback address always
  // comes last. Five addresses push the loopback into the sixth field, and an empty extra address
  // adds nothing.
  auto fields = AddressFields({"10.0.0.2", "", "192.168.0.5"}, "203.0.113.9");
  EXPECT_EQ(fields[0], "10.0.0.2");
  EXPECT_EQ(fields[1], "192.168.0.5");
  EXPECT_EQ(fields[2], "203.0.113.9");
  EXPECT_EQ(fields[3], "127.0.0.1");
  EXPECT_TRUE(fields[4].isEmpty());
  fields = AddressFields({"1.1.1.1", "2.2.2.2", "3.3.3.3", "4.4.4.4", "5.5.5.5"}, QString());
  EXPECT_EQ(fields[4], "5.5.5.5");
  EXPECT_EQ(fields[5], "127.0.0.1");
}

}  // namespace
}  // namespace ruzaduvo::table
