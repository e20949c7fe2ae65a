// The tournament service: the ten tables and their seats, the server state,
// the players' tournament standings, top ten and places.
#pragma once

#include <functional>

#include "account_service.h"
#include "service.h"
#include "tour_store.h"

namespace ruzaduvo::server {

struct TourSettings {
  bool open = true;  // "Y" in the server information
  QString message = "Welcome_to_the_Ruzaduvo_tournament!";
  QString gameServerAddress = "127.0.0.1";
  int basePort = 8460;  // table k at basePort + k; 0 when no game server runs
};

class TourService final : public FormService {
 public:
  TourService(Database& db, AccountService& accounts, std::function<TourSettings()> settings)
      : db_(db), store_(db), accounts_(accounts), settings_(std::move(settings)) {}
  QString Answer(FormRequest& request, const RequestContext& context) override;

 private:
  QString ReadTables();
  QString ServerInfo();
  QString WriteClient(FormRequest& r, int seat);
  QString ReadClient(FormRequest& r, int seat);
  QString Rating(FormRequest& r);
  QString TopTen(char kind);
  QString Place(FormRequest& r, char kind);
  QString SeatFields(int table, int seat);

  Database& db_;
  TourStore store_;
  AccountService& accounts_;
  std::function<TourSettings()> settings_;
};

}  // namespace ruzaduvo::server
