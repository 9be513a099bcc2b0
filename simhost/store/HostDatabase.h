// The host's database file, opened as the simulated host keeps it: read and written, made
// owner-only when missing, with write-ahead logging, synchronous NORMAL (a crash may lose the
// last change, never the file) and foreign keys, and a busy timeout long enough for another
// process to finish a populate of many thousand shares.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/linux/SqliteDatabase.h"

namespace simhost {

// Opens (creating when missing) the database file. Throws win32::SqliteError.
std::unique_ptr<win32::SqliteDatabase> OpenHostDatabase(const std::filesystem::path& file);

}  // namespace simhost
