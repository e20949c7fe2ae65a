// The records service: tables of results by game number, the chat rows
// (game number 100) among them.
#pragma once

#include "database.h"
#include "service.h"

namespace ruzaduvo::server {

class RecordsService final : public FormService {
 public:
  explicit RecordsService(Database& db) : db_(db) {}
  QString Answer(FormRequest& request, const RequestContext& context) override;

 private:
  QString ReadRecords(FormRequest& r);
  QString CountRecords(FormRequest& r);
  QString ReadAround(FormRequest& r);
  QString WriteRecord(FormRequest& r);
  QString Rows(int gid, qint64 firstPlace);

  Database& db_;
};

}  // namespace ruzaduvo::server
