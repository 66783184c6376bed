/*
 * Builds the log texts of a call to action and its extras, and guards access to its provider.
 * `CtaData::ToString` calls the virtual `ToString` of each extra, which prefixes its own type name
 * through `Describe`.
 */
#include "tutorial/cta/cta_data.h"

#include <fmt/core.h>

#include "engine/base/type_name.h"

namespace glimmora {
namespace {

// `CtaExtraData` is polymorphic, so `typeid` yields the derived type although the parameter is a
// base reference.
std::string Describe(const CtaExtraData& extra, const std::string& value) {
    return fmt::format("{} - Value : {}", TypeName(typeid(extra)), value);
}

}  // namespace

std::string PrefabData::ToString() const {
    return fmt::format("{} - Prefab : {}", TypeName(typeid(*this)), prefabName);
}

std::string CtaInvertedMaskData::ToString() const {
    return Describe(*this, std::visit([](const auto& mask) { return TypeName(typeid(mask.Value())); }, data));
}

std::string CtaVignetteData::ToString() const {
    return Describe(*this, TypeName(typeid(VignetteData)));
}

std::string CtaPrefabData::ToString() const {
    return Describe(*this, Value().ToString());
}

std::string CtaData::ToString() const {
    // A missing provider is tolerated here, unlike in `Provider`, so a half-filled call to action
    // can still be logged.
    std::string text =
        fmt::format("Target : {} | Extra Data : \n", targetProvider ? targetProvider->ToString() : "");
    for (const auto& extra : extraDatas) text += extra->ToString() + " \n";
    return text;
}

const ACtaTargetProvider& CtaData::Provider() const {
    if (!targetProvider) throw std::logic_error("A call to action has no target provider.");
    return *targetProvider;
}

}  // namespace glimmora
