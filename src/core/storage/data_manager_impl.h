#pragma once

#include <filesystem>
#include <memory>

#include "core/storage/data_manager.h"

namespace glimmora {

/// Keeps its entries in one JSON file in the game's data folder. A save replaces the file whole or not at
/// all. A file that cannot be understood, or is past `Files::kMaxStartBytes`, is set aside and reported, and
/// the store starts empty.
class DataManagerImpl : public IDataManager {
public:
    explicit DataManagerImpl(std::string fileName, const std::string& subFolder = {});
    ~DataManagerImpl() override;

    const std::filesystem::path& Path() const { return _path; }

    Event<const std::string&, const Json&>& OnDataSet() override { return _onDataSet; }
    bool HasData(const std::string& key) const override;
    const Json& GetData(const std::string& key) const override;
    void SetData(const std::string& key, const Json& data) override;
    void RemoveData(const std::string& key) override;
    void SaveData() override;
    void DeleteSave() override;

private:
    void Load();

    std::string _fileName;
    std::filesystem::path _path;
    std::unique_ptr<Json> _datas;
    Event<const std::string&, const Json&> _onDataSet;
};

}  // namespace glimmora
