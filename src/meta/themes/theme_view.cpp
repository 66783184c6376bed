/*
 * Copies a theme's data and state into those pieces that the tile has, and keeps both, so that a
 * click handler can read them back from the tile.
 */
#include "meta/themes/theme_view.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "puzzle/words/language.h"

namespace glimmora {

void ThemeView::SetData(const ThemeData& data) {
    _data = data;
    for (const auto& label : nameLabels) label->text = Language::GetTheme(data.category);
    if (lockedIcon && data.disabled) lockedIcon->sprite = data.disabled;
    if (availableIcon && data.enabled) availableIcon->sprite = data.enabled;
}

void ThemeView::SetState(const ThemeState& state) {
    _state = state;
    if (lockedContent) lockedContent->SetActive(state.locked);
    if (availableContent) availableContent->SetActive(!state.locked);
    // Testing for completion first caps the bar at 1 and keeps a max of 0 out of the division: 0
    // of 0 counts as completed, and 3 of 10 gives 0.3.
    if (fill) fill->fillAmount = state.completed() ? 1 : static_cast<float>(state.progress) / state.max;
    if (progressionLabel) progressionLabel->text = fmt::format("{}/{}", state.progress, state.max);
    if (costLabel) costLabel->text = std::to_string(state.Price());
}

}  // namespace glimmora
