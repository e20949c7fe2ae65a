// The account of this machine against the real ruzaduvo-server on
// 127.0.0.1: logging in (from the user file and by hand), account games
// charged, settled and filed by cycle with their prizes, what happens when
// the service is gone, and the start and result statistics.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <memory>

#include "online/account_actions.h"
#include "online/account_games.h"
#include "online/account_rating.h"
#include "online/start_and_result_stats.h"
#include "online/user_file.h"
#include "server_process.h"
#include "test_account.h"

namespace ruzaduvo::online {
namespace {

using testing::ServerProcess;
using testing::TestAccount;

// What the hooks were asked to do, in order; the answers to Yes/No
// questions are taken from `answers` (No once they run out).
struct HookLog {
  std::vector<std::string> events;
  std::vector<AccountMessage> questions;
  std::deque<bool> answers;
  std::function<void()> window;           // what the account window does; default: ticks the rating box
  std::function<void(int)> afterRequest;  // called with the number of requests run so far
  std::function<void()> onQuestion;
  int requests = 0;

  AccountGameHooks Hooks(AccountSession& session) {
    AccountGameHooks h;
    h.openAccountWindow = [this, &session] {
      events.push_back("window");
      if (window)
        window();
      else
        session.PlayRating(true);
    };
    h.playSound = [this](const std::string& s) { events.push_back("sound " + s); };
    h.wait = [this](int ms) { events.push_back("wait " + std::to_string(ms)); };
    h.tell = [this](const AccountMessage& m) { events.push_back("tell " + m.English()); };
    h.askYesNo = [this](const AccountMessage& m) {
      events.push_back("ask");
      questions.push_back(m);
      if (onQuestion) onQuestion();
      if (answers.empty()) return false;
      const bool yes = answers.front();
      answers.pop_front();
      return yes;
    };
    h.refreshIndicator = [this] { events.push_back("indicator"); };
    h.showCycleResult = [this] { events.push_back("cycle window"); };
    h.runRequest = [this](const std::function<void()>& request) {
      request();
      ++requests;
      if (afterRequest) afterRequest(requests);
    };
    return h;
  }
};

using Events = std::vector<std::string>;

TMoxGame Counters(int kon, double rating, int konL, int score, int best = 0, int sessions = 0) {
  TMoxGame g;
  g.Kon = kon;
  g.Rating = rating;
  g.KonL = konL;
  g.Score = score;
  g.Best = best;
  g.Sessions = sessions;
  return g;
}

class AccountNetTest : public ::testing::Test {
 protected:
  void SetUp() override { StartServer(); }
  void StartServer() {
    server_ = std::make_unique<ServerProcess>(RUZADUVO_SERVER, testing::DatabaseArguments());
    ASSERT_TRUE(server_->Running()) << server_->Log();
    client_ = std::make_unique<WebApiClient>(AddressesAt(server_->Base()));
  }
  // The addresses of a server that was started and stopped again: nothing
  // answers there.
  static ServiceAddresses StoppedAddresses() {
    ServerProcess stopped(RUZADUVO_SERVER);
    const std::string base = stopped.Base();
    stopped.Stop();
    return AddressesAt(base);
  }

  // A registered account with these counters, logged in.
  AccountSession LoggedIn(const std::string& nick, const TMoxGame& counters = {}) {
    EXPECT_EQ(client_->RegisterAccount(TestAccount(nick)), kRegistered);
    EXPECT_TRUE(client_->WriteGameCounters(nick, "secret-" + nick, counters));
    AccountSession session;
    session.user.Nick = nick;
    session.user.Pw = "secret-" + nick;
    EXPECT_TRUE(LogIn(session, *client_));
    return session;
  }
  TMoxGame ServiceCounters(const std::string& nick) {
    TMoxGame g;
    EXPECT_TRUE(client_->ReadGameCounters(nick, "secret-" + nick, g));
    return g;
  }
  // One account game from the button to the exit: the cycle's score so far
  // plus the result.
  AccountGameEnd Play(AccountSession& session, int result, const AccountGameHooks& hooks) {
    EXPECT_TRUE(StartAccountGame(session, *client_, hooks));
    return FinishAccountGame(session, *client_, result, session.game.Score + result, hooks);
  }

  std::unique_ptr<ServerProcess> server_;
  std::unique_ptr<WebApiClient> client_;
};

// --- Logging in ---

TEST_F(AccountNetTest, CreateAccountLogsInAndReadsTheAccountBack) {
  AccountSession s;
  s.user = TestAccount("Ann.B");
  ASSERT_EQ(CreateAccount(s, *client_, "01.02.2026"), kRegistered);
  EXPECT_EQ(s.state, AccountState::kLoggedIn);
  EXPECT_EQ(s.user.DateR, "01.02.2026");
  EXPECT_EQ(s.user.R01, "xxx");
  EXPECT_EQ(s.user.City, "Reno");
  EXPECT_EQ(s.user.PwC, EncipherPassword("secret-Ann.B"));
  EXPECT_EQ(s.clubSize, 1);
  EXPECT_TRUE(s.countersRead);
  EXPECT_EQ(s.ratingPlace, 1);

  AccountSession taken;
  taken.user = TestAccount("Ann.B");
  EXPECT_EQ(CreateAccount(taken, *client_, "01.02.2026"), kNickTaken);
  AccountSession refused;
  refused.user = TestAccount("A");  // a nick of one character
  EXPECT_EQ(CreateAccount(refused, *client_, "01.02.2026"), kRegisterFailed);
  for (const AccountSession* failed : {&taken, &refused}) {
    EXPECT_EQ(failed->state, AccountState::kLoggedOut);
    EXPECT_EQ(failed->user.DateR, "00.00.0000");
    EXPECT_FALSE(failed->countersRead);
  }
}

TEST_F(AccountNetTest, LogInReadsEverythingTheWindowShowsAndSignOutDropsIt) {
  ASSERT_EQ(client_->RegisterAccount(TestAccount("Bert")), kRegistered);
  ASSERT_EQ(client_->RegisterAccount(TestAccount("Ann.B")), kRegistered);
  ASSERT_TRUE(client_->WriteGameCounters("Ann.B", "secret-Ann.B", Counters(21, 12.5, 0, 0, 140)));
  TInfo14 info;
  info.Name1 = "Ann";
  ASSERT_TRUE(client_->WriteAccountInfo("Ann.B", "secret-Ann.B", info));
  ASSERT_TRUE(client_->CreditMox("Ann.B", "secret-Ann.B", 25));

  AccountSession s;
  s.user.Nick = "Ann.B";
  s.user.Pw = "wrong-password";
  s.clubSize = 7;
  s.countersRead = true;
  EXPECT_FALSE(LogIn(s, *client_));
  EXPECT_EQ(s.state, AccountState::kLoggedOut);
  EXPECT_FALSE(s.countersRead);
  EXPECT_EQ(s.clubSize, -1);

  s.user.Pw = "secret-Ann.B";
  ASSERT_TRUE(LogIn(s, *client_));
  EXPECT_EQ(s.state, AccountState::kLoggedIn);
  EXPECT_EQ(s.user.City, "Reno");
  EXPECT_EQ(s.user.R04, 25);
  EXPECT_EQ(s.user.PwC, EncipherPassword("secret-Ann.B"));
  EXPECT_TRUE(s.countersRead);
  EXPECT_EQ(s.game.Kon, 21);
  EXPECT_EQ(s.game.Best, 140);
  EXPECT_EQ(s.ratingPlace, 1);
  EXPECT_EQ(s.clubSize, 2);
  EXPECT_EQ(s.user.Info.Name1, "Ann");

  ASSERT_TRUE(client_->CreditMox("Ann.B", "secret-Ann.B", 5));
  EXPECT_TRUE(RefreshMoxBalance(s, *client_));
  EXPECT_EQ(s.user.R04, 30);

  SignOut(s);
  EXPECT_EQ(s.state, AccountState::kLoggedOut);
  EXPECT_EQ(s.user.R04, 0);
  EXPECT_FALSE(s.countersRead);
  EXPECT_EQ(s.user.Info.Name1, "");
  EXPECT_EQ(s.user.Nick, "Ann.B");  // the form keeps what was typed
  EXPECT_FALSE(RefreshResults(s, *client_));
}

TEST_F(AccountNetTest, ARefusedCountersReadIsNotTakenForCounters) {
  AccountSession s = LoggedIn("Ann.B");
  TMoxGame g;
  s.user.Pw = "wrong-password";
  EXPECT_FALSE(ReadAccountCounters(*client_, s.user, g));
}

TEST_F(AccountNetTest, AutoLoginWithoutAUserFileStaysLoggedOut) {
  const struct {
    const char* name;
    const char* bytes;  // nullptr: no file
  } cases[] = {{"no file", nullptr}, {"wrong first line", "Mox user file\r\nAnn.B\r\nabc\r\n"}};
  ASSERT_EQ(client_->RegisterAccount(TestAccount("Ann.B")), kRegistered);
  for (const auto& c : cases) {
    testing::TempFolder shared("shared");
    if (c.bytes) std::ofstream(shared.path() / kUserFileName, std::ios::binary) << c.bytes;
    AccountSession s;
    HookLog log;
    EXPECT_FALSE(AutoLogin(s, *client_, shared.path(), log.Hooks(s).runRequest)) << c.name;
    EXPECT_EQ(s.state, AccountState::kLoggedOut) << c.name;
    EXPECT_FALSE(s.userFile) << c.name;
    EXPECT_EQ(log.requests, 0) << c.name;
  }
}

TEST_F(AccountNetTest, AutoLoginSendsTheStoredPasswordCleanedButALoginByHandAsTyped) {
  TMoxUser account = TestAccount("Ann.B");
  account.Pw = "pa-ss-w-1";
  ASSERT_EQ(client_->RegisterAccount(account), kRegistered);
  testing::TempFolder shared("shared");
  ASSERT_TRUE(WriteUserFile(shared.path(), {"Ann.B", EncipherPassword("pa#ss$w 1")}));

  AccountSession s;
  ASSERT_TRUE(AutoLogin(s, *client_, shared.path()));
  EXPECT_EQ(s.state, AccountState::kLoggedIn);
  EXPECT_TRUE(s.userFile);
  EXPECT_EQ(s.user.Pw, "pa-ss-w-1");
  EXPECT_EQ(s.user.PwC, EncipherPassword("pa-ss-w-1"));
  EXPECT_EQ(s.user.City, "Reno");

  AccountSession byHand;
  byHand.user.Nick = "Ann.B";
  byHand.user.Pw = "pa#ss$w 1";
  EXPECT_FALSE(LogIn(byHand, *client_));
}

TEST_F(AccountNetTest, AutoLoginWithASavedFileAndWithTheServiceGone) {
  AccountSession first = LoggedIn("Ann.B");
  testing::TempFolder shared("shared");
  ASSERT_TRUE(SaveUserFile(first, shared.path()));

  AccountSession next;
  ASSERT_TRUE(AutoLogin(next, *client_, shared.path()));
  EXPECT_EQ(next.state, AccountState::kLoggedIn);
  EXPECT_EQ(next.user.Nick, "Ann.B");

  server_->Stop();
  AccountSession offline;
  EXPECT_FALSE(AutoLogin(offline, *client_, shared.path()));
  EXPECT_EQ(offline.state, AccountState::kLoggedOut);
  EXPECT_TRUE(offline.userFile);
  EXPECT_EQ(offline.user.Nick, "Ann.B");  // ready for a login by hand
}

// --- Account games ---

TEST_F(AccountNetTest, TwentyGamesCloseTheCycleAndItsRowWinsTheFirstPrize) {
  // 40 games of mean 1: rating 1 + 40/20.
  AccountSession s = LoggedIn("Ann.B", Counters(40, 3.0, 0, 0, 120, 2));
  HookLog log;
  const auto hooks = log.Hooks(s);

  const int results[20] = {15, -3, 10, 22, -8, 5, 0, 9, 31, -12, 4, 6, 7, -1, 11, 3, 19, -2, 8, 16};  // 140
  for (int game = 0; game < 20; ++game) {
    const AccountGameEnd end = Play(s, results[game], hooks);
    EXPECT_EQ(end, game < 19 ? AccountGameEnd::kCounted : AccountGameEnd::kCycleCompleted) << "game " << game + 1;
    EXPECT_EQ(s.state, AccountState::kLoggedIn);
    if (game == 18) {
      EXPECT_EQ(ServiceCounters("Ann.B").KonL, 19);
    }
  }
  const TMoxGame after = ServiceCounters("Ann.B");
  EXPECT_EQ(after.Kon, 60);
  EXPECT_EQ(after.Best, 140);
  EXPECT_EQ(after.Sessions, 3);
  EXPECT_EQ(after.KonL, 0);
  EXPECT_EQ(after.Score, 0);
  EXPECT_NEAR(after.Rating, (40.0 + 140.0) / 60 + 60 / 20.0, 1e-6);
  EXPECT_EQ(s.game.KonL, 0);

  ASSERT_TRUE(SubmitAccountCycle(s, *client_, 140, hooks));
  EXPECT_EQ(s.cyclePlace, 1);
  EXPECT_EQ(s.cycleScore, 140);
  EXPECT_EQ(s.cyclePrize, 25);
  EXPECT_EQ(s.user.R04, 25);
  EXPECT_EQ(log.events.back(), "cycle window");
  TMoxRecords rows;
  ASSERT_TRUE(client_->ReadRecords(kAccountGameNumber, rows));
  EXPECT_EQ(rows[0].Nick, "Ann.B");
  EXPECT_EQ(rows[0].Score, 140);
  EXPECT_EQ(rows[0].City, "Reno");
  EXPECT_EQ(rows[0].R07, "W");
  EXPECT_TRUE(rows[1].IsEmpty());
  for (const auto& e : log.events) EXPECT_TRUE(e == "window" || e == "cycle window") << e;
}

TEST_F(AccountNetTest, ALowerCycleScoreKeepsTheBest) {
  AccountSession s = LoggedIn("Ann.B", Counters(19, 0.0, 19, 90, 120));
  HookLog log;
  EXPECT_EQ(Play(s, 10, log.Hooks(s)), AccountGameEnd::kCycleCompleted);
  EXPECT_EQ(ServiceCounters("Ann.B").Best, 120);
}

TEST_F(AccountNetTest, CyclePrizesByPlace) {
  const struct {
    int rowsAbove;
    int place, prize, balance;
    bool wrongPassword;  // the credit is refused
  } cases[] = {{9, 10, 10, 10, false}, {10, 11, 0, 0, false}, {0, 1, -1, 7, true}};
  for (const auto& c : cases) {
    StartServer();
    for (int i = 0; i < c.rowsAbove; ++i)
      ASSERT_EQ(
          client_->WriteRecord(kAccountGameNumber, "P" + std::to_string(i), "Riga", "Latvia", 200 + i, "M", "#", "#"),
          1);
    AccountSession s = LoggedIn("Ann.B");
    s.user.R04 = 7;
    if (c.wrongPassword) s.user.Pw = "wrong-password";
    HookLog log;
    ASSERT_TRUE(SubmitAccountCycle(s, *client_, 140, log.Hooks(s))) << "place " << c.place;
    EXPECT_EQ(s.cyclePlace, c.place);
    EXPECT_EQ(s.cyclePrize, c.prize) << "place " << c.place;
    EXPECT_EQ(s.user.R04, c.balance) << "place " << c.place;
    int balance = -1;
    ASSERT_TRUE(client_->ReadMoxBalance("Ann.B", balance));
    EXPECT_EQ(balance, c.prize > 0 ? c.prize : 0);
  }
}

TEST_F(AccountNetTest, AnUnwrittenCycleRowIsOfferedAgain) {
  AccountSession s = LoggedIn("Ann.B");
  const ServiceAddresses live = client_->Addresses();
  const ServiceAddresses stopped = StoppedAddresses();
  client_->Addresses().records = stopped.records;
  HookLog log;
  log.answers = {true, false};
  log.onQuestion = [&] {
    if (log.questions.size() == 2) client_->Addresses().records = live.records;
  };
  // Yes, No: given up, nothing filed.
  EXPECT_FALSE(SubmitAccountCycle(s, *client_, 140, log.Hooks(s)));
  EXPECT_EQ(log.events, (Events{"ask", "ask"}));
  EXPECT_EQ(log.questions[0], (AccountMessage{{kUnableToWriteResult, kRepeatQuestion}, " "}));
  EXPECT_EQ(s.cyclePlace, 0);

  // Yes once more after the service is back: filed.
  HookLog again;
  again.answers = {true};
  client_->Addresses().records = stopped.records;
  again.onQuestion = [&] { client_->Addresses().records = live.records; };
  ASSERT_TRUE(SubmitAccountCycle(s, *client_, 140, again.Hooks(s)));
  EXPECT_EQ(again.events, (Events{"ask", "cycle window"}));
  EXPECT_EQ(s.cyclePlace, 1);
}

TEST_F(AccountNetTest, AGameLeftHalfwayKeepsTheCharge) {
  AccountSession s = LoggedIn("Ann.B", Counters(4, 10.2, 3, 25, 60));
  HookLog log;
  ASSERT_TRUE(StartAccountGame(s, *client_, log.Hooks(s)));
  // The game is played from the counters before the charge.
  EXPECT_EQ(s.game.Kon, 4);
  EXPECT_EQ(s.game.KonL, 3);
  EXPECT_EQ(s.game.Score, 25);
  EXPECT_DOUBLE_EQ(s.game.Rating, 10.2);

  s.EndAccountGame();  // the player quits to the menu
  EXPECT_EQ(s.state, AccountState::kLoggedIn);
  const TMoxGame after = ServiceCounters("Ann.B");
  EXPECT_EQ(after.Kon, 5);
  EXPECT_NEAR(after.Rating, ChargedRating(4, 10.2), 1e-9);
  EXPECT_NEAR(after.Rating, (4 * (10.2 - 0.2) - 50) / 5 + 5 / 20.0, 1e-9);
  EXPECT_EQ(after.KonL, 0);
  EXPECT_EQ(after.Score, 0);
  EXPECT_EQ(after.Best, 60);
}

TEST_F(AccountNetTest, TheAccountWindowClosedWithoutTheRatingBox) {
  AccountSession s = LoggedIn("Ann.B");
  HookLog log;
  log.window = [] {};
  EXPECT_FALSE(StartAccountGame(s, *client_, log.Hooks(s)));
  EXPECT_EQ(log.events, (Events{"window"}));
  EXPECT_EQ(log.requests, 0);

  HookLog signedOut;
  signedOut.window = [&] { SignOut(s); };
  EXPECT_FALSE(StartAccountGame(s, *client_, signedOut.Hooks(s)));
  EXPECT_EQ(signedOut.events, (Events{"window", "indicator"}));
  EXPECT_EQ(ServiceCounters("Ann.B").Kon, 0);
}

TEST_F(AccountNetTest, AChargeThatCannotBeWrittenIsTriedThreeTimesThenTheAccountIsLoggedOut) {
  const struct {
    const char* name;
    int stopAfter;  // requests before the server stops
    Events events;
  } cases[] = {
      {"counters not read", 0, {"window", "tell Could not connect to server!", "indicator"}},
      {"charge not written",
       1,
       {"window", "sound WWrongs", "wait 2000", "sound WWrongs", "wait 3000", "sound WWrongs",
        "tell Could not connect to server!", "indicator"}},
  };
  for (const auto& c : cases) {
    StartServer();
    AccountSession s = LoggedIn("Ann.B");
    HookLog log;
    if (c.stopAfter == 0) server_->Stop();
    log.afterRequest = [&](int requests) {
      if (requests == c.stopAfter) server_->Stop();
    };
    EXPECT_FALSE(StartAccountGame(s, *client_, log.Hooks(s))) << c.name;
    EXPECT_EQ(log.events, c.events) << c.name;
    EXPECT_EQ(log.requests, c.stopAfter == 0 ? 1 : 4) << c.name;
    EXPECT_EQ(s.state, AccountState::kLoggedOut) << c.name;
  }
}

TEST_F(AccountNetTest, AnUnsettledGameIsOfferedAgainAndNoGivesUp) {
  AccountSession s = LoggedIn("Ann.B", Counters(10, 0.0, 5, 30));
  HookLog log;
  const auto hooks = log.Hooks(s);
  ASSERT_TRUE(StartAccountGame(s, *client_, hooks));
  server_->Stop();
  EXPECT_EQ(FinishAccountGame(s, *client_, 12, 42, hooks), AccountGameEnd::kGaveUp);
  EXPECT_EQ(log.events, (Events{"window", "ask"}));
  EXPECT_EQ(log.questions.at(0), (AccountMessage{{kCouldNotConnect, kRepeatQuestion}, "\n\r"}));
  EXPECT_EQ(s.game.KonL, 5);
  EXPECT_EQ(s.state, AccountState::kLoggedIn);
  // Not an account game any more: nothing to finish.
  EXPECT_EQ(FinishAccountGame(s, *client_, 12, 42, hooks), AccountGameEnd::kNotAccountGame);
}

TEST_F(AccountNetTest, YesAfterAFailedWriteTriesAgainFromTheCycleBeforeTheGame) {
  AccountSession s = LoggedIn("Ann.B", Counters(10, 2.0, 5, 30));
  HookLog log;
  const auto hooks = log.Hooks(s);
  ASSERT_TRUE(StartAccountGame(s, *client_, hooks));

  // The settling write goes nowhere: the counters as read back (with the
  // charge's cycle position 0) must not be what the next try counts on.
  const ServiceAddresses live = client_->Addresses();
  const ServiceAddresses stopped = StoppedAddresses();
  const int requestsBefore = log.requests;
  log.afterRequest = [&](int requests) {
    if (requests == requestsBefore + 1) client_->Addresses().account = stopped.account;
  };
  log.answers = {true};
  log.onQuestion = [&] {
    EXPECT_EQ(s.game.KonL, 5);
    client_->Addresses().account = live.account;
  };
  EXPECT_EQ(FinishAccountGame(s, *client_, 12, 42, hooks), AccountGameEnd::kCounted);
  EXPECT_EQ(log.questions.size(), 1u);
  const TMoxGame after = ServiceCounters("Ann.B");
  EXPECT_EQ(after.Kon, 11);
  EXPECT_EQ(after.KonL, 6);
  EXPECT_EQ(after.Score, 42);
  EXPECT_NEAR(after.Rating, *SettledRating(11, ChargedRating(10, 2.0), 12), 1e-9);
}

// --- Statistics ---

TEST_F(AccountNetTest, AFirstStartNotCountedIsSentAgainAtTheNextStart) {
  settings::Settings settings;
  settings.FirstStartReported = false;
  TMoxStat stat;

  EXPECT_EQ(CountStart(*client_, settings, "MOX", {}), StartCount::kSkipped);  // the maker's own copy
  const ServiceAddresses live = client_->Addresses();
  client_->Addresses().statistics = StoppedAddresses().statistics;
  EXPECT_EQ(CountStart(*client_, settings, "LNX"), StartCount::kFailed);
  EXPECT_FALSE(settings.FirstStartReported);
  client_->Addresses().statistics = live.statistics;
  ASSERT_TRUE(client_->ReadStats(kGameNumber, stat));
  EXPECT_EQ(stat.Stat1, 0);

  EXPECT_EQ(CountStart(*client_, settings, "LNX"), StartCount::kFirstRunCounted);
  EXPECT_TRUE(settings.FirstStartReported);
  EXPECT_EQ(CountStart(*client_, settings, "LNX"), StartCount::kCounted);
  ASSERT_TRUE(client_->ReadStats(kGameNumber, stat));
  EXPECT_EQ(stat.Stat1, 2);
  EXPECT_EQ(stat.Stat2, 1);
}

TEST_F(AccountNetTest, GameResultsAddUpInTheWorldStatistics) {
  EXPECT_TRUE(CountGameResult(*client_, {PlayedAgainst::kComputer, false, 0, true, -31}));
  EXPECT_TRUE(CountGameResult(*client_, {PlayedAgainst::kComputer, false, 0, false, 12}));
  EXPECT_TRUE(CountGameResult(*client_, {PlayedAgainst::kLan, true, 0, false, 5}));
  EXPECT_TRUE(CountGameResult(*client_, {PlayedAgainst::kTournament, false, 2, false, 5}));
  TMoxStat stat;
  ASSERT_TRUE(client_->ReadStats(kGameNumber, stat));
  EXPECT_EQ(stat.StatX[1], 2);
  EXPECT_EQ(stat.StatX[2], 1);
  EXPECT_EQ(stat.StatX[3], 12);
  EXPECT_EQ(stat.StatX[4], 31);
  EXPECT_EQ(stat.StatX[5], 1);
  EXPECT_EQ(stat.StatX[6], 0);
}

}  // namespace
}  // namespace ruzaduvo::online
