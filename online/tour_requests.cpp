// The requests of the tournament service.
#include "request_fields.h"
#include "web_api_client.h"

namespace ruzaduvo::online {

namespace {
// "s" score, "r" rating, "k" games; anything else is taken as score.
char KindOrScore(char kind) { return kind == 'r' || kind == 'k' ? kind : 's'; }
}  // namespace

// All tables are emptied first, so a failed request or a short answer leaves the rest blank. Rows
// come in reverse: row 0 fills table 10 and row 9 table 1.
bool WebApiClient::ReadTables(int gid, TMoxTables& tables) {
  tables.fill(TMoxTable{});
  StartReadTimeout();
  const auto answer = Send(addresses_.tournament, {{"readtable10", Num(gid)}, {"gid", Num(gid)}}, BodyForm::Encoded);
  if (!answer) return false;
  const auto rows = RecordRows(*answer);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const auto& f = rows[k];
    auto& t = tables[10 - k];  // the first row is table 10
    TakeText(f, 2, t.IP);
    TakeInt(f, 3, t.Port);
    TakeText(f, 4, t.Free);
    TakeInt(f, 5, t.R1);
    TakeText(f, 6, t.R2);
    for (std::size_t seat = 1; seat <= 2; ++seat) {
      // Each seat takes 8 fields: seat 1 reads fields 7 to 14, seat 2 fields 15 to 22.
      const std::size_t base = 7 + (seat - 1) * 8;
      auto& c = t.Seat[seat];
      TakeText(f, base, c.Nick);
      TakeInt(f, base + 1, c.Score);
      TakeInt(f, base + 2, c.Kon);
      TakeInt(f, base + 3, c.Rating);
      TakeText(f, base + 4, c.Country);
      TakeText(f, base + 5, c.City);
      TakeSex(f, base + 6, c.Sex);
      TakeText(f, base + 7, c.IP);
    }
  }
  return true;
}

bool WebApiClient::ReadServerInfo(int gid, char& status, std::string& message) {
  // A failed request leaves the status 'X' and the message empty.
  status = 'X';
  message.clear();
  const auto answer = Send(addresses_.tournament, {{"serverinforead", "0"}, {"gid", Num(gid)}}, BodyForm::Encoded);
  if (!answer) return false;
  const auto f = Fields(*answer);
  TakeSex(f, 1, status);
  TakeText(f, 2, message);
  return true;
}

SeatResult WebApiClient::WriteClient(int gid, int table, int seat, SeatAction action, const TMoxClient& c,
                                     const std::string& pw) {
  // The seat digit is added to the field names, so seat 2 sends "clienton2", "nick2", "score2" and
  // so on.
  const std::string d = Num(seat);
  // The raw body makes Send refuse any value holding "&". A nick or password with "&" therefore
  // gets kSeatRefused without any request being sent.
  const auto answer = Send(addresses_.tournament,
                           {{"clienton" + d, "0"},
                            {"gid", Num(gid)},
                            {"num", Num(table)},
                            {"can", Num(action)},
                            {"nick" + d, c.Nick},
                            {"pw", pw},
                            {"score" + d, Num(c.Score)},
                            {"kon" + d, Num(c.Kon)},
                            {"rating" + d, Num(c.Rating)},
                            {"country" + d, c.Country},
                            {"city" + d, c.City},
                            {"sex" + d, SexText(c.Sex)},
                            {"ip" + d, c.IP}},
                           BodyForm::Raw);
  if (!answer) return kSeatRefused;
  // "is" is checked before "ok", so an answer that matches both counts as a taken seat.
  if (HasWord(*answer, "is")) return kSeatTaken;
  return HasWord(*answer, "ok") ? kSeatDone : kSeatRefused;
}

bool WebApiClient::ReadClient(int gid, int table, int seat, TMoxClient& c) {
  // The client is reset first, so a failed read returns it in its default state.
  c = TMoxClient{};
  const auto answer =
      Send(addresses_.tournament, {{"readclient" + Num(seat), "0"}, {"gid", Num(gid)}, {"num", Num(table)}},
           BodyForm::Encoded);
  if (!answer) return false;
  const auto f = Fields(*answer);
  TakeText(f, 1, c.Nick);
  TakeInt(f, 2, c.Score);
  TakeInt(f, 3, c.Kon);
  TakeInt(f, 4, c.Rating);
  TakeText(f, 5, c.Country);
  TakeText(f, 6, c.City);
  TakeSex(f, 7, c.Sex);
  TakeText(f, 8, c.IP);
  return true;
}

bool WebApiClient::ReadTourRating(int gid, const std::string& nick, int& first, int& second, int& third) {
  // Only the first place is reset to -1. On a failed request the second and third keep whatever
  // the caller passed in.
  first = -1;
  const auto answer = Send(addresses_.tournament, {{"readrating" + Num(gid), "0"}, {"nick", nick}}, BodyForm::Raw);
  if (!answer) return false;
  const auto f = Fields(*answer);
  TakeInt(f, 1, first);
  TakeInt(f, 2, second);
  TakeInt(f, 3, third);
  return true;
}

bool WebApiClient::ReadTourTopTen(int gid, char kind, TMoxRecords& rows) {
  // The request name joins "top10", the kind letter and the gid. An unknown kind such as 'x' asks
  // for "top10s".
  for (auto& row : rows) row = TMoxRecord{};
  const auto answer =
      Send(addresses_.tournament, {{"top10" + std::string(1, KindOrScore(kind)) + Num(gid), "0"}, {"nick", "z"}},
           BodyForm::Encoded);
  if (!answer) return false;
  const auto read = RecordRows(*answer);
  for (std::size_t i = 0; i < read.size(); ++i) {
    TakeInt(read[i], 1, rows[i].Place);
    TakeText(read[i], 2, rows[i].Nick);
    TakeText(read[i], 3, rows[i].City);
    TakeText(read[i], 4, rows[i].Country);
    TakeText(read[i], 5, rows[i].R07);
    TakeInt(read[i], 6, rows[i].Score);
  }
  return true;
}

// The kind chooses both the request name and the field the value is sent in. For example, 'r' with
// gid 3 sends "placer3" with "rating1", and any unknown kind falls back to score.
int WebApiClient::ReadTourPlace(int gid, char kind, int value) {
  static constexpr const char* kValueField[] = {"score1", "rating1", "kon1"};
  const char k = KindOrScore(kind);
  const char* field = kValueField[k == 's' ? 0 : k == 'r' ? 1 : 2];
  return LastNumberOrFail(Send(addresses_.tournament,
                               {{"place" + std::string(1, k) + Num(gid), "0"}, {field, Num(value)}}, BodyForm::Raw));
}

}  // namespace ruzaduvo::online
