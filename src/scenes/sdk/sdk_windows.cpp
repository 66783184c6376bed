/*
 * Builds the SDK's windows out of the dialog kit. AddWindowContent prepares a window's object and
 * ties the visibility of one child to the window's status; AddNoConnectionWindow puts its dialog
 * in that child and then gives the window its card and retry button.
 */
#include "scenes/sdk/sdk_windows.h"

#include "engine/input/input.h"
#include "scenes/kit/dialog.h"
#include "sdk/connectivity/airplane_mode_window.h"

namespace glimmora {
namespace {

using namespace kit;

constexpr const char* kTable = "Connection";

ButtonAnimated& AddRetryButton(SceneObject& body) {
    SceneObject& face =
        AddCard(body, "Retry", Place::At(Anchor::kBottom, {0, 100}, {400, 120}), 34, kSun).Object();
    // The button goes on the parent of the card's face, not on the face itself.
    auto& button = face.Parent()->Add<ButtonAnimated>();
    button.useGrayScaleMaterial = false;
    button.buttonTxtTittle = AddText(face, "Label", Place::Fill(Insets::Symmetric(24, 6)), "", kButtonText);
    Localize(*button.buttonTxtTittle, {kTable, "retry"});
    return button;
}

}  // namespace

SceneObject& AddWindowContent(WindowImpl& window) {
    window.Object().Add<CanvasGroup>();
    SceneObject& content = window.Object().AddChild("Window");
    content.Add<TouchBlocker>();
    content.Add<InputCapture>();
    // Hidden by hand at first, because the handler below runs only when the status changes.
    content.SetActive(false);
    window.OnVisibilityStatusChanged.Subscribe(content, [&content](const IWindow& changed) {
        // Every status other than Closed keeps the content active, and with it the blocking of
        // input.
        content.SetActive(changed.VisibilityStatus() != WindowVisibilityStatus::Closed);
    });
    return content;
}

void AddNoConnectionWindow() {
    auto& window = AddCanvas("NoConnection", kSystemDialogOrder).Add<AirplaneModeWindow>();
    // Not closable, so retry is the only button added to it.
    const DialogParts dialog = AddDialog(AddWindowContent(window), "Dialog",
                                         {.size = {600, 700}, .color = kCoral, .closable = false});
    Localize(dialog.title, {kTable, "title"});

    SceneObject& disc =
        AddPanel(dialog.body, "Disc", Place::At(Anchor::kTop, {0, -116}, {168, 168}), kMist, kRound).Object();
    AddPicture(disc, "Icon", Place::Centered({}, {116, 116}), Icon("no_connection"), kCoral);
    Localize(AddParagraph(dialog.body, "Text", Place::TopStrip(214, 170, 40), "", kBodyText),
             {kTable, "text"});

    window.parentTransform = dialog.card;
    window.retryButton = AddRetryButton(dialog.body);
}

}  // namespace glimmora
