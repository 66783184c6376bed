/*
 * Writes steps and their actions as text for the logs, and looks up a tutorial by name.
 */
#include "tutorial/flow/tutorial_settings.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/base/type_name.h"

namespace glimmora {

std::string TutorialAction::ToString() const {
    // The object's dynamic type is used, so a derived action is logged under its own type without
    // an override.
    return TypeName(typeid(*this));
}

std::string TutorialActionHolder::ToString() const {
    return fmt::format("{} ({}) => {}", name, Strings::BoolText(enabled), action ? action->ToString() : "");
}

std::string TutorialStep::ToString() const {
    std::string text = "<color=#5790CD> " + debugSummary + "</color> ";
    if (!actions || actions->empty()) return text;
    text += "Actions :\n";
    for (const TutorialActionHolder& holder : *actions) text += holder.ToString() + "\n";
    return text;
}

std::shared_ptr<const TutorialSequence> TutorialSettings::GetTutorial(std::string_view name) const {
    // When two entries share a name, the first one is found.
    for (const TutorialNamePair& pair : tutorials) {
        if (pair.Name == name) return pair.Sequence;
    }
    throw std::out_of_range(fmt::format("No Tutorial found with name {}", name));
}

}  // namespace glimmora
