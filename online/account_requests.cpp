// The requests of the account service.
#include "request_fields.h"
#include "web_api_client.h"

namespace ruzaduvo::online {

// Sends the whole record as a raw body, with Sex through SexText and the three int fields through
// Num.
RegisterResult WebApiClient::RegisterAccount(const TMoxUser& u) {
  const auto answer = Send(addresses_.account,
                           {{"nick", u.Nick},
                            {"pw", u.Pw},
                            {"city", u.City},
                            {"country1", u.Country1},
                            {"country2", u.Country2},
                            {"sex", SexText(u.Sex)},
                            {"email", u.EMail},
                            {"dater", u.DateR},
                            {"R01", u.R01},
                            {"R02", u.R02},
                            {"R03", u.R03},
                            {"R04", Num(u.R04)},
                            {"R05", Num(u.R05)},
                            {"R06", Num(u.R06)}},
                           BodyForm::Raw);
  if (!answer) return kRegisterFailed;
  // "is" is checked before "ok", so an answer holding both counts as a taken nick; no answer, or
  // neither word, is a failure.
  if (HasWord(*answer, "is")) return kNickTaken;
  return HasWord(*answer, "ok") ? kRegistered : kRegisterFailed;
}

bool WebApiClient::ReadAccount(const std::string& nick, const std::string& pw, TMoxUser& u) {
  const auto answer = Send(addresses_.account, {{"nick", nick}, {"pw", pw}, {"label0", "0"}}, BodyForm::Encoded);
  // Nothing is written to `u` before this check, so a missing or refused answer leaves the record
  // as it was.
  if (!answer || IsRefusal(*answer)) return false;
  const auto f = Fields(*answer);
  // The nick and password come from the request, not from the answer; the other fields are taken
  // from positions 1 to 12 of the answer.
  u.Nick = nick;
  u.Pw = pw;
  TakeText(f, 1, u.City);
  TakeText(f, 2, u.Country1);
  TakeText(f, 3, u.Country2);
  TakeSex(f, 4, u.Sex);
  TakeText(f, 5, u.EMail);
  TakeText(f, 6, u.DateR);
  TakeText(f, 7, u.R01);
  TakeText(f, 8, u.R02);
  TakeText(f, 9, u.R03);
  TakeInt(f, 10, u.R04);
  TakeInt(f, 11, u.R05);
  TakeInt(f, 12, u.R06);
  return true;
}

// The club size is the number after the answer's last "$".
int WebApiClient::ReadClubSize() {
  return LastNumberOrFail(Send(addresses_.account, {{"label1", "0"}}, BodyForm::Raw));
}

// The rating is sent under a labelled key, formatted by FormatReal; the place is the number after
// the last "$".
int WebApiClient::ReadRatingPlace(double rating) {
  return LastNumberOrFail(Send(addresses_.account, {{Labelled("rating"), FormatReal(rating)}}, BodyForm::Raw));
}

bool WebApiClient::ReadTopTen(TMoxTop10Rows& rows) {
  // Rows are cleared first, so a failed request leaves every row empty, and rows the answer lacks
  // stay default.
  rows.fill(TMoxTop10{});
  const auto answer = Send(addresses_.account, {{Labelled("kon"), "0"}}, BodyForm::Encoded);
  if (!answer) return false;
  // RecordRows gives at most 10 rows; of each row only fields 2, 3, 5, 6 and 7 are taken.
  const auto read = RecordRows(*answer);
  for (std::size_t i = 0; i < read.size(); ++i) {
    TakeText(read[i], 2, rows[i].Nick);
    TakeText(read[i], 3, rows[i].City);
    TakeText(read[i], 5, rows[i].Country);
    TakeSex(read[i], 6, rows[i].Sex);
    TakeReal(read[i], 7, rows[i].Rating);
  }
  return true;
}

bool WebApiClient::ReadMoxBalance(const std::string& nick, int& balance) {
  // Zeroed before the request, so every failure gives a balance of 0.
  balance = 0;
  const auto answer = Send(addresses_.account, {{"nick", nick}, {"labelmoxread", "0"}}, BodyForm::Encoded);
  if (!answer || IsRefusal(*answer)) return false;
  // The text between the first two "$" must be an integer that fits an int.
  const auto number = AsInt(FirstNumber(*answer));
  if (!number) return false;
  balance = *number;
  return true;
}

bool WebApiClient::CreditMox(const std::string& nick, const std::string& pw, int amount) {
  // The amount goes under the R04 key, next to the labelmoxsave marker.
  const auto answer = Send(addresses_.account,
                           {{"nick", nick}, {"pw", pw}, {"labelmoxsave", "0"}, {"R04", Num(amount)}}, BodyForm::Raw);
  return answer && HasWord(*answer, "ok");
}

bool WebApiClient::ReadAccountInfo(const std::string& nick, TInfo14& info) {
  const auto answer = Send(addresses_.account, {{"nick", nick}, {"labelinforead", "0"}}, BodyForm::Encoded);
  if (!answer || IsRefusal(*answer)) return false;
  // Fields run from the first "$" to the next "$", split at "~"; field n fills the nth target.
  const auto f = TildeFields(*answer);
  std::string* targets[] = {&info.Name1,    &info.Name2,   &info.About,      &info.Telephone, &info.EMailO,
                            &info.WebSite,  &info.Skype,   &info.OK,         &info.VK,        &info.Telegram,
                            &info.FaceBook, &info.Twitter, &info.Instagramm, &info.YouTube};
  for (std::size_t n = 1; n <= 14; ++n) TakeText(f, n, *targets[n - 1]);
  // Split always yields at least one field, so this is true whenever the answer holds a "$".
  return !f.empty();
}

bool WebApiClient::WriteAccountInfo(const std::string& nick, const std::string& pw, const TInfo14& i) {
  const auto answer = Send(addresses_.account,
                           {{"nick", nick},
                            {"pw", pw},
                            {"labelinfosave", "0"},
                            {"namei", i.Name1},
                            {"name2", i.Name2},
                            {"about", i.About},
                            {"telephone", i.Telephone},
                            {"emailo", i.EMailO},
                            {"website", i.WebSite},
                            {"skype", i.Skype},
                            {"ok", i.OK},
                            {"vk", i.VK},
                            {"telegram", i.Telegram},
                            {"facebook", i.FaceBook},
                            {"twitter", i.Twitter},
                            {"instagramm", i.Instagramm},
                            {"youtube", i.YouTube}},
                           BodyForm::Raw);
  return answer && HasWord(*answer, "ok");
}

bool WebApiClient::ReadGameCounters(const std::string& nick, const std::string& pw, TMoxGame& g) {
  // These get defaults before the request, so a failed or short answer leaves known values in
  // them.
  g.Kon = g.Score = g.Sessions = 0;
  g.Rating = 0.0;
  g.PlayNow = 'N';
  g.R1 = 0;
  g.R2.assign(1, '#');  // a one-character assign (the literal form trips a false -Wrestrict)
  const auto answer =
      Send(addresses_.account, {{"nick", nick}, {"pw", pw}, {Labelled("best"), "0"}}, BodyForm::Encoded);
  // Only a missing answer fails; a refused answer still gives true, which is why
  // ReadAccountCounters checks further.
  if (!answer) return false;
  const auto f = Fields(*answer);
  TakeInt(f, 1, g.Kon);
  TakeInt(f, 2, g.Best);
  TakeReal(f, 3, g.Rating);
  TakeInt(f, 4, g.Sessions);
  TakeInt(f, 5, g.KonL);
  TakeInt(f, 6, g.Score);
  TakeInt(f, 7, g.R1);
  TakeText(f, 8, g.R2);
  return true;
}

bool WebApiClient::WriteGameCounters(const std::string& nick, const std::string& pw, const TMoxGame& g) {
  // Sends the same eight counters that ReadGameCounters reads, each under a labelled key; success
  // needs "ok" in the answer.
  const auto answer = Send(addresses_.account,
                           {{"nick", nick},
                            {"pw", pw},
                            {Labelled("kon"), Num(g.Kon)},
                            {Labelled("best"), Num(g.Best)},
                            {Labelled("rating"), FormatReal(g.Rating)},
                            {Labelled("ses"), Num(g.Sessions)},
                            {Labelled("konl"), Num(g.KonL)},
                            {Labelled("score"), Num(g.Score)},
                            {Labelled("R1"), Num(g.R1)},
                            {Labelled("R2"), g.R2}},
                           BodyForm::Raw);
  return answer && HasWord(*answer, "ok");
}

}  // namespace ruzaduvo::online
