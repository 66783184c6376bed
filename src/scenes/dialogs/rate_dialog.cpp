#include "scenes/dialogs/rate_dialog.h"

#include <fmt/core.h>

#include "meta/audio/audio_manager.h"
#include "scenes/kit/dialog.h"

namespace glimmora {

using kit::Place;

void AddRatingStars(SceneObject& parent, const RectTransform& place, RateManager& prompt) {
    constexpr int kStars = 5;
    SceneObject& row = parent.AddChild("Stars", place);
    const float side = row.Extent().x / kStars;
    prompt.emptySprite = kit::Picture("star_empty");
    prompt.fullSprite = kit::Picture("star_gold");
    for (int stars = 1; stars <= kStars; ++stars) {
        const Place slot =
            Place::Pinned(Anchor::kLeft, {side * static_cast<float>(stars - 1), 0}, Vec2(side));
        const kit::PlainButtonParts star = kit::AddPlainButton(row, fmt::format("Star{}", stars), slot);
        prompt.starImgs.emplace_back(
            kit::AddPicture(star.content, "Picture", Place::Fill(Insets::All(4)), prompt.emptySprite));
        star.button.clicked.Subscribe(prompt, [&prompt, stars] {
            PlaySound(Sounds::Button);
            prompt.PressStar(stars);
        });
    }
}

RateManager& AddRateDialog(SceneObject& parent) {
    const kit::DialogParts dialog =
        kit::AddDialog(parent, "RatePrompt", {.size = {600, 490}, .color = kit::kViolet});
    dialog.root.SetActive(false);
    auto& prompt = dialog.root.Add<RateManager>();
    prompt.backdrop = dialog.shade;
    prompt.panel = dialog.card;
    prompt.question = dialog.title;
    AddRatingStars(dialog.body, Place::TopStrip(40, 110, 36), prompt);

    // Holds the button's place until a star is pressed.
    kit::AddPicture(dialog.body, "Heart", Place::At(Anchor::kBottom, {0, 100}, {88, 88}), kit::Icon("heart"),
                    kit::kPink);
    const kit::ButtonParts rate = kit::AddButton(dialog.body, "Rate", Place::BottomStrip(40, 120, 110), {});
    prompt.rateBtn = rate.Object();
    prompt.rateLabel = rate.label;
    rate.button.clicked.Subscribe(prompt, &RateManager::Rate);
    dialog.close->clicked.Subscribe(prompt, &RateManager::CloseRateContainer);
    return prompt;
}

}  // namespace glimmora
