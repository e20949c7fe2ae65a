// The services' form requests as the server takes them from anyone: the
// body is split into fields and handed to one of the four services (the
// first input byte picks which), which finds the request by its marker and
// reads the values in the request's body form. The store is an SQLite
// database in memory that lives for the run, with one account the inputs
// may log in to; an answer must reach the client as Windows-1251 text, and
// no request may leave an account's balance below nothing.
#include <QCoreApplication>
#include <memory>

#include "common/cp1251.h"
#include "fuzz_check.h"
#include "server/account_service.h"
#include "server/records_service.h"
#include "server/stat_service.h"
#include "server/tour_service.h"

using namespace ruzaduvo;
using namespace ruzaduvo::server;

namespace {

struct Services {
  Database db;
  AccountService accounts{db};
  RecordsService records{db};
  StatService stats{db};
  TourService tour{db, accounts, [] { return TourSettings{}; }};
  explicit Services(Database opened) : db(std::move(opened)) {}
};

Services* TheServices = nullptr;

constexpr char kAccount[] =
    "nick=Fuzzer&pw=secret1&city=Moscow&country1=1-001&country2=1-001&sex=M&email=fuzz@example.org"
    "&dater=01.01.2026&R01=a&R02=b&R03=c&R04=0&R05=0&R06=0";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  new QCoreApplication(*argc, *argv);  // kept for the run
  QString error;
  auto db = Database::Open("", ":memory:", &error);
  if (!db) {
    std::fprintf(stderr, "no database: %s\n", qPrintable(error));
    std::abort();
  }
  TheServices = new Services(std::move(*db));
  FormRequest account{QByteArray(kAccount)};
  const QString answer = TheServices->accounts.Answer(account, RequestContext{});
  if (answer != kOk) {
    std::fprintf(stderr, "the fuzz account was refused: %s\n", qPrintable(answer));
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InputReader in(fuzz::AsText(data, size));
  const std::uint8_t pick = in.Byte();
  const std::string_view body = in.Rest();
  FormService* services[] = {&TheServices->accounts, &TheServices->records, &TheServices->stats,
                             &TheServices->tour};
  FormRequest request(QByteArray(body.data(), static_cast<qsizetype>(body.size())));
  const QString answer = services[pick % 4]->Answer(request, RequestContext{});

  const QByteArray bytes = AnswerBytes(answer);
  FUZZ_CHECK(common::Cp1251ToUtf8(std::string_view(bytes.constData(), bytes.size())).ok);

  QSqlQuery q = TheServices->db.Query();
  FUZZ_CHECK(TheServices->db.Run(q, "SELECT COUNT(*) FROM accounts WHERE r04 < 0") && q.next());
  FUZZ_CHECK(q.value(0).toInt() == 0);
  return 0;
}
