/*
 * Creates the tutorial's lasting objects and loads its settings. AddTutorialManager builds one
 * canvas under the manager, with the highlights first and the messages after them, so that
 * messages lie on top. The settings functions both go through LoadSettings, which offers the file
 * reader a catalogue of target names and view factories and differs only by path and look.
 */
#include "scenes/tutorial/tutorial_objects.h"

#include "engine/base/log.h"
#include "engine/platform/resources.h"
#include "engine/scene/scenes.h"
#include "scenes/kit/basics.h"
#include "scenes/new_layout/flat_kit.h"
#include "scenes/tutorial/board_targets.h"
#include "scenes/tutorial/tutorial_views.h"
#include "tutorial/cta/cta_displayers.h"
#include "tutorial/data/tutorial_file.h"
#include "tutorial/flow/tutorial_manager.h"
#include "tutorial/guidance/show_guidances.h"

namespace glimmora {
namespace {

/// Bluer than the shade of a dialog, under which the pale grid would turn grey.
constexpr Color kNight = Color::Hex(0x070F4A);
constexpr float kShadeFadeTime = 0.5f;

// Fully transparent at first; whatever uses the shade has to raise its alpha.
Image& AddShade(SceneObject& parent, std::string name) {
    return kit::AddPanel(parent, std::move(name), kit::Place::Fill(), kNight.WithAlpha(0));
}

// Controller must have a `background` to take the shade. Each call makes its own Material, so the
// effects share no shader state.
template <class Controller>
Controller& AddEffect(SceneObject& parent, std::string name, std::string shader) {
    Image& shade = AddShade(parent, std::move(name));
    shade.material = std::make_shared<Material>(std::move(shader));
    auto& controller = shade.Object().Add<Controller>();
    controller.background = shade;
    return controller;
}

void AddHighlights(SceneObject& canvas) {
    SceneObject& root = canvas.AddChild("Highlights");

    auto& mask = AddEffect<MultipleInvertedMaskController>(root, "Mask", "Shaders/inverted_mask.frag");
    // Its holes grow from nothing, so without a fade the screen would jump between light and dark.
    mask.fadeTime = kShadeFadeTime;
    auto& bands = mask.Object().Add<MultipleInvertedMaskBandDrawer>();
    bands.brain = mask;
    auto& masks = root.Add<ShowCtaMask>();
    masks.controller = mask;
    masks.multipleInvertedMaskBandDrawer = bands;

    root.Add<ShowCtaVignette>().controller =
        AddEffect<MultipleVignetteController>(root, "Vignette", "Shaders/vignette.frag");
    // Added after both shades, so that the pointers are drawn over the darkened screen.
    root.Add<ShowCtaPrefab>().container = root.AddChild("Pointers");
    root.Add<ShowCtas>();
}

void AddMessages(SceneObject& canvas) {
    SceneObject& root = canvas.AddChild("Messages");
    auto& guidances = root.Add<ShowGuidances>();
    guidances.modal = AddShade(root, "Modal");
    // The shade itself is the button, so a tap anywhere on it counts. The container comes after it
    // and lies above.
    guidances.modalButton = guidances.modal->Object().Add<Button>();
    guidances.container = kit::AddSafeArea(root);
}

std::shared_ptr<const TutorialSettings> LoadSettings(const std::string& path, const TutorialLook& look) {
    // Binds a look to a view factory. The look is copied, because the factories go into the
    // catalogue and may be called after the caller's temporary is gone. The `auto&` return type
    // passes on the reference to the new view; plain `auto` would try to copy it.
    const auto withLook = [look](auto add) {
        return [=](SceneObject & parent) -> auto& {
            return add(parent, look);
        };
    };
    // These keys are the names that a tutorial file can use, so renaming one means changing the
    // files too.
    const TutorialCatalogue catalogue{
        .targets = BoardTargetNames(),
        .pointers = {{"DraggingHand", withLook(AddDraggingHand)}, {"TappingHand", withLook(AddTappingHand)}},
        .guidances = {{"Card", withLook(AddGuidanceCard)}},
    };
    try {
        return ReadTutorialSettings(path, catalogue);
    } catch (const ResourceError& error) {
        Log::Error("The tutorial is left out. {}", Log::EscapeMessage(error.what()));
        return nullptr;
    }
}

}  // namespace

void AddTutorialManager() {
    SceneObject& root = Scenes::Create("TutorialManager");
    root.Add<TutorialManager>();
    // One order above the click blocker of a board, which uses kTutorialOrder - 1.
    SceneObject& canvas = kit::AddCanvas("TutorialCanvas", kit::kTutorialOrder);
    canvas.SetParent(root);
    AddHighlights(canvas);
    AddMessages(canvas);
}

std::shared_ptr<const TutorialSettings> StandardTutorialSettings() {
    return LoadSettings("Tutorial/standard.json", {});
}

std::shared_ptr<const TutorialSettings> NewLayoutTutorialSettings() {
    // Sizes are written in standard units, so at a ratio of 1.5 a card of 720 would become 1080
    // wide.
    return LoadSettings("Tutorial/new_layout.json",
                        {.scale = flat::kCanvasHeight / kit::kCanvasHeight, .flat = true});
}

}  // namespace glimmora
