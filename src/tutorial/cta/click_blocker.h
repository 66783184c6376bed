#pragma once

#include <memory>
#include <vector>

#include "core/injection/injectable_behaviour.h"
#include "engine/ui/pointer.h"
#include "tutorial/cta/cta_target.h"

namespace glimmora {

using TargetProviders = std::vector<std::shared_ptr<const ACtaTargetProvider>>;

/// Whether the tutorial wants touches stopped, and where it lets them through all the same.
namespace UIBlockerModel {

bool IsBlocking();
const TargetProviders& IgnoredTargets();
void Block(TargetProviders ignoredTargets);
void Unblock();

}  // namespace UIBlockerModel

/// While a tutorial blocks, takes the touches in its rectangle but for those on an ignored target.
class SetActiveBlockClick : public InjectableBehaviour<PointerHandler> {
public:
    bool AcceptsPoint(Vec2 position) const override;
};

}  // namespace glimmora
