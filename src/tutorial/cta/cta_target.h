#pragma once

#include <string>
#include <vector>

#include "tutorial/effects/target.h"

namespace glimmora {

struct IdNamePair {
    int id = 0;
    std::string name;
};

/// Names the values of an enumeration that the designers keep.
struct DynamicEnumSettings {
    std::vector<IdNamePair> enums;

    /// -1 for an id that is not there.
    int GetIndexFromValue(int id) const;
};

/// A value of such an enumeration.
struct DynamicEnum {
    int id = 0;

    bool operator==(const DynamicEnum&) const = default;
};

class ACtaTargetProvider;

/// Marks an element that a call to action may highlight, for as long as it is enabled.
class CtaTarget : public Component {
public:
    /// In the order they were enabled.
    static const std::vector<CtaTarget*>& AllTargets();

    /// When left empty, the one on the same object.
    Ref<Target> target;
    DynamicEnum Type;

    std::optional<ScreenRect> TryGetScreenRect() const;

    void MarkAsTargeted(const ACtaTargetProvider& provider);
    void MarkAsNoLongerTargeted() { _provider = nullptr; }
    /// Whether it is free, or held by that provider.
    bool CanBeTargetedBy(const ACtaTargetProvider& provider) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<const ACtaTargetProvider> _provider;
};

/// Picks among the live targets.
class ACtaTargetProvider : public Tracked {
public:
    virtual ~ACtaTargetProvider() = default;

    int maxTarget = 1;
    /// Passes over the targets that another provider holds.
    bool ignoreAlreadyTargetedTarget = true;

    /// Takes hold of the targets that it returns.
    std::vector<CtaTarget*> GetTargets() const;
    /// The first of them, or null.
    CtaTarget* GetTarget() const;
    virtual bool Filter(const CtaTarget& target) const;
    /// For logs.
    std::string ToString() const;

protected:
    ACtaTargetProvider() = default;
};

/// Picks the targets of one type.
class EnumCtaTargetProvider : public ACtaTargetProvider {
public:
    explicit EnumCtaTargetProvider(DynamicEnum type = {}) : value(type) {}

    DynamicEnum value;

    bool Filter(const CtaTarget& target) const override;
};

}  // namespace glimmora
