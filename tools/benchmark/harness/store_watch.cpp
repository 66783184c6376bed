#include "benchmark/harness/store_watch.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace glimmora {
namespace {

constexpr const char* kStore = "prefs.db";
constexpr const char* kStoreFiles[] = {"prefs.db", "prefs.db-wal", "prefs.db-shm"};

/// The journal's header: its magic number, which also says the byte order of its checksums, the format's
/// version and the page size, then the count of copies and the two salts.
constexpr std::size_t kHeaderBytes = 24;
constexpr std::size_t kCopiesOffset = 12;
constexpr unsigned char kMagic[] = {0x37, 0x7f, 0x06};

}  // namespace

std::uint64_t WrittenBytes() {
    std::ifstream io("/proc/self/io");
    for (std::string name; io >> name;) {
        std::uint64_t value = 0;
        if (!(io >> value)) break;
        if (name == "write_bytes:") return value;
    }
    throw std::runtime_error("The kernel does not say what this process has written.");
}

StoreWatch::StoreWatch(std::filesystem::path gameFolder) : _folder(std::move(gameFolder)) {
    Look();
}

std::uint64_t StoreWatch::FilesBytes(const std::filesystem::path& gameFolder) {
    std::uint64_t total = 0;
    for (const char* name : kStoreFiles) {
        std::error_code missing;
        const std::uintmax_t bytes = std::filesystem::file_size(gameFolder / name, missing);
        if (!missing) total += bytes;
    }
    return total;
}

void StoreWatch::Look() {
    _largestBytes = std::max(_largestBytes, FilesBytes(_folder));
    const std::optional<Header> header = ReadHeader();
    if (!header) return;
    if (_lastHeader && *header != *_lastHeader) ++_journalCopies;
    _lastHeader = header;
}

/// Empty while there is no journal, or no whole header of one: it may have been cut short to be begun again.
std::optional<StoreWatch::Header> StoreWatch::ReadHeader() const {
    std::ifstream journal(_folder / (std::string(kStore) + "-wal"), std::ios::binary);
    std::array<char, kHeaderBytes> bytes{};
    if (!journal.read(bytes.data(), bytes.size())) return std::nullopt;
    if (!std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin(),
                    [](unsigned char magic, char byte) { return magic == static_cast<unsigned char>(byte); }))
        return std::nullopt;
    Header header{};
    std::copy(bytes.begin() + kCopiesOffset, bytes.end(), header.begin());
    return header;
}

}  // namespace glimmora
