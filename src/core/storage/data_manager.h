#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/parse_json.h"

namespace glimmora {

/// A saved map from keys to JSON values. Reading a key that `HasData` rejects throws, unless a default is
/// given; so does a value that cannot be converted, and a failure of the file system.
class IDataManager {
public:
    virtual ~IDataManager() = default;

    /// Raised after every `SetData`, with the key and the value.
    virtual Event<const std::string&, const Json&>& OnDataSet() = 0;

    /// Whether the key is stored with a value other than null.
    virtual bool HasData(const std::string& key) const = 0;
    virtual const Json& GetData(const std::string& key) const = 0;
    /// These two change the map and do not save it.
    virtual void SetData(const std::string& key, const Json& data) = 0;
    virtual void RemoveData(const std::string& key) = 0;

    virtual void SaveData() = 0;
    /// The entries in memory stay.
    virtual void DeleteSave() = 0;

    /// For any type that the JSON library can read; the caller includes its header.
    template <class T, class Value = Json>
    T GetDataOfType(const std::string& key) const {
        const Value& data = GetData(key);
        return data.is_string() ? Value(ParseJson(GetString(key))).template get<T>() : data.template get<T>();
    }

    /// Numbers, booleans and texts convert into one another. A real becomes the nearest integer.
    int GetInt(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    std::string GetString(const std::string& key) const;

    int GetInt(const std::string& key, int fallback) const { return HasData(key) ? GetInt(key) : fallback; }
    bool GetBool(const std::string& key, bool fallback) const {
        return HasData(key) ? GetBool(key) : fallback;
    }
    float GetFloat(const std::string& key, float fallback) const {
        return HasData(key) ? GetFloat(key) : fallback;
    }
    std::string GetString(const std::string& key, const std::string& fallback) const {
        return HasData(key) ? GetString(key) : fallback;
    }

    /// Each sets the value and saves.
    void SetInt(const std::string& key, int value);
    void SetBool(const std::string& key, bool value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

private:
    void SetAndSave(const std::string& key, const Json& data);
};

}  // namespace glimmora
