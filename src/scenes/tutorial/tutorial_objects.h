#pragma once

#include <memory>

namespace glimmora {

struct TutorialSettings;

/// Makes what lasts of the tutorial from the launch scene on: its manager, and below it the canvas that shows
/// the highlights and messages.
void AddTutorialManager();

/// The tutorials of the standard layout and of the new one. When a file is refused, the reason is logged and
/// the result is empty, and the launch goes on without a tutorial.
std::shared_ptr<const TutorialSettings> StandardTutorialSettings();
std::shared_ptr<const TutorialSettings> NewLayoutTutorialSettings();

}  // namespace glimmora
