#pragma once

#include "engine/scene/component.h"

namespace glimmora {

/// The lasting object on which the connectivity probes run. The watch stops when it is destroyed.
class CoroutineRunner : public Component {
public:
    /// Makes it when there is none.
    static CoroutineRunner& Instance();

private:
    void OnDestroy() override;
};

}  // namespace glimmora
