#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/json.h"

namespace glimmora {

/// Fills plain records from a JSON object, without the weight of the JSON library's header. A member that is
/// missing or null leaves its field as it is; one of the wrong kind throws an error that names it.
class JsonRecord {
public:
    /// Both throw unless they are given an object.
    explicit JsonRecord(const Json& object);
    static JsonRecord Parse(std::string_view text);

    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    void Read(std::string_view key, bool& field) const;
    /// A fraction is dropped.
    void Read(std::string_view key, int& field) const;
    void Read(std::string_view key, float& field) const;
    void Read(std::string_view key, double& field) const;
    void Read(std::string_view key, std::string& field) const;
    /// From `[r, g, b, a]`.
    void Read(std::string_view key, Color& field) const;
    /// From a member's name.
    template <NamedEnum Enum>
    void Read(std::string_view key, Enum& field) const {
        if (Has(key)) field = ToEnum<Enum>(key, Get<std::string>(key));
    }
    void Read(std::string_view key, std::vector<std::string>& field) const;
    template <NamedEnum Enum>
    void Read(std::string_view key, std::vector<Enum>& field) const {
        if (!Has(key)) return;
        field.clear();
        for (const auto& name : Get<std::vector<std::string>>(key)) field.push_back(ToEnum<Enum>(key, name));
    }

    template <class T>
    T Get(std::string_view key, T fallback = {}) const {
        Read(key, fallback);
        return fallback;
    }

    /// Throws when the member is missing. Returns this record, to read it from.
    const JsonRecord& Needing(std::string_view key) const;
    /// Throws an error of the form: "path.key" `problem`.
    [[noreturn]] void Refuse(std::string_view key, std::string_view problem) const;
    /// Throws for a member that nothing has asked this record or its copies for, such as a misspelt one.
    void RefuseUnread() const;

    /// A member that is an object; an empty one when it is missing.
    JsonRecord Child(std::string_view key) const;
    /// A member that is an array of objects; none when it is missing.
    std::vector<JsonRecord> List(std::string_view key) const;

    const Json& Raw() const { return *_object; }

private:
    JsonRecord(std::shared_ptr<const Json> object, std::string path);

    template <NamedEnum Enum>
    Enum ToEnum(std::string_view key, const std::string& name) const {
        try {
            return ParseEnum<Enum>(name);
        } catch (const std::invalid_argument& error) {
            Refuse(key, std::string("is wrong: ") + error.what());
        }
    }

    const Json* Find(std::string_view key) const;
    std::string PathOf(std::string_view key) const;
    void Require(bool holds, std::string_view key, std::string_view kind) const;

    std::shared_ptr<const Json> _object;
    /// From the document's root, for error messages.
    std::string _path;
    /// The members asked for, present or not.
    std::shared_ptr<std::set<std::string, std::less<>>> _asked =
        std::make_shared<std::set<std::string, std::less<>>>();
};

}  // namespace glimmora
