#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace glimmora {

/// What this process has written to the disk so far, by the kernel's count: the store's journal and the
/// copies of it into the store included.
std::uint64_t WrittenBytes();

/// The store's files in the game's folder, looked at after every frame: how large they grow together, and
/// how often the journal was copied into the store and begun again. SQLite writes a new header at the head of
/// the journal only when it begins it anew, which it does only once every page in it has been copied: each
/// new header is one copy.
class StoreWatch {
public:
    explicit StoreWatch(std::filesystem::path gameFolder);

    /// The store, its journal and the journal's index, now.
    static std::uint64_t FilesBytes(const std::filesystem::path& gameFolder);

    void Look();
    std::uint64_t LargestBytes() const { return _largestBytes; }
    int JournalCopies() const { return _journalCopies; }

private:
    /// The journal's sequence number of copies and its two salts.
    using Header = std::array<unsigned char, 12>;

    std::optional<Header> ReadHeader() const;

    std::filesystem::path _folder;
    std::uint64_t _largestBytes = 0;
    int _journalCopies = 0;
    std::optional<Header> _lastHeader;
};

}  // namespace glimmora
