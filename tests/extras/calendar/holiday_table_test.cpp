// The holiday table's shape and the calendar's word tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "extras/calendar/calendar_tables.h"
#include "extras/calendar/date_forms.h"
#include "extras/calendar/holiday_entry.h"
#include "extras/calendar/holiday_table.h"
#include "extras/calendar/picture_names.h"

namespace ruzaduvo::calendar {
namespace {

enum class Form { Fixed, Dated, Easter, Weekday, Unknown };

bool Digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Form FormOf(std::string_view form) {
  if (form == "pasha.p000" || form == "pasha.k000" ||
      ((form.starts_with("pasha.p") || form.starts_with("pasha.k")) && (form[7] == '+' || form[7] == '-') &&
       Digits(form.substr(8))))
    return Form::Easter;
  const bool week = (form[4] >= '1' && form[4] <= '5') || form[4] == 'l';
  if (form.starts_with("****") && week && form[5] == '.' && form[6] >= '1' && form[6] <= '7' && form[7] == '.' &&
      Digits(form.substr(8)))
    return Form::Weekday;
  if (Digits(form.substr(0, 2)) && form[2] == '.' && Digits(form.substr(3, 2)) && form[5] == '.' &&
      Digits(form.substr(6)))
    return form.substr(6) == "0000" ? Form::Fixed : Form::Dated;
  return Form::Unknown;
}

bool ValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || (c >= 0x80 && c < 0xC2) || i + extra >= text.size()) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

TEST(HolidayTable, HasItsRowsInTheirFormsCategoriesAndTenLanguages) {
  std::map<Form, int> forms;
  std::map<std::string, int> categories;
  for (std::string_view row : HolidayTable()) {
    SCOPED_TRACE(std::string(row.substr(0, 40)));
    const auto entry = ParseHolidayEntry(row);
    ASSERT_TRUE(entry);
    ++forms[FormOf(entry->dateForm)];
    ++categories[std::string(entry->category)];
    // Nothing after the tenth text.
    EXPECT_EQ(entry->stored.back().data() + entry->stored.back().size() + 1, row.data() + row.size());
    for (std::string_view text : entry->stored) {
      EXPECT_FALSE(text.empty());
      EXPECT_NE(text.front(), ' ');
      EXPECT_NE(text.back(), ' ');
      EXPECT_TRUE(ValidUtf8(text)) << text;
    }
  }
  EXPECT_EQ(HolidayTable().size(), 82u);
  const std::map<Form, int> expectedForms = {
      {Form::Fixed, 66}, {Form::Dated, 9}, {Form::Easter, 5}, {Form::Weekday, 2}};
  EXPECT_EQ(forms, expectedForms);
  const std::map<std::string, int> expectedCategories = {{"RUS", 28}, {"PRA", 18}, {"ALL", 10}, {"USA", 8},
                                                         {"KAT", 8},  {"FRA", 3},  {"ISP", 3},  {"ENG", 2},
                                                         {"DEU", 1},  {"RU-", 1}};
  EXPECT_EQ(categories, expectedCategories);
}

TEST(HolidayTable, CarriesTheNamedRowsExactly) {
  struct Named {
    std::string_view form, category, picture, russian, english;
  };
  const Named named[] = {
      {"01.01.0000", "ALL", "R_NEWYEAR", "Новый год", "New Year"},
      {"09.05.1945", "RUS", "R_RUSORDN", "День Победы в Великой Отечественной войне",
       "Victory day in Great Patriotic war"},
      {"18.04.1242", "RUS", "R_RUSGEOR", "День победы русских войск в Ледовом побоище",
       "The day of the victory of the Russian army in the battle on the ice"},
      {"22.06.0000", "RU-", "R_RUSORDN", "День памяти и скорби", "Day of remembrance and mourning"},
      {"13.09.0000", "ALL", "R_ALLPROG", "День программиста", "Programmer`s day"},
      {"****4.5.11", "USA", "R_USABLAG", "День благодарения", "Thanksgiving"},
      {"pasha.p000", "PRA", "R_PASHA00", "Пасха", "Easter"},
      {"pasha.p-07", "PRA", "R_PRAKRES", "Вход Господень в Иерусалим", "The entry into Jerusalem"},
      {"07.01.0000", "PRA", "R_ROGDEST", "Рождество Христово", "Christmas"},
      {"pasha.k000", "KAT", "R_PASHA00", "Пасха", "Easter"},
      {"25.12.0000", "KAT", "R_ROGDEST", "Рождество Христово", "Christmas"},
  };
  for (const Named& n : named) {
    const auto found = std::count_if(HolidayTable().begin(), HolidayTable().end(), [&](std::string_view row) {
      const auto e = ParseHolidayEntry(row);
      return e->dateForm == n.form && e->category == n.category && e->picture == n.picture &&
             e->stored[0] == n.russian && e->stored[1] == n.english && e->Text(0) == n.english &&
             e->Text(1) == n.russian;
    });
    EXPECT_EQ(found, 1) << n.form << " " << n.english;
  }
  // The rows named only by their form, category and picture.
  // Ascension and Trinity: the 40th and 50th day counting Easter as the
  // first, so a Thursday and a Sunday.
  const Named byForm[] = {{"pasha.p+39", "PRA", "R_PRAKRES", "", ""},
                          {"pasha.p+49", "PRA", "R_PRAKRES", "", ""},
                          {"****3.2.01", "USA", "R_USAFLAG", "", ""}};
  for (const Named& n : byForm) {
    const auto found = std::count_if(HolidayTable().begin(), HolidayTable().end(), [&](std::string_view row) {
      const auto e = ParseHolidayEntry(row);
      return e->dateForm == n.form && e->category == n.category && e->picture == n.picture;
    });
    EXPECT_EQ(found, 1) << n.form;
  }
}

TEST(HolidayTable, EveryRowNamesAKnownPictureAndAReachableDay) {
  const auto pictures = CalendarRowPictures();
  for (std::string_view name : pictures) EXPECT_EQ(name.size(), 9u) << name;
  for (std::string_view row : HolidayTable()) {
    const auto entry = ParseHolidayEntry(row);
    ASSERT_TRUE(entry);
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), entry->picture), pictures.end()) << row.substr(0, 40);
    // Every form but a weekday rule gives a real day of every year.
    if (FormOf(entry->dateForm) == Form::Weekday) continue;
    for (int year = 1900; year <= 2100; ++year) {
      const DayMonth day = ResolveDateForm(*entry, {year, 1, 1});
      const CalendarDate date{year, day.month, day.day};
      ASSERT_TRUE(IsValidDate(date)) << row.substr(0, 40) << " in " << year;
    }
  }
  // The pack holds the leaf, 12 signs, 12 animals and the row pictures, each once.
  auto all = CalendarPackPictures();
  EXPECT_EQ(all.size(), 1 + 12 + 12 + pictures.size());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

TEST(CalendarTables, GiveEveryNameInEveryLanguage) {
  for (int language = 0; language < kCalendarLanguages; ++language)
    for (int i = 0; i < 12; ++i) {
      EXPECT_FALSE(MonthName(language, i + 1).empty()) << language << " " << i;
      EXPECT_FALSE(ZodiacName(language, i).empty()) << language << " " << i;
      EXPECT_FALSE(YearName(language, i).empty()) << language << " " << i;
    }
  EXPECT_EQ(MonthName(1, 1), "Января");
  EXPECT_EQ(MonthName(1, 9), "Сентября");
  EXPECT_EQ(ZodiacName(0, 0), "Aries");
  EXPECT_EQ(ZodiacName(0, 11), "Pisces");
  EXPECT_EQ(YearName(0, 0), "Year Of The Rat");
  EXPECT_EQ(YearName(0, 9), "Year Of The Rooster");
  EXPECT_EQ(YearName(0, 11), "Year Of The Pig");
  // Outside the tables: English, or nothing.
  EXPECT_EQ(MonthName(10, 3), "March");
  EXPECT_EQ(MonthName(0, 13), "");
}

TEST(CalendarTables, NameTheCategoriesAndTheAnniversary) {
  struct Names {
    std::string_view category, english, russian;
  };
  const Names names[] = {{"ENG", "Holiday UK", "Праздник Великобритании"},
                         {"RUS", "Russian Festival", "Российский праздник"},
                         {"DEU", "German holiday", "Немецкий праздник"},
                         {"FRA", "French holiday", "Французский праздник"},
                         {"ISP", "Spanish holiday", "Испанский праздник"},
                         {"USA", "Holiday United States", "Праздник США"},
                         {"PRA", "The Orthodox holiday", "Православный праздник"},
                         {"KAT", "Catholic feast", "Католический праздник"},
                         {"ALL", "", ""},
                         {"RU-", "", ""}};
  for (const Names& n : names) {
    EXPECT_EQ(CategoryName(0, n.category), n.english);
    EXPECT_EQ(CategoryName(1, n.category), n.russian);
    for (int language = 2; language < kCalendarLanguages; ++language)
      EXPECT_EQ(CategoryName(language, n.category).empty(), n.english.empty()) << n.category << " " << language;
  }
  const std::string_view suffixes[] = {"-th anniversary", "-я годовщина",   ". Jahrestag", "-e anniversaire",
                                       " aniversario",     " 週年紀念日",     "° anniversario", ". výročí",
                                       "周年",             "주년"};
  for (int language = 0; language < kCalendarLanguages; ++language)
    EXPECT_EQ(AnniversarySuffix(language), suffixes[language]) << language;
}

}  // namespace
}  // namespace ruzaduvo::calendar
