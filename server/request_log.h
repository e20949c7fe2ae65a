// The log on standard error: one line per request with its time. Lines are
// buffered and written out every fifth of a second (and at exit), so the log
// costs the requests no system call each.
#pragma once

#include <QString>

class QObject;

namespace ruzaduvo::server {

// "2026-12-12T18:04:16.886Z" for now.
QString LogTime();

// Switches standard error to full buffering, flushed by a timer owned by `owner`.
void StartBufferedLog(QObject* owner);

}  // namespace ruzaduvo::server
