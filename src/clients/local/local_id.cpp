/*
 * Makes one random id for each purpose and gives the same one from then on.
 */
#include "clients/local/local_id.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/platform/prefs.h"

namespace glimmora {

std::string LocalId(std::string_view purpose) {
    constexpr std::size_t kDigits = 32;
    const std::string key = fmt::format("local.{}", purpose);
    std::string id = Prefs::GetString(key);
    // An empty preference counts as none, so clearing the store brings a new id.
    if (id.empty()) {
        while (id.size() < kDigits) id += fmt::format("{:04x}", Random::Int(0, 0x10000));
        Prefs::SetString(key, id);
    }
    return id;
}

}  // namespace glimmora
