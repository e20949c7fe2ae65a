#include "password_hash.h"

#include <sodium.h>

namespace ruzaduvo::server {

namespace {

bool SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// Interactive passes over 16 MiB: a login costs a few tens of milliseconds
// on the one service thread, not a tenth of a second.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemLimit = 16u * 1024u * 1024u;

}  // namespace

QString HashPassword(const QString& password) {
  if (!SodiumReady()) return {};
  const QByteArray bytes = password.toUtf8();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()), kOpsLimit, kMemLimit) !=
      0)
    return {};
  return QString::fromLatin1(out);
}

bool PasswordMatches(const QString& hash, const QString& password) {
  if (!SodiumReady() || hash.isEmpty()) return false;
  const QByteArray h = hash.toLatin1();
  const QByteArray bytes = password.toUtf8();
  return crypto_pwhash_str_verify(h.constData(), bytes.constData(), static_cast<unsigned long long>(bytes.size())) == 0;
}

}  // namespace ruzaduvo::server
