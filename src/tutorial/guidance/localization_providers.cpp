/*
 * Turns a raw string into the text shown, by collecting a key and a value from each provider and
 * then replacing the keys one after another. Nothing is cached, so each call reads the values
 * afresh.
 */
#include "tutorial/guidance/localization_providers.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "tutorial/words/word_tutorial_model.h"

namespace glimmora {

DynamicValue LocalizationColorProvider::GetValue() const {
    const Color value = color ? color->GetValue() : Color{1, 0, 1, 1};
    // Clamping keeps a channel to two hex digits: 0.2 gives 51, written 33, and 1.5 gives 255,
    // written FF.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return {key, fmt::format("#{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b))};
}

DynamicValue WordLocalizationDynamicValueProvider::GetValue() const {
    return {key, WordTutorialModel::TargetedWord().word};
}

std::string ALocalizationProvider::GetLocalizedString() const {
    std::string text = GetRawString();
    // Works on the result of the previous replacement, so a later key that occurs inside an
    // earlier value is replaced too.
    for (const auto& [key, value] : GetDynamicValues()) text = Strings::ReplaceAll(text, key, value);
    return text;
}

std::vector<DynamicValue> ALocalizationProvider::GetDynamicValues() const {
    std::vector<DynamicValue> values;
    for (const auto& provider : dynamicValueProvider) {
        auto [key, value] = provider->GetValue();
        if (std::ranges::find(values, key, &DynamicValue::first) == values.end()) {
            values.emplace_back(std::move(key), std::move(value));
        } else {
            Log::Error("Dynamic value: {} was not added because it shares the same key : {}", value, key);
        }
    }
    return values;
}

}  // namespace glimmora
