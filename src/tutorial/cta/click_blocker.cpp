/*
 * Keeps one global block with its list of exempt targets, and decides from them which touches the
 * blocker takes. A new `Block` replaces the earlier list instead of adding to it.
 */
#include "tutorial/cta/click_blocker.h"

#include "engine/base/log.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {
namespace {

bool blocking = false;
TargetProviders ignored;

}  // namespace

bool UIBlockerModel::IsBlocking() {
    return blocking;
}

const TargetProviders& UIBlockerModel::IgnoredTargets() {
    return ignored;
}

void UIBlockerModel::Block(TargetProviders ignoredTargets) {
    ignored = std::move(ignoredTargets);
    blocking = true;
}

void UIBlockerModel::Unblock() {
    blocking = false;
    ignored.clear();
    Log::Info("unblock");
}

bool SetActiveBlockClick::AcceptsPoint(Vec2 position) const {
    if (!TutorialModel::IsInTutorial() || !UIBlockerModel::IsBlocking()) return false;
    for (const auto& provider : UIBlockerModel::IgnoredTargets()) {
        if (!provider) continue;
        // Asking a provider for its targets also marks them as held by it, so this hit test can
        // change who holds a target.
        for (const CtaTarget* target : provider->GetTargets()) {
            const std::optional<ScreenRect> rect = target->TryGetScreenRect();
            // A target without a rectangle exempts no point.
            if (rect && rect->Contains(position)) return false;
        }
    }
    return true;
}

}  // namespace glimmora
