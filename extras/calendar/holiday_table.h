// The holidays the calendar knows, one text row each (see holiday_entry.h
// for the form of a row). Rows that fall on the same day are shown in table
// order.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ruzaduvo::calendar {

inline constexpr std::size_t kHolidayCount = 82;

const std::array<std::string_view, kHolidayCount>& HolidayTable();

}  // namespace ruzaduvo::calendar
