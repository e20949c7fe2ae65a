// The account service: accounts with hashed passwords, their per-game
// counters, personal information and balance of Moxs.
#pragma once

#include "database.h"
#include "service.h"

namespace ruzaduvo::server {

class AccountService final : public FormService {
 public:
  explicit AccountService(Database& db) : db_(db) {}
  QString Answer(FormRequest& request, const RequestContext& context) override;
  bool OnlyReads(const FormRequest& request) const override;

  // The nick as registered when the password is right; nothing otherwise.
  std::optional<QString> Authenticate(const QString& nick, const QString& password);
  bool Exists(const QString& nick);

 private:
  QString Register(FormRequest& r);
  QString ReadAccount(FormRequest& r);
  QString ClubSize();
  QString RatingPlace(FormRequest& r);
  QString TopTen();
  QString MoxBalance(FormRequest& r);
  QString CreditMox(FormRequest& r);
  QString ReadInfo(FormRequest& r);
  QString WriteInfo(FormRequest& r);
  QString ReadCounters(FormRequest& r);
  QString WriteCounters(FormRequest& r);
  std::optional<QString> AuthenticatedKey(FormRequest& r);

  Database& db_;
};

}  // namespace ruzaduvo::server
