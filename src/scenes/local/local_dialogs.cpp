#include "scenes/local/local_dialogs.h"

#include "clients/local/local_screens.h"
#include "engine/input/input.h"
#include "engine/scene/pause.h"
#include "engine/scene/template.h"
#include "scenes/kit/dialog.h"

// They belong to the services and not to the game, so like a real client's they are not in its text tables.

namespace glimmora {
namespace {

using namespace kit;

struct Notice {
    std::string name;
    std::string title;
    Color color;
    std::string text;
};

/// Over whichever scene is open, and the next one if that changes meanwhile.
DialogParts Open(const Notice& notice) {
    SceneObject& canvas = AddCanvas(notice.name, kSystemDialogOrder);
    canvas.KeepAcrossLoads();
    DialogParts dialog =
        AddDialog(canvas, "Dialog",
                  {.size = {600, 620}, .color = notice.color, .title = notice.title, .closable = false});
    dialog.root.Add<InputCapture>();
    PopOnShow(dialog);
    AddParagraph(dialog.body, "Text", Place::TopStrip(28, 270, 40), notice.text, kBodyText);
    return dialog;
}

Button& AddAnswer(const DialogParts& dialog, const std::string& text, float x, Color color,
                  std::function<void()> answer) {
    const Place place = Place::At(Anchor::kBottom, {x, 96}, {248, 116});
    Button& button =
        AddButton(dialog.body, text, place, {.color = color, .text = text, .textSize = 38}).button;
    button.clicked.Subscribe(button, [&canvas = *dialog.root.Parent(), answer = std::move(answer)] {
        canvas.Destroy();
        answer();
    });
    return button;
}

/// A routine runs after the game's own frame step, so the key that closes the dialog does nothing else.
Routine ClickOnBackKey(Ref<Button> button) {
    // During a pause an ad is in front and the key is its own, also the press that closes it.
    bool wasPaused = false;
    while (!Input::Raw().back || wasPaused || Pause::IsActive()) {
        wasPaused = Pause::IsActive();
        co_await NextFrame();
    }
    button->clicked.Raise();
}

void ShowConsentForm(const std::function<void(bool)>& onAnswer) {
    const BuildScope scope;
    const DialogParts dialog = Open({"ConsentForm", "Ads and privacy", kTeal,
                                     "May the game ask for ads? This is a local form in place of the ad "
                                     "network's own. Your answer stays on this computer."});
    AddAnswer(dialog, "Decline", -136, kSlate, [onAnswer] { onAnswer(false); });
    AddAnswer(dialog, "Agree", 136, kSun, [onAnswer] { onAnswer(true); });
}

void ShowStoreReview(const std::function<void()>& onClosed) {
    const BuildScope scope;
    const DialogParts dialog = Open({"StoreReview", "Thank you!", kViolet,
                                     "On a phone, the store would now ask for your rating. This is a local "
                                     "sheet in its place, and nothing is sent."});
    Button& close = AddAnswer(dialog, "Close", 0, kSun, onClosed);
    close.StartRoutine(ClickOnBackKey(close));
}

}  // namespace

void InstallLocalDialogs() {
    LocalScreens::showConsentForm = ShowConsentForm;
    LocalScreens::showStoreReview = ShowStoreReview;
}

}  // namespace glimmora
