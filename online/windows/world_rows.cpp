/*
 * Turns service answers and local players files into WorldRow values, with helpers for rating
 * text, country codes, mode titles and game numbers. Rows of service tables whose nick is empty or
 * "#" are skipped; the records builders share FilledRows and differ only in the callback that adds
 * flag, face, city or the own mark.
 */
#include "online/windows/world_rows.h"

#include "common/cp1251.h"
#include "common/text_lines.h"
#include "records/player_file.h"
#include "words/countries.h"
#include "words/dialog_kit.h"

namespace ruzaduvo::online {
namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// An empty value or "#" counts as no entry; nicks, cities and countries all use this test.
bool Filled(const std::string& nick) { return !nick.empty() && nick != "#"; }

// The country as a row's text: the short name of a code, else as it came.
QString CountryText(const std::string& country) {
  if (IsCountryCode(country)) return Text(words::ShortNameOf(country));
  // A value that is not a code is shown as it came, unless it is empty or "#".
  return Filled(country) ? Text(country) : QString();
}

// The city column: the city, and for Android and account rows ", " and the
// country after it.
QString CityText(const std::string& city, const std::string& country, bool withCountry) {
  QString text = Filled(city) ? Text(city) : QString();
  const QString name = withCountry ? CountryText(country) : QString();
  // The comma appears only between two non-empty parts: a city alone or a country alone is shown
  // without it.
  if (!name.isEmpty()) text += (text.isEmpty() ? "" : ", ") + name;
  return text;
}

QString PlaceText(int place) { return QString::number(place) + "."; }

// The filled rows of a records table with their place, name and score, and
// what `more` adds.
template <class More>
WorldRows FilledRows(const TMoxRecords& rows, More more) {
  WorldRows shown;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TMoxRecord& row = rows[i];
    if (!Filled(row.Nick)) continue;
    WorldRow r;
    // A positive place from the record wins; otherwise the position in the table counts from 1,
    // and skipped rows still use up their positions.
    r.place = PlaceText(row.Place > 0 ? row.Place : int(i) + 1);
    r.name = Text(row.Nick);
    r.score = QString::number(row.Score);
    more(row, r);
    shown.push_back(r);
  }
  return shown;
}

}  // namespace

QString RatingText(double rating) {
  // A small negative such as -0.0004 prints "-0,000", which is shown as "0,000".
  QString text = QString::number(rating, 'f', 3).replace('.', ',');
  return text == "-0,000" ? QStringLiteral("0,000") : text;
}

bool IsCountryCode(std::string_view code) { return words::ContinentOf(code) != 0; }

WorldRows TopTenRows(const TMoxTop10Rows& rows) {
  WorldRows shown;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TMoxTop10& row = rows[i];
    if (!Filled(row.Nick)) continue;
    WorldRow r;
    r.place = PlaceText(int(i) + 1);
    if (IsCountryCode(row.Country)) r.flag = Text(row.Country);
    r.face = true;
    // Sex 'M' picks the man's face; any other value picks the woman's.
    r.man = row.Sex == 'M';
    r.name = Text(row.Nick);
    r.city = CityText(row.City, row.Country, true);
    r.score = RatingText(row.Rating);
    shown.push_back(r);
  }
  return shown;
}

WorldRows RecordRows(const TMoxRecords& rows, bool countryText) {
  return FilledRows(rows, [countryText](const TMoxRecord& row, WorldRow& r) {
    if (IsCountryCode(row.Country)) r.flag = Text(row.Country);
    r.face = true;
    // Here the sex comes from R07, compared as the string "M".
    r.man = row.R07 == "M";
    r.city = CityText(row.City, row.Country, countryText);
  });
}

WorldRows AroundRows(const TMoxRecords& rows, const std::string& nick, const std::string& city) {
  // Both nick and city must match, so the same nick from another city stays unmarked.
  return FilledRows(rows, [&](const TMoxRecord& row, WorldRow& r) { r.own = row.Nick == nick && row.City == city; });
}

LocalTopTen ReadLocalTopTen(const std::filesystem::path& file, int language) {
  LocalTopTen result;
  const records::PlayerFileCheck check = records::CheckPlayerFile(file);
  const QString quoted = " \"" + QString::fromStdString(file.string()) + "\"!";
  if (check.state == records::PlayerFileState::Missing) {
    result.problem = dialogs::Word("Can`t find the file", language) + quoted;
    return result;
  }
  if (check.state == records::PlayerFileState::Incorrect) {
    result.problem = dialogs::Word("The incorrect file", language) + quoted;
    return result;
  }
  // Line numbers count from 1, hence line - 1; places run from 1 at the first top-ten line.
  for (int line = records::kTopTenFirstLine; line <= records::kTopTenLastLine; ++line) {
    const std::string& bytes = check.lines[line - 1];
    WorldRow r;
    r.place = PlaceText(line - records::kTopTenFirstLine + 1);
    // Characters 1 to 20 hold the name in CP1251, trimmed and converted to UTF-8; the score in
    // characters 21 to 26 is empty when the line is shorter.
    r.name = Text(common::Cp1251ToUtf8Lossy(common::Trim(bytes.substr(0, 20))));
    r.score = Text(common::Trim(bytes.size() > 20 ? bytes.substr(20, 6) : std::string()));
    result.rows.push_back(r);
  }
  return result;
}

std::filesystem::path LocalFileOf(const std::filesystem::path& programFolder, int mode) {
  // Mode 7 gets the net players file; every other mode, not only 6, gets the local one.
  return programFolder / (mode == kModeNetGames ? records::kNetPlayerFileName : records::kLocalPlayerFileName);
}

QString ModeTitle(int mode, int language) {
  static const char* const kTitles[] = {"ACCOUNT. RATING. ALL GAMES",     "ACCOUNT. SCORE. GAMES IN CYCLE",
                                        "WINDOWS. SCORE. GAMES IN CYCLE", "ANDROID. SCORE. GAMES IN CYCLE",
                                        "WINDOWS. ONLINE TOURNAMENT",     "WINDOWS. LOCAL GAMES WITH PC",
                                        "WINDOWS. NET GAMES"};
  // Modes outside 1 to kModeCount give an empty title rather than indexing past the table.
  if (mode < 1 || mode > kModeCount) return {};
  return dialogs::Word(kTitles[mode - 1], language);
}

int ModeGameNumber(int mode) {
  // Only the three score modes map to a records game number.
  switch (mode) {
    case kModeAccountScore: return kAccountGameNumber;
    case kModeWindowsScore: return kGameNumber;
    case kModeAndroidScore: return kAndroidGameNumber;
    default: return 0;
  }
}

}  // namespace ruzaduvo::online
