/*
 * Holds the entries in one JSON object in memory and reads the file just once, on construction.
 * Changes stay in memory until `SaveData` writes the whole object out. The object exists before
 * loading starts and is replaced only by content that passed every check, so a failed load leaves
 * it empty but usable.
 */
#include "core/storage/data_manager_impl.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/storage/precondition.h"
#include "engine/base/log.h"
#include "engine/base/parse_json.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"

namespace glimmora {
namespace {

// Appended to the whole name, so `a.b` becomes `a.b.data`. With another value, existing saves
// would not be found.
constexpr const char* kExtension = ".data";

}  // namespace

// `_path` is built from the member because the parameter has been moved from by then, so
// `_fileName` must stay declared first.
DataManagerImpl::DataManagerImpl(std::string fileName, const std::string& subFolder)
    : _fileName(std::move(fileName)),
      _path(Host::DataFolder() / subFolder / (_fileName + kExtension)),
      _datas(std::make_unique<Json>(Json::object())) {
    Files::RemoveDraft(_path);
    // A link to nothing, or a loop, is there too: it is set aside, where `exists` would pass over the one and
    // throw at the other.
    if (std::error_code unknown; std::filesystem::exists(std::filesystem::symlink_status(_path, unknown))) {
        Load();
    } else if (Files::MakeFolder(_path.parent_path())) {
        Log::Info("Directory created at {}", _path.parent_path().string());
    }
}

DataManagerImpl::~DataManagerImpl() = default;

void DataManagerImpl::Load() {
    try {
        if (const char* kind = Files::NotAFile(_path))
            throw std::runtime_error(fmt::format("it is {}", kind));
        Json content = ParseJson(Files::Read(_path, Files::kMaxStartBytes).value_or(""));
        if (!content.is_object()) throw std::runtime_error("it holds no JSON object");
        *_datas = std::move(content);
        Log::Info("File loaded at {}", _path.string());
    } catch (const std::exception& error) {
        // The file is set aside while this call's arguments are evaluated, so dropping the log
        // line would also leave the file in place.
        Log::Error("{} cannot be read, and was set aside as {}: {}", _path.string(),
                   Files::SetAside(_path).filename().string(), Log::EscapeMessage(error.what()));
    }
}

bool DataManagerImpl::HasData(const std::string& key) const {
    const auto entry = _datas->find(key);
    // A null in a loaded file counts as a missing key.
    return entry != _datas->end() && !entry->is_null();
}

const Json& DataManagerImpl::GetData(const std::string& key) const {
    // The reference points into the map, so use it before the next change to the store.
    if (HasData(key)) return _datas->at(key);
    throw std::runtime_error(fmt::format(
        "The {}DataManager does not contains this key. Use HasData() method before calling GetData()",
        _fileName));
}

void DataManagerImpl::SetData(const std::string& key, const Json& data) {
    // A copy, since `data` may be another entry, which moves when the map grows.
    const Json value = Precondition::CheckNotNull(data);
    (*_datas)[key] = value;
    // Handlers run before any save, and get the local copy, which stays valid even if they change
    // the map.
    _onDataSet.Raise(key, value);
}

void DataManagerImpl::RemoveData(const std::string& key) {
    // A key that holds null can be removed, although `HasData` denies it.
    if (_datas->erase(key) == 0) {
        throw std::runtime_error(fmt::format("The {}DataManager does not contains this key", _fileName));
    }
}

void DataManagerImpl::SaveData() {
    // Text that is not valid UTF-8 makes `dump` throw before the file is touched.
    Files::Replace(_path, _datas->dump());
    Log::Info("File saved at {}", _path.string());
}

void DataManagerImpl::DeleteSave() {
    // A missing file gives false, while other failures throw. A later save writes the file again.
    if (std::filesystem::remove(_path)) {
        Log::Info("File deleted at {}", _path.string());
    } else {
        Log::Info("No save file to delete");
    }
}

}  // namespace glimmora
