#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace glimmora {

/// The half of `PolymorphicJsonConverter` that is the same for every base type.
class JsonDiscriminator {
public:
    /// The JSON member that names the subclass.
    const std::string PropertyName;

protected:
    explicit JsonDiscriminator(std::string propertyName) : PropertyName(std::move(propertyName)) {}

    static bool IsNull(const Json& json);
    /// The place among `claims` of the one that `object` names. Throws when there is none, or when two
    /// claims are equal.
    std::size_t Choose(const std::vector<Json>& claims, const Json& object) const;
};

/// Reads a JSON object as the registered subclass of `Base` that one of its members names. It only reads.
/// A source that makes one includes <nlohmann/json.hpp>.
template <class Base>
class PolymorphicJsonConverter : public JsonDiscriminator {
public:
    /// `property` gives the value that a subclass claims: a text, a number or an enumerator.
    template <class Value>
    PolymorphicJsonConverter(std::string propertyName, Value (Base::*property)() const)
        : JsonDiscriminator(std::move(propertyName)), _property(property) {}

    template <class T>
    static constexpr bool CanConvert() {
        return std::derived_from<T, Base>;
    }

    /// `Derived` needs a default constructor and a `from_json`.
    template <std::derived_from<Base> Derived>
    PolymorphicJsonConverter& Register() {
        _claims.push_back(_property(Derived()));
        _readers.emplace_back([](const auto& json) {
            auto object = std::make_unique<Derived>();
            json.get_to(*object);
            return object;
        });
        return *this;
    }

    /// Null for a JSON null. Throws for an unknown value, and when two subclasses claim the same one.
    std::unique_ptr<Base> Read(const Json& json) const {
        return IsNull(json) ? nullptr : _readers[Choose(_claims, json)](json);
    }

private:
    std::function<Json(const Base&)> _property;
    std::vector<Json> _claims;
    std::vector<std::function<std::unique_ptr<Base>(const Json&)>> _readers;
};

}  // namespace glimmora
