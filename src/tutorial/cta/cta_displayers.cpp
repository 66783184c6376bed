/*
 * Turns the extras of a call to action into masks, vignettes and pointer views, and takes them
 * away again. What was drawn is stored under the address of the `CtaData`, so removal must be
 * given the same object, not an equal copy.
 */
#include "tutorial/cta/cta_displayers.h"

#include "engine/base/type_name.h"

namespace glimmora {

void CtaEffects::Remove(const CtaData& cta) {
    // One call to action may own several effects, one per target; `extract` hands them over singly
    // until its node comes back empty.
    while (const auto entry = _ctaToIds.extract(&cta)) {
        const Effect& effect = entry.mapped();
        // The owner is checked first because the raw `drawer` pointer would dangle once the drawer
        // is destroyed.
        if (effect.owner.IsAlive()) effect.drawer->RemoveEffect(effect.id);
    }
}

template <class Drawer, class Data>
void ShowCtaMask::Show(const CtaData& mainData, const Ref<Drawer>& drawer, const Data& data) {
    if (!drawer) throw std::logic_error("No controller found for type " + TypeName(typeid(Data)));
    // The alpha goes to `controller` for bands too, although another drawer adds their effects.
    controller->SetGlobalSettings(data.alpha);
    _effects.Show(mainData, *drawer, data);
}

void ShowCtaMask::StartCta(const CtaData& mainData, const CtaInvertedMaskData& extra) {
    if (const auto* band = std::get_if<BandCtaMaskData>(&extra.data)) {
        Show(mainData, multipleInvertedMaskBandDrawer, band->Value());
    } else {
        Show(mainData, controller, std::get<CtaSingleMaskData>(extra.data).Value());
    }
}

void ShowCtaVignette::StartCta(const CtaData& mainData, const CtaVignetteData& extra) {
    const VignetteData& data = extra.Value();
    controller->SetGlobalSettings(data.alpha, data.smoothness);
    _effects.Show(mainData, *controller, data);
}

void ShowCtaPrefab::StartCta(const CtaData& mainData, const CtaPrefabData& extra) {
    for (CtaTarget* target : mainData.GetTargets()) {
        // A view without a rectangle would close itself on its first frame.
        if (!target->TryGetScreenRect()) continue;
        if (!extra.Value().Prefab) throw std::logic_error("A pointer has no template.");
        ACtaPrefabView& view = Instantiate(extra.Value().Prefab, *container);
        view.SetData(extra);
        view.SetTarget(*target);
        view.Open();
        _views.emplace(&mainData, view);
    }
}

void ShowCtaPrefab::RemoveCta(const CtaData& mainData) {
    while (const auto entry = _views.extract(&mainData)) {
        // One whose target left the screen has closed by itself.
        if (entry.mapped()) entry.mapped()->Close();
    }
}

}  // namespace glimmora
