// The account window against a real server: the lamps and buttons as the
// fields give them, registering, logging in and out, the user file and the
// start-up login that finds it, the tabs the opening fills, and the
// president's page that copies and opens only what is safe.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include "account_windows_fixture.h"
#include "online/account_actions.h"
#include "online/user_file.h"
#include "online/windows/account_page.h"
#include "online/windows/account_tabs.h"
#include "online/windows/account_window.h"
#include "online/windows/country_chooser.h"
#include "online/windows/field_lamp.h"
#include "online/windows/info_panel.h"

namespace ruzaduvo::online {
namespace {

// Each test opens the account window against the fixture's server and client, sharing one session
// with it.
class AccountWindowTest : public ServerFixture {
 protected:
  // Opens with language index 0 and size mode 1; ReadOnOpening is called here because the tests
  // read tab contents straight after.
  std::unique_ptr<TFormAccount> Open(bool forAccountGame = false, bool gameUnderWay = false) {
    auto window = std::make_unique<TFormAccount>(
        session_, *client_, AccountWindowSetup{shared_.path(), 0, 1, forAccountGame, gameUnderWay});
    window->ReadOnOpening();
    return window;
  }
  // Each Type goes through the edit, so the lamps, the buttons and session_.user are updated as
  // they would be by hand, one field after another.
  void Fill(AccountPage* page, const QString& nick, const QString& password, const QString& city,
            const QString& email) {
    Type(page->NickEdit(), nick);
    Type(page->PasswordEdit(), password);
    Type(page->CityEdit(), city);
    Type(page->EMailEdit(), email);
  }
  // PwC is filled with the enciphered password alongside Nick and Pw before LogIn is called.
  void LogInAs(const TMoxUser& user) {
    session_.user.Nick = user.Nick;
    session_.user.Pw = user.Pw;
    session_.user.PwC = EncipherPassword(user.Pw);
    ASSERT_TRUE(LogIn(session_, *client_));
  }
};

// The fields' checks, without a server.
class AccountPageTest : public ::testing::Test {
 protected:
  // The own pictures are set up before any page is built in a test.
  void SetUp() override { assets::InitOwnPictures(); }
  AccountSession session_;
  // A separate temporary shared folder for the page.
  testing::TempFolder shared_{"account_page"};
};

TEST_F(AccountPageTest, LampsShowEachFieldsCheckAndEditsGoIntoTheRecord) {
  struct Case {
    const char* field;
    const char* text;
    int lamp;
  };
  // Lamp 1 marks a refused text, 3 an accepted one, and 2 a Cyrillic city: a one-letter nick, a
  // nick with a space, a three-letter or Cyrillic password and an e-mail with nothing before or
  // after "@" are all refused.
  const Case cases[] = {
      {"EditNick", "Иван", 1},           {"EditNick", "Ivan", 3},          {"EditNick", "I", 1},
      {"EditNick", "Ivan Petrov", 1},    {"EditPassword", "abc", 1},       {"EditPassword", "abcd", 3},
      {"EditPassword", "пароль12", 1},   {"EditPassword", "abc def", 1},
      {"EditPassword", "a_b-c.d!(1),", 3}, {"EditCity", "Москва", 2},      {"EditCity", "Omsk", 3},
      {"EditCity", "", 1},               {"EditEMail", "@mail.ru", 1},     {"EditEMail", "ivan@", 1},
      {"EditEMail", "ivan@mail.ru", 3},  {"EditEMail", "ivan.mail.ru", 1},
  };
  AccountPage page(session_, {shared_.path()});
  const std::map<QString, FieldLamp*> lamps = {{"EditNick", page.NickLamp()},
                                               {"EditPassword", page.PasswordLamp()},
                                               {"EditCity", page.CityLamp()},
                                               {"EditEMail", page.EMailLamp()}};
  // All cases are typed into the same page in turn, so each field ends with its last text from the
  // table, which the checks below expect in the record.
  for (const Case& c : cases) {
    Type(page.findChild<QLineEdit*>(c.field), QString::fromUtf8(c.text));
    EXPECT_EQ(lamps.at(c.field)->Check(), c.lamp) << c.field << " " << c.text;
  }
  EXPECT_EQ(session_.user.Nick, "Ivan Petrov");  // as typed, refused or not
  EXPECT_EQ(session_.user.Pw, "a_b-c.d!(1),");
  EXPECT_EQ(session_.user.PwC, EncipherPassword("a_b-c.d!(1),"));
  EXPECT_EQ(session_.user.City, "");
  EXPECT_EQ(session_.user.EMail, "ivan.mail.ru");
}

TEST_F(AccountPageTest, CreateAndLoginAreEnabledByTheChecks) {
  struct Case {
    const char *nick, *password, *city, *email;
    bool create, login;
  };
  // Create needs all four checks passed, Login only the nick and password: "@mail.ru" or an empty
  // city blocks only Create, while "abc" or a Cyrillic nick blocks both; a Cyrillic city, lamp 2,
  // still allows Create.
  const Case cases[] = {
      {"Ivan", "secret", "Omsk", "ivan@mail.ru", true, true},
      {"Ivan", "secret", "Москва", "ivan@mail.ru", true, true},  // a Cyrillic city is an account's city
      {"Ivan", "secret", "Omsk", "@mail.ru", false, true},
      {"Ivan", "secret", "", "ivan@mail.ru", false, true},
      {"Ivan", "abc", "Omsk", "ivan@mail.ru", false, false},
      {"Иван", "secret", "Omsk", "ivan@mail.ru", false, false},
  };
  AccountPage page(session_, {shared_.path()});
  for (const Case& c : cases) {
    Type(page.NickEdit(), QString::fromUtf8(c.nick));
    Type(page.PasswordEdit(), c.password);
    Type(page.CityEdit(), QString::fromUtf8(c.city));
    Type(page.EMailEdit(), c.email);
    EXPECT_EQ(page.CreateButton()->isEnabled(), c.create) << c.nick << " " << c.password << " " << c.city;
    EXPECT_EQ(page.LoginButton()->isEnabled(), c.login) << c.nick << " " << c.password << " " << c.city;
  }
}

TEST_F(AccountPageTest, AContinentResetsTheCountryAndACountrySetsItsNumber) {
  AccountPage page(session_, {shared_.path()});
  QComboBox* continents = page.Country()->Continents();
  continents->setCurrentIndex(2);
  // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
  // is emitted by hand to run the page's handler.
  emit continents->activated(2);
  // Choosing continent index 2 gives "3-000" with country "Unknown" and resets the country list to
  // 0; country 34 then gives "3-034" and "USA".
  EXPECT_EQ(session_.user.Country2, "3-000");
  EXPECT_EQ(session_.user.Country1, "Unknown");
  EXPECT_EQ(page.Country()->Countries()->currentIndex(), 0);
  QComboBox* countries = page.Country()->Countries();
  countries->setCurrentIndex(34);
  emit countries->activated(34);
  EXPECT_EQ(session_.user.Country2, "3-034");
  EXPECT_EQ(session_.user.Country1, "USA");
}

// The setup's third and fourth values say whether the window is for an account game and whether
// one is under way.
TEST_F(AccountPageTest, PlayGlobalRatingOnlyForAnAccountGameAndNothingWhileOneIsPlayed) {
  session_.state = AccountState::kLoggedIn;
  session_.userFile = true;
  {
    AccountPage page(session_, {shared_.path(), 0, false, false});
    EXPECT_FALSE(page.PlayRating()->isEnabled());
    EXPECT_TRUE(page.LoginButton()->isEnabled());  // "Sign out"
    EXPECT_EQ(page.LoginButton()->text(), "Sign out");
    EXPECT_TRUE(page.NickEdit()->isReadOnly());    // the account's own while logged in
  }
  {
    AccountPage page(session_, {shared_.path(), 0, true, false});
    ASSERT_TRUE(page.PlayRating()->isEnabled());
    // Each click toggles the state between kPlayingRating and kLoggedIn.
    page.PlayRating()->click();
    EXPECT_EQ(session_.state, AccountState::kPlayingRating);
    page.PlayRating()->click();
    EXPECT_EQ(session_.state, AccountState::kLoggedIn);
    // A third click comes before the last page is built, which then shows the box checked.
    page.PlayRating()->click();
  }
  AccountPage page(session_, {shared_.path(), 0, true, true});
  EXPECT_TRUE(page.PlayRating()->isChecked());
  // While a game is under way, every field, the country chooser and every button is disabled.
  for (QWidget* w : std::initializer_list<QWidget*>{page.NickEdit(), page.PasswordEdit(), page.CityEdit(),
                                                    page.EMailEdit(), page.Country(), page.PlayRating(),
                                                    page.CreateButton(), page.LoginButton(), page.SaveButton(),
                                                    page.DeleteButton()})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

// One account goes through create, sign out, a refused duplicate, a failed login and a good login,
// checking the star picture, the state lamp and the results tab at each step.
TEST_F(AccountWindowTest, RegistersSignsOutAndLogsInAgain) {
  auto window = Open();
  AccountPage* page = window->Account();
  // A fresh server has no members; after creating, the count is 1.
  EXPECT_EQ(page->ClubMembers()->text(), "Club members: 0");
  EXPECT_EQ(window->StarName(), "StarR0");
  Fill(page, "Ann.B", "secret1", "Omsk", "ann@example.org");
  page->CreateButton()->click();
  EXPECT_EQ(messages_.Last(), "Your account has been successfully created!");
  EXPECT_EQ(session_.state, AccountState::kLoggedIn);
  EXPECT_EQ(window->StarName(), "StarY0");
  EXPECT_EQ(window->StateLamp()->Check(), 2);
  EXPECT_NE(page->Registration()->text(), "00.00.0000");
  EXPECT_EQ(page->ClubMembers()->text(), "Club members: 1");
  EXPECT_TRUE(window->Results()->Connected());
  EXPECT_EQ(window->Results()->Value(1), "Ann.B");
  // The rating is shown with a comma as the decimal sign.
  EXPECT_EQ(window->Results()->Value(2), "0,000");
  EXPECT_FALSE(page->CreateButton()->isEnabled());

  page->LoginButton()->click();  // "Sign out"
  EXPECT_EQ(session_.state, AccountState::kLoggedOut);
  EXPECT_EQ(window->StarName(), "StarR0");
  EXPECT_FALSE(window->Results()->Connected());
  EXPECT_EQ(page->LoginButton()->text(), "Login to account");

  // The same nick in other letter case is taken.
  Type(page->NickEdit(), "ANN.b");
  page->CreateButton()->click();
  // Duplicate refused: the registration date stays at "00.00.0000" and the session stays logged
  // out.
  EXPECT_EQ(messages_.Last(), "The club already has a player with the same Nick!");
  EXPECT_EQ(session_.user.DateR, "00.00.0000");
  EXPECT_EQ(session_.state, AccountState::kLoggedOut);

  Type(page->NickEdit(), "Ann.B");
  Type(page->PasswordEdit(), "wrong12");
  page->LoginButton()->click();
  EXPECT_EQ(messages_.Last(), "Login failed!");
  EXPECT_EQ(session_.state, AccountState::kLoggedOut);

  Type(page->PasswordEdit(), "secret1");
  page->LoginButton()->click();
  EXPECT_EQ(session_.state, AccountState::kLoggedIn);
  EXPECT_EQ(window->StarName(), "StarY0");
  EXPECT_EQ(session_.user.City, "Omsk");
  EXPECT_EQ(session_.user.PwC, EncipherPassword("secret1"));
  EXPECT_EQ(window->Results()->Value(1), "Ann.B");
  // Three messages in all: created, same nick and login failed; the successful login adds none.
  EXPECT_EQ(messages_.texts.size(), 3u);
}

// Save writes the user file in the shared folder, and AutoLogin with a fresh session finds it and
// logs in; Delete removes it, after which AutoLogin finds nothing.
TEST_F(AccountWindowTest, SavesAndDeletesTheUserFileThatTheStartUpLoginFinds) {
  const TMoxUser ann = Registered("Ann"), bob = Registered("Bob");
  LogInAs(ann);
  auto window = Open();
  AccountPage* page = window->Account();
  // Logged in with no user file yet, so only Save is offered.
  ASSERT_TRUE(page->SaveButton()->isEnabled());
  EXPECT_FALSE(page->DeleteButton()->isEnabled());
  page->SaveButton()->click();
  EXPECT_TRUE(session_.userFile);
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  EXPECT_TRUE(page->DeleteButton()->isEnabled());

  AccountSession next;
  ASSERT_TRUE(AutoLogin(next, *client_, shared_.path()));
  EXPECT_EQ(next.state, AccountState::kLoggedIn);
  EXPECT_EQ(next.user.Nick, "Ann");
  EXPECT_TRUE(next.userFile);

  // Logged in as another account, the file holds the wrong one: "Save" is
  // offered again and writes this one.
  page->LoginButton()->click();
  Type(page->NickEdit(), "Bob");
  Type(page->PasswordEdit(), QString::fromStdString(bob.Pw));
  page->LoginButton()->click();
  ASSERT_TRUE(session_.LoggedIn());
  EXPECT_TRUE(page->SaveButton()->isEnabled());
  page->SaveButton()->click();
  EXPECT_EQ(ReadUserFile(shared_.path())->nick, "Bob");

  page->DeleteButton()->click();
  // The file is kUserFileName in the shared folder given to the window.
  EXPECT_FALSE(std::filesystem::exists(shared_.path() / kUserFileName));
  EXPECT_FALSE(session_.userFile);
  EXPECT_TRUE(page->SaveButton()->isEnabled());
  EXPECT_FALSE(page->DeleteButton()->isEnabled());
  AccountSession none;
  EXPECT_FALSE(AutoLogin(none, *client_, shared_.path()));
}

// Two registered players, with Ann's info written before the window opens, so every tab has
// something to show.
TEST_F(AccountWindowTest, TheOpeningFillsEveryTab) {
  const TMoxUser ann = Registered("Ann");
  Registered("Bob");
  TInfo14 info;
  info.Name1 = "Ann";
  info.WebSite = "example.org";
  // Markup in About checks that another player's text is shown as plain text.
  info.About = "<b>bold</b> <img src=x>";
  ASSERT_TRUE(client_->WriteAccountInfo("Ann", ann.Pw, info));
  LogInAs(ann);
  auto window = Open();
  EXPECT_EQ(window->Account()->ClubMembers()->text(), "Club members: 2");
  EXPECT_TRUE(window->Results()->Connected());
  EXPECT_EQ(window->Results()->Value(0), "Ruzaduvo");
  EXPECT_EQ(window->Results()->Value(3), "1");  // both rate 0: Ann first
  ASSERT_TRUE(window->TopTen()->Connected());
  EXPECT_EQ(window->TopTen()->Table()->rowCount(), 2);
  EXPECT_EQ(window->TopTen()->Table()->item(0, 5)->text(), "0,000");
  // The president is whoever heads the top-ten table, here the first row's nick.
  const QString president = window->TopTen()->Table()->item(0, 1)->text();
  EXPECT_EQ(window->President()->Nick()->text(), president);
  EXPECT_EQ(window->AboutMe()->Nick()->text(), "Ann");
  // Another player's text is shown as it is, never as markup.
  EXPECT_EQ(window->AboutMe()->Panel()->LineText(2), "<b>bold</b> <img src=x>");
  for (QLabel* label : window->AboutMe()->Panel()->findChildren<QLabel*>())
    if (!label->text().isEmpty()) EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
  EXPECT_FALSE(window->AboutMe()->Panel()->Line(2)->toolTip().contains("<img"));
  // No photo was uploaded for Ann, so the frame has no hasPhoto property set.
  EXPECT_FALSE(window->AboutMe()->Panel()->Frame()->property("hasPhoto").toBool());
}

TEST_F(AccountWindowTest, WithoutTheServiceTheTabsSayNoConnect) {
  // The state is set to logged in without a real login, then the server is stopped before the
  // window opens.
  session_.state = AccountState::kLoggedIn;
  server_->Stop();
  auto window = Open();
  EXPECT_FALSE(window->Results()->Connected());
  EXPECT_FALSE(window->TopTen()->Connected());
  EXPECT_EQ(window->Account()->ClubMembers()->text(), "Club members: No Connect");
}

// After a successful refresh shows a balance of 7, refreshes with the server stopped leave the
// table and the balance as they were, and the top ten still counts as connected.
TEST_F(AccountWindowTest, RefreshesKeepWhatWasReadWhenTheServiceFails) {
  const TMoxUser ann = Registered("Ann");
  LogInAs(ann);
  auto window = Open();
  ASSERT_EQ(window->TopTen()->Table()->rowCount(), 1);
  ASSERT_TRUE(client_->CreditMox("Ann", ann.Pw, 7));
  window->RefreshMoxsClick();
  EXPECT_EQ(window->Moxs()->Balance()->text(), "7");
  server_->Stop();
  window->RefreshTopTenClick();
  window->RefreshMoxsClick();
  EXPECT_TRUE(window->TopTen()->Connected());
  EXPECT_EQ(window->TopTen()->Table()->rowCount(), 1);
  EXPECT_EQ(window->Moxs()->Balance()->text(), "7");
}

TEST(InfoLines, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* text;
    const char* opened;  // nullptr: nothing is opened
  };
  const Case cases[] = {
      {"example.org", "http://example.org"},
      {"https://vk.com/ann", "https://vk.com/ann"},
      {"  http://ok.ru/x  ", "http://ok.ru/x"},
      {"file:///etc/passwd", nullptr},
      {"/etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"mailto:a@b.c", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const auto url = WebAddress(c.text);
    if (c.opened)
      EXPECT_EQ(url ? url->toString() : QString(), c.opened) << c.text;
    else
      EXPECT_FALSE(url) << c.text << " gave " << url->toString().toStdString();
  }
}

// Catches what the president's page hands to the browser.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  // Registering this object for http, https and file makes QDesktopServices::openUrl call the Open
  // slot instead of launching anything, so a file URL that got through would show up in opened.
  UrlCatcher() {
    for (const char* scheme : {"http", "https", "file"}) QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
  // The handlers are removed so later tests get the usual behaviour again.
  ~UrlCatcher() override {
    for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(scheme);
  }
  QList<QUrl> opened;
 public slots:
  // The slot name must match the "Open" string given to setUrlHandler.
  void Open(const QUrl& url) { opened << url; }
};

// Panel lines used here: 0 the name, 3 the telephone, 4 an empty line, 5 the web site and 8 the VK
// field holding a file URL.
TEST(InfoLines, ThePresidentsLinesCopyOrOpen) {
  MessageCatcher messages;
  UrlCatcher browser;
  InfoPanel panel;
  TInfo14 info;
  info.Name1 = "Pavel";
  info.Telephone = "+7 900 000";
  info.WebSite = "example.org/p";
  info.VK = "file:///etc/passwd";
  panel.ShowInfo(info);
  // Line clicks go to ActOnInfoLine, which decides between copying and opening.
  QObject::connect(&panel, &InfoPanel::lineClicked,
                   [&](int line, const QString& text) { ActOnInfoLine(&panel, line, text, 0); });
  auto click = [&](int line) { QTest::mouseClick(panel.Line(line), Qt::LeftButton); };
  click(3);
  EXPECT_EQ(QApplication::clipboard()->text(), "+7 900 000");
  EXPECT_EQ(messages.Last(), "Copied to clipboard!");
  click(5);
  click(8);  // not a web address: nothing opens
  click(0);  // the name does nothing
  click(4);  // an empty line does nothing
  ASSERT_EQ(browser.opened.size(), 1);
  EXPECT_EQ(browser.opened[0].toString(), "http://example.org/p");
  EXPECT_EQ(messages.texts.size(), 1u);
}

}  // namespace
}  // namespace ruzaduvo::online

#include "account_window_test.moc"
