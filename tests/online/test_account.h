// The account a test (or benchmark) registers with the services: every
// field the registration sends, filled.
#pragma once

#include <string>

#include "online/web_records.h"

namespace ruzaduvo::testing {

inline online::TMoxUser TestAccount(const std::string& nick, const std::string& city = "Reno") {
  online::TMoxUser u;
  u.Nick = nick;
  u.Pw = "secret-" + nick;
  u.City = city;
  u.Country1 = "USA";
  u.Country2 = "3-034";
  u.Sex = 'W';
  u.EMail = nick + "@example.org";
  u.DateR = "12.12.2026";
  u.R01 = u.R02 = u.R03 = "xxx";
  return u;
}

}  // namespace ruzaduvo::testing
