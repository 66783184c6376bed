#pragma once

#include <map>

#include "tutorial/cta/prefab_view.h"
#include "tutorial/cta/show_ctas.h"
#include "tutorial/effects/band_mask.h"
#include "tutorial/effects/vignette.h"

namespace glimmora {

/// Remembers the shader effects of each call to action, and who draws them.
class CtaEffects {
public:
    /// Adds an effect with that data at each target.
    template <class Drawer, class Data>
    void Show(const CtaData& cta, Drawer& drawer, const Data& data) {
        for (const CtaTarget* target : cta.GetTargets()) {
            const int id = drawer.AddEffect(target->target->targetRectProvider, data);
            if (id != kNoEffect) _ctaToIds.emplace(&cta, Effect{drawer, &drawer, id});
        }
    }
    void Remove(const CtaData& cta);

private:
    struct Effect {
        Owner owner;
        EffectDrawer* drawer;
        int id;
    };

    std::multimap<const CtaData*, Effect> _ctaToIds;
};

/// Cuts a hole, or a band, at each target.
class ShowCtaMask : public ShowCtaExtra<CtaInvertedMaskData> {
public:
    Ref<MultipleInvertedMaskController> controller;
    Ref<MultipleInvertedMaskBandDrawer> multipleInvertedMaskBandDrawer;

    void RemoveCta(const CtaData& mainData) override { _effects.Remove(mainData); }

protected:
    void StartCta(const CtaData& mainData, const CtaInvertedMaskData& extra) override;

private:
    template <class Drawer, class Data>
    void Show(const CtaData& mainData, const Ref<Drawer>& drawer, const Data& data);

    CtaEffects _effects;
};

/// Lays a vignette around each target.
class ShowCtaVignette : public ShowCtaExtra<CtaVignetteData> {
public:
    Ref<MultipleVignetteController> controller;

    void RemoveCta(const CtaData& mainData) override { _effects.Remove(mainData); }

protected:
    void StartCta(const CtaData& mainData, const CtaVignetteData& extra) override;

private:
    CtaEffects _effects;
};

/// Puts a pointer on each target that is on the screen.
class ShowCtaPrefab : public ShowCtaExtra<CtaPrefabData> {
public:
    Ref<SceneObject> container;

    void RemoveCta(const CtaData& mainData) override;

protected:
    void StartCta(const CtaData& mainData, const CtaPrefabData& extra) override;

private:
    std::multimap<const CtaData*, Ref<ACtaPrefabView>> _views;
};

}  // namespace glimmora
