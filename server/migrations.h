// The versioned schema. Each migration runs once, in order, inside its own
// transaction, and is recorded in schema_version.
#pragma once

#include <QString>

namespace ruzaduvo::server {

class Database;

// Brings the schema to the newest version; false with a reason on failure.
bool Migrate(Database& db, QString* error);

// The newest schema version this server knows.
int NewestSchemaVersion();

}  // namespace ruzaduvo::server
