// Engine players on plain loopback sockets, many tables at once in one
// poll loop: for the end-to-end test and the ten-table benchmark.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tour_bot.h"

namespace ruzaduvo::testing {

// A connection to 127.0.0.1:port, or -1.
int ConnectLoopback(int port);

struct TableGameOnSockets {
  int table = 0;
  TourBot seat1, seat2;
  int fd1 = -1, fd2 = -1;
  TableGameOnSockets(int table, int port);
  ~TableGameOnSockets();
  bool Finished() const { return seat1.Finished() && seat2.Finished(); }
};

// Plays every game until both seats of each have finished; false when the
// server falls silent for `silenceMs` or a connection fails first.
bool PlayAll(std::vector<std::unique_ptr<TableGameOnSockets>>& games, int silenceMs = 10000);

}  // namespace ruzaduvo::testing
