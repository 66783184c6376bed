#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/localization/string_tables.h"
#include "tutorial/data/value_provider.h"

namespace glimmora {

/// A placeholder, and what a text shows in its place.
using DynamicValue = std::pair<std::string, std::string>;

class LocalizationDynamicValueProvider {
public:
    virtual ~LocalizationDynamicValueProvider() = default;
    virtual DynamicValue GetValue() const = 0;
};

/// A colour as "#RRGGBB", for markup; magenta when it has none.
class LocalizationColorProvider : public LocalizationDynamicValueProvider {
public:
    std::string key = "{[COLOR]}";
    std::shared_ptr<const ValueProvider<Color>> color;

    DynamicValue GetValue() const override;
};

/// The targeted word.
class WordLocalizationDynamicValueProvider : public LocalizationDynamicValueProvider {
public:
    std::string key = "{[WORD]}";

    DynamicValue GetValue() const override;
};

/// A text in the player's language, with its placeholders filled in.
class ALocalizationProvider {
public:
    virtual ~ALocalizationProvider() = default;

    std::vector<std::shared_ptr<const LocalizationDynamicValueProvider>> dynamicValueProvider;

    std::string GetLocalizedString() const;
    /// Of two values with one key, the second is reported and left out.
    std::vector<DynamicValue> GetDynamicValues() const;

protected:
    virtual std::string GetRawString() const = 0;
};

class StringTableLocalizationProvider : public ALocalizationProvider {
public:
    LocalizedString key;

protected:
    std::string GetRawString() const override { return key.Text(); }
};

}  // namespace glimmora
