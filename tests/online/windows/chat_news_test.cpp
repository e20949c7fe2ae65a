// The chat and news checks and sending against a real server: the seen-state
// files, the news page's number as the operator sets it, and two players
// writing at the same moment.
#include <signal.h>

#include <fstream>

#include "chat_fixture.h"
#include "online/chat_boxes.h"
#include "online/chat_news.h"

namespace ruzaduvo::online {
namespace {

using ChatChecks = ChatServer;

TEST_F(ChatChecks, AFirstStartCreatesTheChatFileAndAnOldMessageIsNotNew) {
  Post(1, "Ann", "hello");
  ChatNewsState state;
  EXPECT_FALSE(CheckChat(*client_, shared_.path(), state));
  EXPECT_EQ(SharedFile(kChatSeenFileName), "1\r\n0\r\n0\r\n");
  EXPECT_EQ(state.newestNumber, 1);
  EXPECT_FALSE(state.chatPending);

  Post(2, "Bob", "again");
  EXPECT_TRUE(CheckChat(*client_, shared_.path(), state));
  EXPECT_EQ(state.newestNumber, 2);
  EXPECT_EQ(state.newAbove, 1);
  // The window marks it seen; the options stay as the file had them.
  WriteChatSeen(shared_.path(), {1, true, false});
  EXPECT_TRUE(CheckChat(*client_, shared_.path(), state));
  EXPECT_TRUE(MarkChatSeen(shared_.path(), state));
  EXPECT_EQ(SharedFile(kChatSeenFileName), "2\r\n1\r\n0\r\n");
  EXPECT_FALSE(CheckChat(*client_, shared_.path(), state));
}

TEST_F(ChatChecks, AFailedReadIsNothingNewAndLeavesTheSeenNumber) {
  WriteChatSeen(shared_.path(), {7, false, true});
  server_->Stop();
  ChatNewsState state;
  EXPECT_FALSE(CheckChat(*client_, shared_.path(), state));
  EXPECT_EQ(state.newestNumber, 0);
  EXPECT_TRUE(MarkChatSeen(shared_.path(), state));
  EXPECT_EQ(SharedFile(kChatSeenFileName), "7\r\n0\r\n1\r\n");
  EXPECT_FALSE(CheckNews(*client_, shared_.path(), state));
  EXPECT_EQ(state.newsNumber, 0);
}

TEST_F(ChatChecks, TheNewsNumberIsTheOperatorsAndOpeningItMarksItRead) {
  server_.reset();
  StartServer("news.number = 7\n");
  ChatNewsState state;
  EXPECT_TRUE(CheckNews(*client_, shared_.path(), state));  // no news file: 0 opened
  EXPECT_EQ(state.newsNumber, 7);
  EXPECT_TRUE(MarkNewsOpened(shared_.path(), state));
  EXPECT_EQ(SharedFile(kNewsSeenFileName), "7\r\n");
  EXPECT_FALSE(CheckNews(*client_, shared_.path(), state));

  // The operator raises the number and has the server read its file again.
  std::ofstream(server_->DataFolder() / "ruzaduvo-server.conf") << "news.number = 8\n";
  server_->Signal(SIGHUP);
  EXPECT_TRUE(Until([&] { return CheckNews(*client_, shared_.path(), state); }));
  EXPECT_EQ(state.newsNumber, 8);
}

TEST_F(ChatChecks, APageWithoutTheMarkHasNoNews) {
  ServiceAddresses addresses = client_->Addresses();
  addresses.news = addresses.ownAddress;  // a page that answers, without "MoxNews"
  WebApiClient client(addresses);
  ChatNewsState state;
  EXPECT_FALSE(CheckNews(client, shared_.path(), state));
  EXPECT_EQ(state.newsNumber, 0);
  // Opening it then keeps the number opened last.
  WriteNewsSeen(shared_.path(), 5);
  EXPECT_TRUE(MarkNewsOpened(shared_.path(), state));
  EXPECT_EQ(SharedFile(kNewsSeenFileName), "5\r\n");
}

const ChatProfile kAnn{"Ann", "Riga", "1-016", "W"};
const ChatProfile kBob{"Bob", "Oslo", "1-030", "M"};

TEST_F(ChatChecks, AMessageGoesOutCleanedUnderTheNextNumber) {
  Post(4, "Eve", "first");
  const ChatSendResult sent = SendChatMessage(*client_, kAnn, "hi there?", "9:05_01.02.2026_Ruzaduvo");
  ASSERT_TRUE(sent.sent);
  EXPECT_EQ(sent.number, 5);
  TMoxRecords rows;
  ASSERT_TRUE(client_->ReadRecords(kChatGameNumber, rows));
  EXPECT_EQ(rows[0].Score, 5);
  EXPECT_EQ(rows[0].R10, "hi_there_");
  EXPECT_EQ(rows[0].R09, "9:05_01.02.2026_Ruzaduvo");
  EXPECT_EQ(rows[0].R08, "5.7f");
  EXPECT_EQ(rows[0].R07, "W");
  EXPECT_EQ(rows[0].Country, "1-016");
  EXPECT_EQ(ChatBoxesOf(rows, 4, false)[0].line2, "hi there ");

  // Eighty characters at most; nothing to send is not sent.
  ASSERT_TRUE(SendChatMessage(*client_, kAnn, std::string(85, 'x'), "stamp").sent);
  ASSERT_TRUE(client_->ReadRecords(kChatGameNumber, rows));
  EXPECT_EQ(rows[0].R10, std::string(80, 'x'));
  EXPECT_FALSE(SendChatMessage(*client_, kAnn, "", "stamp").sent);
}

TEST_F(ChatChecks, TwoPlayersWritingAtOnceBothTakeTheSameNumber) {
  Post(9, "Eve", "first");
  WebApiClient other(client_->Addresses());
  ChatSendResult bobs;
  // Bob's whole send runs between Ann's read of the newest number and her write.
  int annRequests = 0;
  const RequestRunner annRuns = [&](const std::function<void()>& request) {
    if (++annRequests == 2) bobs = SendChatMessage(other, kBob, "me_too", "stamp");
    request();
  };
  const ChatSendResult anns = SendChatMessage(*client_, kAnn, "hello", "stamp", annRuns);
  ASSERT_TRUE(anns.sent);
  ASSERT_TRUE(bobs.sent);
  EXPECT_EQ(anns.number, 10);
  EXPECT_EQ(bobs.number, 10);

  TMoxRecords rows;
  ASSERT_TRUE(client_->ReadRecords(kChatGameNumber, rows));
  const ChatBoxes boxes = ChatBoxesOf(rows, 9, false);
  EXPECT_EQ(boxes[0].number, 10);
  EXPECT_EQ(boxes[1].number, 10);
  EXPECT_NE(boxes[0].line1, boxes[1].line1);  // both writers are shown
  EXPECT_TRUE(boxes[0].isNew && boxes[1].isNew);
}

TEST_F(ChatChecks, ASendFailsWhenEitherRequestFails) {
  // A profile the service refuses: the read succeeds, the write does not.
  EXPECT_FALSE(SendChatMessage(*client_, {"A", "Riga", "1-016", "W"}, "hello", "stamp").sent);
  server_->Stop();
  EXPECT_FALSE(SendChatMessage(*client_, kAnn, "hello", "stamp").sent);
}

}  // namespace
}  // namespace ruzaduvo::online
