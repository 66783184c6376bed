#pragma once

#include "engine/base/ref.h"

namespace glimmora {

/// One type for the ad-revenue reporter of either network.
class NorvikMonetizationEvent : public Tracked {
public:
    virtual ~NorvikMonetizationEvent() = default;
};

}  // namespace glimmora
