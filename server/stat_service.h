// The statistics service: world counters per game number.
#pragma once

#include "database.h"
#include "service.h"

namespace ruzaduvo::server {

class StatService final : public FormService {
 public:
  explicit StatService(Database& db) : db_(db) {}
  QString Answer(FormRequest& request, const RequestContext& context) override;
  bool OnlyReads(const FormRequest& request) const override {
    return !request.Has("stat1") && !request.Has("stat3") && !request.Has("R1");
  }

 private:
  QString ReadStats(FormRequest& r);
  // Adds the increments to the named columns of the game number's row.
  QString Add(int gid, const QStringList& columns, const QVariantList& increments, const QString& lastLike = {});

  Database& db_;
};

}  // namespace ruzaduvo::server
