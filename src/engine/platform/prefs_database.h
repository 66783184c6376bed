#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/prefs.h"

struct sqlite3;

namespace glimmora {

/// A value for a report: its text, cut short when it is long.
std::string ShownValue(const Prefs::Value& value);

/// The SQLite file behind the preferences. Every failure is an `Error`.
class PrefsDatabase {
public:
    using Values = std::map<std::string, Prefs::Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    enum class Access { ReadWrite, ReadOnly };

    struct Error : std::runtime_error {
        Error(const std::string& message, bool isDamaged) : std::runtime_error(message), damaged(isDamaged) {}

        /// The content is at fault, rather than the disk or the permissions.
        bool damaged;
        /// Another process holds the store, so that a later attempt may work.
        bool locked = false;
        /// From a store of another shape: the rows that read well, to go on with.
        Values readable;
        /// And why the others could not be read.
        std::vector<std::string> unreadable;
    };

    /// Checks the whole file. With write access it is made when missing. A lock that another process holds
    /// is waited for a few seconds, or not at all without `waitForLock`.
    PrefsDatabase(const std::filesystem::path& file, Access access, bool waitForLock = true);
    PrefsDatabase(PrefsDatabase&&) noexcept;
    PrefsDatabase& operator=(PrefsDatabase&&) noexcept;
    ~PrefsDatabase();

    Values Load();
    /// In one transaction, stores each of the `changed` keys, or removes it when `values` lacks it.
    void Save(const Values& values, const Keys& changed);

    /// Renames the file together with the companions that SQLite keeps beside it, and returns the new name.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

private:
    class Statement;
    class Checkpoints;
    struct WithoutJournal {};

    PrefsDatabase(const std::filesystem::path& file, WithoutJournal);

    void Execute(const char* sql);
    void CheckContent(const std::filesystem::path& file);
    void CheckIntegrity();
    void CheckShape();
    void CheckWritable(const std::filesystem::path& file);
    void Upgrade();
    void ReadWhatCanBe(Error& error);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    /// Stopped before the connection closes.
    std::unique_ptr<Checkpoints> _checkpoints;
};

}  // namespace glimmora
