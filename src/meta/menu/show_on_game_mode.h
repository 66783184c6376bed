#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"
#include "puzzle/state/static_data.h"

namespace glimmora {

/// Shows its object only in the listed game modes.
class ShowOnGameMode : public Component {
public:
    std::vector<Mode> modes;

    void Render() { Object().SetActive(std::ranges::find(modes, StaticData::mode) != modes.end()); }

protected:
    void OnStart() override { Render(); }
};

}  // namespace glimmora
