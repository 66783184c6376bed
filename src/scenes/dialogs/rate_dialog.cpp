/*
 * Builds a row of five stars with a rate button and connects them to a RateManager. AddRateDialog
 * makes the dialog and the button, then leaves the stars, the placeholder and the click handlers
 * to AddRatingPrompt. Each star passes its own number, from 1 to 5, to PressStar.
 */
#include "scenes/dialogs/rate_dialog.h"

#include <fmt/core.h>

#include "meta/audio/audio_manager.h"
#include "scenes/kit/dialog.h"

namespace glimmora {

using kit::Place;

void AddRatingPrompt(SceneObject& body, RateManager& prompt, Button& close, Button& rate) {
    constexpr int kStars = 5;
    // Measured from the body, which must therefore have its size by now. A body 600 wide gives
    // stars of 105 and a row of 525, raised by about 40.
    const float side = body.Extent().x * 0.175f;
    SceneObject& row =
        body.AddChild("Stars", Place::Pinned(Anchor::kTop, {0, -side * 0.38f}, {side * kStars, side}));
    prompt.emptySprite = kit::Picture("star_empty");
    prompt.fullSprite = kit::Picture("star_gold");
    for (int stars = 1; stars <= kStars; ++stars) {
        const Place slot =
            Place::Pinned(Anchor::kLeft, {side * static_cast<float>(stars - 1), 0}, Vec2(side));
        const kit::PlainButtonParts star = kit::AddPlainButton(row, fmt::format("Star{}", stars), slot);
        // Pictures are appended in the order of the stars, so star 3 is the third entry.
        prompt.starImgs.emplace_back(
            kit::AddPicture(star.content, "Picture", Place::Fill(Insets::All(4)), prompt.emptySprite));
        star.button.clicked.Subscribe(prompt, [&prompt, stars] {
            PlaySound(Sounds::Button);
            prompt.PressStar(stars);
        });
    }

    // Under the button, to hold its place until a star is pressed.
    const Place heart = Place::Centered({}, Vec2(side * 0.8f));
    // Copies the button's rectangle, so the button must already be placed, and must be a child of
    // the same body for the two to coincide.
    SceneObject& placeholder = body.AddChild("Placeholder", rate.Rect());
    kit::AddPicture(placeholder, "Heart", heart, kit::Icon("heart"), kit::kPink);
    placeholder.SetSiblingIndex(0);

    prompt.rateBtn = rate.Object();
    rate.clicked.Subscribe(prompt, &RateManager::Rate);
    close.clicked.Subscribe(prompt, &RateManager::CloseRateContainer);
}

RateManager& AddRateDialog(SceneObject& parent) {
    const kit::DialogParts dialog =
        kit::AddDialog(parent, "RatePrompt", {.size = {600, 490}, .color = kit::kViolet});
    dialog.root.SetActive(false);
    auto& prompt = dialog.root.Add<RateManager>();
    prompt.backdrop = dialog.shade;
    prompt.panel = dialog.card;
    // In some languages the question needs two lines.
    dialog.title.wrap = true;
    prompt.question = dialog.title;
    const kit::ButtonParts rate = kit::AddButton(dialog.body, "Rate", Place::BottomStrip(40, 120, 110), {});
    prompt.rateLabel = rate.label;
    AddRatingPrompt(dialog.body, prompt, *dialog.close, rate.button);
    return prompt;
}

}  // namespace glimmora
