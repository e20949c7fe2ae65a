// The tournament's game server at full speed: the built ruzaduvo-server on
// 127.0.0.1, twenty accounts, all ten tables playing whole games at once
// with engine players, round after round. Prints games a second and checks
// that every game was stored once: each player's tournament score and number
// of games must be the sums of the games it played.
//
//   build/bench/tour_tables_bench [rounds]      (default 10 rounds of 10 games)
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <thread>

#include "online/web_api_client.h"
#include "server_process.h"
#include "test_account.h"
#include "socket_players.h"

using namespace ruzaduvo;
using namespace ruzaduvo::online;

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  std::mt19937 pick(std::random_device{}());
  std::unique_ptr<testing::ServerProcess> server;
  for (int attempt = 0; attempt < 8 && !(server && server->Running()); ++attempt)
    server = std::make_unique<testing::ServerProcess>(
        RUZADUVO_SERVER,
        std::vector<std::string>{"--tour-ports", std::to_string(std::uniform_int_distribution<int>(20000, 60000)(pick)),
                                 "--flood-limit", "0"});
  if (!server || !server->Running()) {
    std::fprintf(stderr, "the server did not start\n");
    return 1;
  }
  WebApiClient c(AddressesAt(server->Base()));
  auto nick = [](int table, int seat) { return "P" + std::to_string(table) + "s" + std::to_string(seat); };
  for (int table = 1; table <= 10; ++table)
    for (int seat = 1; seat <= 2; ++seat) {
      const TMoxUser u = testing::TestAccount(nick(table, seat));
      if (c.RegisterAccount(u) != kRegistered) return 1;
    }
  TMoxTables tables;
  if (!c.ReadTables(kGameNumber, tables)) return 1;
  const int base = tables[1].Port - 1;

  std::map<std::string, int> expectedScore, expectedGames;
  long long deals = 0;
  double playSeconds = 0;
  for (int round = 0; round < rounds; ++round) {
    for (int table = 1; table <= 10; ++table)
      for (int seat = 1; seat <= 2; ++seat)
        if (c.WriteClient(kGameNumber, table, seat, kSeatTake,
                          {nick(table, seat), 0, 0, 0, "3", "Reno", 'M', "127.0.0.1"},
                          testing::TestAccount(nick(table, seat)).Pw) != kSeatDone) {
          std::fprintf(stderr, "table %d seat %d could not be taken\n", table, seat);
          return 1;
        }
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<testing::TableGameOnSockets>> games;
    for (int table = 1; table <= 10; ++table)
      games.push_back(std::make_unique<testing::TableGameOnSockets>(table, base + table));
    if (!testing::PlayAll(games)) {
      std::fprintf(stderr, "a game did not finish\n");
      return 1;
    }
    playSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& g : games) {
      const int diff = g->seat1.State().GameDiff;
      expectedScore[nick(g->table, 1)] += diff;
      expectedScore[nick(g->table, 2)] -= diff;
      ++expectedGames[nick(g->table, 1)];
      ++expectedGames[nick(g->table, 2)];
      deals += g->seat1.Deals();
    }
    games.clear();
    // The table is free once its result is stored; wait for all ten.
    for (int tries = 0; tries < 200; ++tries) {
      bool free = true;
      TMoxClient seat;
      for (int table = 1; table <= 10 && free; ++table)
        free = c.ReadClient(kGameNumber, table, 1, seat) && seat.Nick == "X";
      if (free) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  int mismatches = 0;
  for (const auto& [player, score] : expectedScore) {
    int stored = 0, rating = 0, kon = 0;
    if (!c.ReadTourRating(kGameNumber, player, stored, rating, kon) || stored != score ||
        kon != expectedGames[player]) {
      ++mismatches;
      std::fprintf(stderr, "%s: stored score %d games %d, played score %d games %d\n", player.c_str(), stored, kon,
                   score, expectedGames[player]);
    }
  }
  const int games = rounds * 10;
  std::printf(
      "%d games (%lld deals) on ten tables in %.2f s of play: %.1f games/s, %.0f deals/s; "
      "results stored once: %s\n",
      games, deals, playSeconds, games / playSeconds, deals / playSeconds, mismatches == 0 ? "yes" : "NO");
  return mismatches == 0 ? 0 : 1;
}
