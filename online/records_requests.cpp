// The requests of the records service and the statistics service.
#include "request_fields.h"
#include "web_api_client.h"

namespace ruzaduvo::online {

namespace {

void ResetRows(TMoxRecords& rows, int gid) {
  for (auto& row : rows) {
    row = TMoxRecord{};
    row.GID = gid;
  }
}

// Records: 1 Place, 3 Score, 4 Nick, 5 Country, 6 City, 7..10 R07..R10.
void ReadRecordRows(const std::string& answer, TMoxRecords& rows) {
  const auto read = RecordRows(answer);
  for (std::size_t i = 0; i < read.size(); ++i) {
    const auto& f = read[i];
    auto& row = rows[i];
    TakeInt(f, 1, row.Place);
    TakeInt(f, 3, row.Score);
    TakeText(f, 4, row.Nick);
    TakeText(f, 5, row.Country);
    TakeText(f, 6, row.City);
    TakeText(f, 7, row.R07);
    TakeText(f, 8, row.R08);
    TakeText(f, 9, row.R09);
    TakeText(f, 10, row.R10);
  }
}

}  // namespace

bool WebApiClient::ReadRecords(int gid, TMoxRecords& rows) {
  ResetRows(rows, gid);
  StartReadTimeout();
  const auto answer = Send(addresses_.records, {{"gid", Num(gid)}}, BodyForm::Encoded);
  if (!answer) return false;
  ReadRecordRows(*answer, rows);
  return true;
}

int WebApiClient::CountRecords(int gid) {
  return LastNumberOrFail(Send(addresses_.records, {{"rgid", Num(gid)}}, BodyForm::Encoded));
}

bool WebApiClient::ReadRecordsAround(int gid, const std::string& nick, const std::string& city, TMoxRecords& rows) {
  ResetRows(rows, gid);
  StartReadTimeout();
  const auto answer = Send(addresses_.records, {{"gid", Num(gid)}, {"nick", nick}, {"city", city}}, BodyForm::Raw);
  if (!answer) return false;
  ReadRecordRows(*answer, rows);
  return true;
}

int WebApiClient::WriteRecord(int gid, const std::string& nick, const std::string& city, const std::string& country,
                              int score, const std::string& r7, const std::string& r9, const std::string& r10) {
  return LastNumberOrFail(Send(addresses_.records,
                               {{"gid", Num(gid)},
                                {"nick", nick},
                                {"city", city},
                                {"country", country},
                                {"score", Num(score)},
                                {"R7", r7},
                                {"R8", kVersionText},
                                {"R9", r9},
                                {"R10", r10 + "*"}},
                               BodyForm::Raw));
}

bool WebApiClient::ReadStats(int gid, TMoxStat& stat) {
  stat = TMoxStat{};
  stat.GID = gid;
  StartReadTimeout();
  const auto answer = Send(addresses_.statistics, {{"gid", Num(gid)}}, BodyForm::Encoded);
  if (!answer) return false;
  const auto f = Fields(*answer, '*');
  TakeInt(f, 1, stat.Stat1);
  TakeInt(f, 2, stat.Stat2);
  TakeInt(f, 3, stat.Stat3);
  TakeText(f, 4, stat.Stat4);
  for (std::size_t x = 1; x <= 12; ++x) TakeInt(f, 4 + x, stat.StatX[x]);
  TakeInt(f, 17, stat.StatY);
  TakeText(f, 18, stat.StatZ);
  return true;
}

bool WebApiClient::AddStartStats(int gid, int stat1, int stat2) {
  const auto answer =
      Send(addresses_.statistics, {{"gid", Num(gid)}, {"stat1", Num(stat1)}, {"stat2", Num(stat2)}}, BodyForm::Raw);
  return answer && StatWordOk(*answer);
}

bool WebApiClient::AddLikeStats(int gid, int stat3, const std::string& stat4) {
  const auto answer =
      Send(addresses_.statistics, {{"gid", Num(gid)}, {"stat3", Num(stat3)}, {"stat4", stat4}}, BodyForm::Raw);
  return answer && StatWordOk(*answer);
}

bool WebApiClient::AddResultStats(int gid, const std::array<int, 12>& results) {
  Form form{{"gid", Num(gid)}};
  for (int i = 0; i < 12; ++i) form.push_back({"R" + Num(i + 1), Num(results[i])});
  const auto answer = Send(addresses_.statistics, form, BodyForm::Raw);
  return answer && StatWordOk(*answer);
}

}  // namespace ruzaduvo::online
