/*
 * Looks a theme's pictures up by category and logs each name asked for; of two themes with one
 * category, the first is returned.
 */
#include "meta/themes/themes_settings.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace glimmora {

ThemeData ThemesSettings::GetTheme(const std::string& name) const {
    Log::Info("{}", name);
    const auto found = std::ranges::find(themes, name, &ThemeData::category);
    return Strings::IsBlank(name) || found == themes.end() ? ThemeData{} : *found;
}

}  // namespace glimmora
