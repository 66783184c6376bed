/*
 * Loads the declared variables once, at the first look-up of a group, and passes a variable's
 * change on to the string tables' event. Nothing adds or removes groups after loading, so the
 * pointers handed out stay good for the run.
 */
#include "engine/localization/variables.h"

#include <nlohmann/json.hpp>

#include "engine/localization/string_tables.h"
#include "engine/platform/resources.h"

namespace glimmora {
namespace {

constexpr const char* kDeclarations = "string_variables.json";

std::unique_ptr<Variable> Declare(const std::string& name, const Json& value) {
    // A number written as 3.0 is a floating-point one to the parser, so it ends in the throw
    // below.
    if (value.is_number_integer()) return std::make_unique<IntVariable>(value.get<int>());
    if (value.is_string()) return std::make_unique<StringVariable>(value.get<std::string>());
    throw ResourceError(std::string(kDeclarations) + ": " + name + " is neither an integer nor a text.");
}

}  // namespace

void Variable::AnnounceChange() {
    StringTables::Changed().Raise();
}

VariableGroup* VariableGroup::Named(std::string_view name) {
    // If loading throws, the static stays uninitialised and the next call loads again.
    static Groups groups = Load();
    const auto found = groups.find(name);
    return found == groups.end() ? nullptr : &found->second;
}

VariableGroup::Groups VariableGroup::Load() {
    Groups groups;
    const Json declarations = Resources::ReadJson(kDeclarations);
    for (const auto& [group, variables] : declarations.items()) {
        for (const auto& [name, value] : variables.items())
            groups[group]._variables[name] = Declare(name, value);
    }
    return groups;
}

}  // namespace glimmora
