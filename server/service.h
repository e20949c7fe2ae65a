// One of the four form services. It knows each request by its marker field
// and answers with the plain text the client reads.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include "form_request.h"

namespace ruzaduvo::server {

struct RequestContext {
  QHostAddress remote;
};

class FormService {
 public:
  virtual ~FormService() = default;
  // The answer text (before conversion to Windows-1251); empty for a request
  // that the service does not know.
  virtual QString Answer(FormRequest& request, const RequestContext& context) = 0;
  // True when the request only reads: it is answered at once from what is
  // committed, outside the batch that groups the writes.
  virtual bool OnlyReads(const FormRequest& request) const {
    (void)request;
    return false;
  }
};

// The answers every service shares.
inline const QString kOk = QStringLiteral("ok");
inline const QString kRefused = QStringLiteral("no");
inline const QString kBadData = QStringLiteral("bad");

}  // namespace ruzaduvo::server
