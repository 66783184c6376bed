/*
 * Writes the entry's current text into the label of the same object: at creation, after each new
 * entry, and whenever the string tables announce a change.
 */
#include "engine/localization/localized_label.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace glimmora {

void LocalizedLabel::SetEntry(LocalizedString entry) {
    _entry = std::move(entry);
    Show();
}

void LocalizedLabel::OnCreate() {
    StringTables::Changed().Subscribe(*this, &LocalizedLabel::Show);
    Show();
}

void LocalizedLabel::Show() {
    if (auto* label = Object().Get<Label>()) label->text = _entry.Text();
}

}  // namespace glimmora
