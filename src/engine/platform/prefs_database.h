#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/platform/prefs.h"
#include "engine/platform/prefs_journal.h"
#include "engine/platform/prefs_parts.h"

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
        /// SQLite's extended result code, where SQLite gave one.
        int code = 0;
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
    /// In one transaction, stores each of the `changed` keys, or removes it when `values` lacks it. Only the
    /// parts of a long text that changed are written. False, with nothing written, while the journal may not
    /// take a save without waiting, which only saves quicker than any play meet: the next frame saves. A
    /// save for which the disk has no room gives back the journal's before it throws.
    bool Save(const Values& values, const Keys& changed);
    /// Makes what the saves so far committed reach the disk for good, off the frame.
    void Sync();
    /// Whether the room of the journal, asked for by a save that found none, has been given back since.
    bool TakeRoomGivenBack();

    /// Until the journal's work has ended, with the room of the journal given back where the disk had none,
    /// after which no save is put off: for the last save of a run.
    void Settle();
    /// For tests: until the journal's thread has done what it was asked.
    void WaitForJournal();

    /// Renames the file together with the companions that SQLite keeps beside it, and returns the new name.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

private:
    /// A long text as the store holds it.
    struct Long {
        std::string text;
        std::vector<PrefsParts::Part> parts;
    };

    void Open(const std::string& address, bool exclusive, bool waitForLock);
    void OpenReadWrite(const std::filesystem::path& file, bool waitForLock);
    void OpenReadOnly(const std::filesystem::path& file);
    void Carry();
    void SaveLong(const std::string& key, const std::string& text, std::map<std::string, Long>& done);

    void Write(const Values& values, const Keys& changed);
    void Mark(const std::vector<std::string>& keys);
    void GiveBackRoomNow();

    PrefsConnection _connection;
    /// Stopped before the connection closes. Null where SQLite copies the journal within the commits.
    std::unique_ptr<PrefsJournal> _journal;
    /// False in a store of an earlier form that could not be carried over, which keeps every value whole.
    bool _inParts = false;
    /// Since a save found no room on the disk, until one works.
    bool _noRoom = false;
    std::map<std::string, Long, std::less<>> _longs;
    /// A copy of the store made to read it, removed with the connection.
    std::filesystem::path _privateCopy;
};

}  // namespace glimmora
