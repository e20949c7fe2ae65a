#include "online/windows/info_dial_values.h"

#include <cmath>

namespace ruzaduvo::online {
namespace {

constexpr char kColours[kDialIndicators] = {'R', 'A', 'G', 'Y', 'V', 'L', 'N'};
constexpr const char* kIcons[kDialIndicators] = {"Windows", "Windows", "Windows", "Android",
                                                 "Account48", "GMoxs128", "Account48"};
constexpr const char* kHints[kDialIndicators] = {"Dynamic IQ for Windows (percent)",
                                                 "Games played with PC",
                                                 "Best Windows Player: ",
                                                 "Best Android Player: ",
                                                 "The best player of games from under the account: ",
                                                 "Moxs",
                                                 "Club members: "};
// How a failed request shows in each indicator's hint.
constexpr const char* kNoConnect[kDialIndicators] = {": NO CONNECT", ": NO CONNECT", "NO CONNECT", "NO CONNECT",
                                                     "NO CONNECT",   ": NO CONNECT", " NO CONNECT"};

int Clamp(int indicator) { return indicator < 1 || indicator > kDialIndicators ? 1 : indicator; }

std::string Hint(int indicator, words::Language language) {
  return std::string(words::Text(kHints[Clamp(indicator) - 1], language));
}

// The first character (UTF-8) of a word.
std::string Initial(std::string_view word) {
  if (word.empty()) return {};
  const unsigned char lead = static_cast<unsigned char>(word[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::string(word.substr(0, std::min(length, word.size())));
}

}  // namespace

int IndicatorOfMinute(int minute) { return ((minute % kDialIndicators) + kDialIndicators) % kDialIndicators + 1; }

char DialColour(int indicator) { return kColours[Clamp(indicator) - 1]; }

std::string DialIcon(int indicator) { return kIcons[Clamp(indicator) - 1]; }

std::string ShortCount(long long value, std::string& mark) {
  mark.clear();
  const bool negative = value < 0;
  long long size = negative ? -value : value;
  static constexpr const char* kMarks[] = {"K", "M", "G"};
  for (const char* next : kMarks) {
    if (size <= 999) break;
    size /= 1000;
    mark = next;
  }
  // Past milliards the number keeps its digits under the largest mark.
  return (negative ? "-" : "") + std::to_string(size);
}

int ComputerIq(const TMoxStat& stat) {
  const long long won = stat.StatX[3], lost = stat.StatX[4];
  if (won + lost <= 0) return 0;
  return static_cast<int>(std::lround(100.0 * static_cast<double>(lost) / static_cast<double>(won + lost)));
}

DialReading PendingReading(int indicator, words::Language language) {
  DialReading reading;
  reading.indicator = Clamp(indicator);
  reading.colour = DialColour(reading.indicator);
  reading.icon = DialIcon(reading.indicator);
  reading.hint = Hint(reading.indicator, language);
  return reading;
}

DialReading ReadingFor(int indicator, const DialAnswer& answer, words::Language language) {
  DialReading reading = PendingReading(indicator, language);
  const std::string noConnect = reading.hint + kNoConnect[reading.indicator - 1];
  switch (reading.indicator) {
    case 1:
    case 2:
      if (!answer.stat) {
        reading.hint = noConnect;
      } else if (reading.indicator == 1) {
        reading.digits = std::to_string(ComputerIq(*answer.stat));
        reading.mark = "IQ";
      } else {
        reading.digits = ShortCount(answer.stat->StatX[1], reading.mark);
      }
      break;
    case 3:
    case 4:
    case 5:
      if (!answer.best) {
        reading.hint = noConnect;
      } else if (answer.best->IsEmpty()) {
        reading.hint += std::string(words::Text("No", language));
      } else {
        reading.digits = std::to_string(answer.best->Score);
        reading.hint += answer.best->Nick;
        if (reading.indicator == 3) reading.flagCode = answer.best->Country;
      }
      break;
    case kDialMoxs:
      if (!answer.balance) {
        reading.hint = noConnect;
      } else {
        reading.digits = std::to_string(*answer.balance);
        reading.mark = Initial(words::Text("Moxs", language));
      }
      break;
    default:
      if (!answer.clubSize) reading.hint = noConnect;
      else reading.digits = std::to_string(*answer.clubSize);
      break;
  }
  return reading;
}

}  // namespace ruzaduvo::online
