// The records service: tables of results by game number, the chat rows
// (game number 100) among them.
#pragma once

#include <QHash>
#include <memory>

#include "database.h"
#include "service.h"
#include "store_change_watch.h"

namespace ruzaduvo::server {

class RecordsService final : public FormService {
 public:
  explicit RecordsService(Database& db);
  QString Answer(FormRequest& request, const RequestContext& context) override;
  bool OnlyReads(const FormRequest& request) const override { return !request.Has("score") || request.Has("rgid"); }

 private:
  QString ReadRecords(FormRequest& r);
  QString CountRecords(FormRequest& r);
  QString ReadAround(FormRequest& r);
  QString WriteRecord(FormRequest& r);
  QString Rows(int gid, qint64 firstPlace);
  // The top ten of a game number, kept until a write of that number or of
  // another connection to the store.
  QString Top(int gid);
  bool StoreUnchangedByOthers();

  Database& db_;
  // Only where this process is the store's one writer: other processes on
  // PostgreSQL would leave the kept answers behind.
  bool cacheTops_;
  QHash<int, QString> tops_;
  qint64 dataVersion_ = -1;
  // Spares most reads the question to SQLite while nobody commits.
  std::unique_ptr<StoreChangeWatch> watch_;
};

}  // namespace ruzaduvo::server
