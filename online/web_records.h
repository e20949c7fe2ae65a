// The records that the web services' answers fill. Texts are UTF-8 in
// memory; the client converts to and from Windows-1251 on the wire.
#pragma once

#include <array>
#include <string>

namespace ruzaduvo::online {

// Game identity sent to the services.
inline constexpr char kGameLabel[] = "zevozod";
inline constexpr int kGameNumber = 51;          // results of this program
inline constexpr int kAndroidGameNumber = 151;  // the same game on the other platform
inline constexpr int kAccountGameNumber = 351;  // account series
inline constexpr int kChatGameNumber = 100;
inline constexpr char kVersionText[] = "5.7f";

// Personal information shown in the passport.
struct TInfo14 {
  std::string Name1, Name2, About, Telephone, EMailO, Skype, WebSite, OK, VK, Telegram, FaceBook, Twitter, Instagramm,
      YouTube;
};

// One player account.
struct TMoxUser {
  std::string Nick, Pw, City, Country1, Country2;
  char Sex = 'M';
  std::string EMail, DateR = "00.00.0000";
  std::string R01, R02, R03;
  int R04 = 0, R05 = 0, R06 = 0;
  std::string PwC;
  TInfo14 Info;
};

// The per-game counters of an account that the account requests carry.
struct TMoxGame {
  int Kon = 0, Score = 0, Sessions = 0;
  double Rating = 0.0;
  char PlayNow = 'N';
  int R1 = 0;
  std::string R2 = "#";
  int Best = 0, KonL = 0;
};

// One row of the account top ten.
struct TMoxTop10 {
  std::string Nick, City, Country;
  char Sex = 'M';
  double Rating = 0.0;
};

// One row of a records-service table.
struct TMoxRecord {
  int RID = 0, GID = 0, Score = 0;
  std::string Nick = "#", Country = "#", City = "#", R07 = "#", R08 = "#", R09 = "#", R10 = "#*";
  int Place = 0;
  bool IsEmpty() const { return Nick == "#"; }
};
using TMoxRecords = std::array<TMoxRecord, 10>;

// The world statistics of one game number.
struct TMoxStat {
  int GID = 0, Stat1 = 0, Stat2 = 0, Stat3 = 0;
  std::string Stat4;
  std::array<int, 13> StatX{};  // 1..12
  int StatY = 0;
  std::string StatZ;
};

// One seated tournament player.
struct TMoxClient {
  std::string Nick;
  int Score = 0, Kon = 0, Rating = 0;
  std::string Country, City;
  char Sex = 'M';
  std::string IP;
};

// One tournament table as the tournament service reports it.
struct TMoxTable {
  std::string IP = "0.0.0.0";
  int Port = 0;
  std::string Free = "X";
  int R1 = 0;
  std::string R2 = "X";
  std::array<TMoxClient, 3> Seat{};  // 1 and 2
  TMoxTable() {
    for (auto& c : Seat) c = TMoxClient{"X", 0, 0, 0, "X", "X", 'M', "X"};
  }
};
using TMoxTables = std::array<TMoxTable, 11>;  // tables 1..10

}  // namespace ruzaduvo::online
