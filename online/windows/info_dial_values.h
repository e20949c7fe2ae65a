// What the information dial of the menu screen shows: one of seven
// indicators, a number drawn with the digit pictures of its colour, a mark
// after it, an icon and a hint. Worked out here from the services' answers,
// without widgets, so that every indicator's text can be tested.
#pragma once

#include <optional>
#include <string>

#include "online/web_records.h"
#include "words/word_tables.h"

namespace ruzaduvo::online {

inline constexpr int kDialIndicators = 7;
inline constexpr int kDialMoxs = 6;         // the balance, shown only while logged in
inline constexpr int kDialClubMembers = 7;  // shown instead of the balance otherwise

// The indicator of a minute of the hour: the dial steps on every minute.
int IndicatorOfMinute(int minute);

// The letter of the digit pictures of an indicator ("G" + letter + "Clock0").
char DialColour(int indicator);
// The icon picture of an indicator.
std::string DialIcon(int indicator);

// What the services answered for an indicator; an empty field means the
// request failed.
struct DialAnswer {
  std::optional<TMoxStat> stat;         // indicators 1 and 2: ReadStats of game 51
  std::optional<TMoxRecord> best;       // 3, 4, 5: row 1 of ReadRecords of 51, 151, 351
  std::optional<int> balance;           // 6: ReadMoxBalance
  std::optional<int> clubSize;          // 7: ReadClubSize
};

struct DialReading {
  int indicator = 1;
  std::string digits = "00";  // '0'..'9' and '-' for the minus picture
  std::string mark;           // drawn after the digits: "IQ", "K", "M", "G", the currency's initial
  std::string flagCode;       // indicator 3: the country code of the best row
  std::string hint;           // UTF-8
  std::string icon;
  char colour = 'R';
};

// The dial before the answer has come: "00" and the plain hint.
DialReading PendingReading(int indicator, words::Language language);
// The dial for an answer; a failed request keeps "00" and marks the hint.
DialReading ReadingFor(int indicator, const DialAnswer& answer, words::Language language);

// A count in at most three digits: up to 999 as it is, then in thousands
// ("K"), millions ("M") and milliards ("G"); the mark is set accordingly.
std::string ShortCount(long long value, std::string& mark);

// The computer's IQ: the share of the points people lost among all points
// of the games against it, in percent, rounded; 0 when nothing was played.
int ComputerIq(const TMoxStat& stat);

}  // namespace ruzaduvo::online
