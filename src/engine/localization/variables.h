#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace glimmora {

/// A value that localized texts can show through the placeholder "{group.name}".
class Variable {
public:
    virtual ~Variable() = default;
    virtual std::string Text() const = 0;

protected:
    static void AnnounceChange();
};

template <class T>
class TypedVariable final : public Variable {
public:
    explicit TypedVariable(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    /// The texts on the screen follow.
    void SetValue(T value) {
        if (value == _value) return;
        _value = std::move(value);
        AnnounceChange();
    }

    std::string Text() const override {
        if constexpr (std::is_same_v<T, std::string>) {
            return _value;
        } else {
            return std::to_string(_value);
        }
    }

private:
    T _value;
};

using IntVariable = TypedVariable<int>;
using StringVariable = TypedVariable<std::string>;

/// Variables by name. The designers declare them, with their first values, in string_variables.json.
class VariableGroup {
public:
    /// Null when there is none. Groups and their variables last for the whole run.
    static VariableGroup* Named(std::string_view name);

    /// Null when there is none of that name and type.
    template <class T = Variable>
    T* Find(std::string_view name) const {
        const auto found = _variables.find(name);
        return found == _variables.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

private:
    using Groups = std::map<std::string, VariableGroup, std::less<>>;
    static Groups Load();

    std::map<std::string, std::unique_ptr<Variable>, std::less<>> _variables;
};

}  // namespace glimmora
