/*
 * Keeps a single overlay object for the program. The first Show builds it, and while it lives,
 * later calls just switch it on and off.
 */
#include "sdk/version_overlay.h"

#include <limits>

#include <fmt/core.h>

#include "engine/platform/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace glimmora::VersionOverlay {
namespace {

/// In pixels from the bottom left.
constexpr Vec2 kCorner{150, 10};
constexpr Vec2 kSize{200, 30};
constexpr float kFontSize = 30;
constexpr Color kColor{0.688f, 0.688f, 0.688f, 0.8f};

Ref<SceneObject> overlay;

}  // namespace

void Show(std::string_view sdkVersion) {
    // The text stays as the building call made it; a different sdkVersion has no effect here.
    if (overlay) return overlay->SetActive(true);
    overlay = Scenes::Create("VersionOverlay");
    overlay->KeepAcrossLoads();
    overlay->Add<Canvas>(std::numeric_limits<int>::max());
    overlay->Add<CanvasGroup>().blocksTouches = false;

    // App 1.4.0 with SDK 2.1.0 reads "version_1.4.0_2.1.0_" followed by the platform.
    const std::string text = fmt::format("version_{}_{}_{}", Host::Version(), sdkVersion, Host::Platform());
    SceneObject& line =
        overlay->AddChild("Version", RectTransform::Pinned(Anchor::kBottomLeft, kCorner, kSize));
    line.Add<Label>(text, kFontSize, kColor).align = Anchor::kLeft;
}

void Hide() {
    if (overlay) overlay->SetActive(false);
}

}  // namespace glimmora::VersionOverlay
