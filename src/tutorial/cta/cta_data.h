#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/template.h"
#include "tutorial/cta/cta_target.h"
#include "tutorial/data/value_provider.h"
#include "tutorial/effects/effect_data.h"

namespace glimmora {

class ACtaPrefabView;
class ACtaTransformPrefab;

/// A pointer: what it looks like and how it moves. Its views share the movements, timers included.
struct PrefabData {
    Template<ACtaPrefabView&> Prefab;
    std::string prefabName;
    std::vector<std::shared_ptr<ACtaTransformPrefab>> transformProviders;

    std::string ToString() const;
};

/// One thing that a call to action draws at its targets.
class CtaExtraData {
public:
    virtual ~CtaExtraData() = default;
    /// For logs.
    virtual std::string ToString() const = 0;
};

/// Has its value from a provider, at first one with the defaults.
template <class T>
struct Provided {
    std::shared_ptr<const ValueProvider<T>> provider = std::make_shared<DefaultProvider<T>>();

    const T& Value() const { return provider->GetValue(); }
};

using CtaSingleMaskData = Provided<SingleMaskData>;
using BandCtaMaskData = Provided<BandMaskData>;
using CtaMaskData = std::variant<CtaSingleMaskData, BandCtaMaskData>;

struct CtaInvertedMaskData : CtaExtraData {
    CtaMaskData data;

    std::string ToString() const override;
};

struct CtaVignetteData : CtaExtraData, Provided<VignetteData> {
    std::string ToString() const override;
};

struct CtaPrefabData : CtaExtraData, Provided<PrefabData> {
    std::string ToString() const override;
};

/// A call to action: draws the player's eye to an element of the screen.
struct CtaData {
    std::shared_ptr<const ACtaTargetProvider> targetProvider;
    /// Hides it when the tutorial moves to another step.
    bool ClearOnNextStep = false;
    /// The step that added it.
    int StartStepIndex = 0;
    std::vector<std::shared_ptr<const CtaExtraData>> extraDatas;

    /// These throw `std::logic_error` without a provider.
    std::vector<CtaTarget*> GetTargets() const { return Provider().GetTargets(); }
    CtaTarget* GetTarget() const { return Provider().GetTarget(); }

    /// Null when the provider is of another kind.
    template <class T>
    const T* GetTargetProvider() const {
        return dynamic_cast<const T*>(targetProvider.get());
    }

    bool operator==(const CtaData& other) const { return targetProvider == other.targetProvider; }
    std::string ToString() const;

private:
    const ACtaTargetProvider& Provider() const;
};

using CtaList = std::vector<std::shared_ptr<CtaData>>;

}  // namespace glimmora
