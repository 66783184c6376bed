#pragma once

#include "engine/localization/string_tables.h"
#include "engine/scene/component.h"

namespace glimmora {

/// Keeps the `Label` of its object showing an entry of the string tables, as the locale and variables change.
class LocalizedLabel : public Component {
public:
    explicit LocalizedLabel(LocalizedString entry) : _entry(std::move(entry)) {}

    const LocalizedString& Entry() const { return _entry; }
    void SetEntry(LocalizedString entry);

protected:
    void OnCreate() override;

private:
    void Show();

    LocalizedString _entry;
};

}  // namespace glimmora
