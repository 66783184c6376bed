/*
 * Keeps a global list of enabled targets and lets providers pick from it. A provider walks the
 * list in order, filters it and marks what it accepts as its own. That mark makes other providers
 * pass the target over, unless they ignore marks, until it is released.
 */
#include "tutorial/cta/cta_target.h"

#include <algorithm>

#include "engine/base/type_name.h"

namespace glimmora {
namespace {

std::vector<CtaTarget*> allTargets;

}  // namespace

int DynamicEnumSettings::GetIndexFromValue(int id) const {
    const auto found = std::ranges::find(enums, id, &IdNamePair::id);
    return found == enums.end() ? -1 : static_cast<int>(found - enums.begin());
}

const std::vector<CtaTarget*>& CtaTarget::AllTargets() {
    return allTargets;
}

std::optional<ScreenRect> CtaTarget::TryGetScreenRect() const {
    return target ? target->TryGetScreenRect() : std::nullopt;
}

void CtaTarget::MarkAsTargeted(const ACtaTargetProvider& provider) {
    _provider = provider;
}

bool CtaTarget::CanBeTargetedBy(const ACtaTargetProvider& provider) const {
    // The holder itself is accepted, so a provider that asks again can get the target it already
    // has.
    return !_provider || _provider == &provider;
}

void CtaTarget::OnEnable() {
    if (!target) target = Object().Get<Target>();
    allTargets.push_back(this);
}

void CtaTarget::OnDisable() {
    std::erase(allTargets, this);
}

std::vector<CtaTarget*> ACtaTargetProvider::GetTargets() const {
    std::vector<CtaTarget*> accepted;
    for (CtaTarget* target : CtaTarget::AllTargets()) {
        // Tested before the filter, so surplus targets are not marked. With `maxTarget` 1 and
        // three matches, the one enabled first is taken; with 0, none is.
        if (std::ssize(accepted) >= maxTarget) break;
        if (!Filter(*target)) continue;
        target->MarkAsTargeted(*this);
        accepted.push_back(target);
    }
    return accepted;
}

CtaTarget* ACtaTargetProvider::GetTarget() const {
    const std::vector<CtaTarget*> targets = GetTargets();
    return targets.empty() ? nullptr : targets.front();
}

bool ACtaTargetProvider::Filter(const CtaTarget& target) const {
    return !ignoreAlreadyTargetedTarget || target.CanBeTargetedBy(*this);
}

std::string ACtaTargetProvider::ToString() const {
    return TypeName(typeid(*this));
}

bool EnumCtaTargetProvider::Filter(const CtaTarget& target) const {
    // The base filter must be included, or targets held by others would be taken as well.
    return ACtaTargetProvider::Filter(target) && target.Type == value;
}

}  // namespace glimmora
