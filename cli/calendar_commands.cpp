// calendar: one day of the calendar of holidays as JSON.
#include <ctime>
#include <iostream>
#include <sstream>

#include "command_line.h"
#include "commands.h"
#include "extras/calendar/calendar_day.h"
#include "json_text.h"

namespace ruzaduvo::cli {

namespace {

using namespace calendar;

CalendarDate Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// "YYYY-MM-DD", a real day of the Gregorian calendar.
CalendarDate ParseDate(const std::string& text) {
  const auto digits = [&](std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  CalendarDate date;
  if (text.size() == 10 && text[4] == '-' && text[7] == '-')
    date = {digits(0, 4), digits(5, 2), digits(8, 2)};
  if (!IsValidDate(date))
    throw UsageError("--date must be a day written YYYY-MM-DD in the years " + std::to_string(kFirstCalendarYear) +
                     " to " + std::to_string(kLastCalendarYear) + ", not \"" + text + "\"");
  return date;
}

std::string DateText(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

int RunCalendar(const Words& args) {
  const CommandLine line(args, {}, {"date", "language"});
  if (!line.Plain().empty()) throw UsageError("unexpected argument \"" + line.Plain().front() + "\"");
  const CalendarDate date = line.Has("date") ? ParseDate(line.Value("date")) : Today();
  const int language = line.Has("language") ? static_cast<int>(line.Integer("language", 0, kCalendarLanguages - 1)) : 0;

  const CalendarDay day = ComposeDay(date, language);
  std::ostringstream out;
  out << "{\"date\":\"" << DateText(date) << "\",\"language\":" << language << ",\"leaf\":{\"day\":" << day.leaf.day
      << ",\"month\":" << Quoted(day.leaf.monthName) << ",\"fontSize\":" << day.leaf.monthFontPoints
      << ",\"colour\":\"" << (day.leaf.red ? "red" : "black") << "\",\"zodiac\":" << Quoted(day.leaf.zodiacPicture)
      << ",\"hint\":" << Quoted(day.leaf.hint) << "},\"year\":{\"picture\":" << Quoted(day.year.picture)
      << ",\"hint\":" << Quoted(day.year.hint) << "},\"holidays\":[";
  for (int i = 0; i < day.holidayCount; ++i)
    out << (i ? "," : "") << "{\"picture\":" << Quoted(day.holidays[i].picture)
        << ",\"hint\":" << Quoted(day.holidays[i].hint) << "}";
  out << "]}\n";
  std::cout << out.str();
  return 0;
}

}  // namespace

const std::vector<Command>& CalendarCommands() {
  static const std::vector<Command> commands = {
      {"calendar",
       "calendar [--date YYYY-MM-DD] [--language N]   one day of the calendar of holidays (today; N 0 English .. 9 "
       "Korean)",
       RunCalendar},
  };
  return commands;
}

}  // namespace ruzaduvo::cli
