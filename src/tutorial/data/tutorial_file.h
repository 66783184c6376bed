#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/template.h"
#include "tutorial/cta/cta_target.h"
#include "tutorial/flow/tutorial_settings.h"

namespace glimmora {

class ACtaPrefabView;
class AGuidanceView;

/// What the scenes offer to the tutorial files, by name.
struct TutorialCatalogue {
    DynamicEnumSettings targets;
    std::map<std::string, Template<ACtaPrefabView&>> pointers;
    std::map<std::string, Template<AGuidanceView&>> guidances;
};

/// Reads a settings resource with the sequences and shared settings that it refers to; docs/tutorial.md has
/// the format. Throws `ResourceError`, naming the file and the path to the field, for anything that is
/// missing, unknown or of the wrong type.
std::shared_ptr<TutorialSettings> ReadTutorialSettings(const std::string& path,
                                                       const TutorialCatalogue& catalogue);

}  // namespace glimmora
