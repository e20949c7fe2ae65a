// Passwords are kept as salted slow hashes (argon2id through libsodium).
#pragma once

#include <QString>

namespace ruzaduvo::server {

// The hash text to store; empty when hashing failed (out of memory).
QString HashPassword(const QString& password);
bool PasswordMatches(const QString& hash, const QString& password);

}  // namespace ruzaduvo::server
