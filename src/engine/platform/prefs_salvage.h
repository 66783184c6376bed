#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/prefs_database.h"

struct sqlite3;

/// What the store does with a file that is not whole or not of its shape: it says what is wrong, and reads
/// every row that SQLite still reads, so that the player goes on in a fresh store.
namespace glimmora::PrefsSalvage {

/// Throws unless the store is whole and of the store's shape. The `Error` carries the rows that read.
void CheckContent(sqlite3* connection, const std::filesystem::path& file);
/// Throws where the header forbids writing, which SQLite only finds at the first save.
void CheckWritable(sqlite3* connection, const std::filesystem::path& file);
/// The rows of the table and the texts of the parts, each read on its own, so that one that does not read
/// costs only itself. Each key that does not read is named in `error.unreadable`.
void ReadWhatCanBe(sqlite3* connection, PrefsDatabase::Error& error);

/// Why a long text whose row marks it, but whose parts are not there, is not carried.
std::string PartsMissing(std::string_view key);

/// Whether the companion of `file` with that suffix holds changes not yet in it.
bool HasJournal(std::filesystem::path file, std::string_view suffix);

/// A folder of its own in the temporary ones, with a copy of `file` and of those of its companions that are
/// there. Its path, or an empty one when the copy failed.
std::filesystem::path PrivateCopy(const std::filesystem::path& file,
                                  std::initializer_list<const char*> companions);
void RemovePrivateCopy(const std::filesystem::path& copy);

}  // namespace glimmora::PrefsSalvage
