/*
 * Builds a question with two answers, with an icon where other dialogs have their title.
 */
#include "scenes/dialogs/quit_dialog.h"

#include "scenes/kit/dialog.h"

namespace glimmora {

using namespace kit;

QuitDialogParts AddQuitDialog(SceneObject& canvas) {
    const DialogParts dialog =
        AddDialog(canvas, "Quit", {.size = {600, 530}, .color = kCoral, .closable = false});
    PopOnShow(dialog);
    // The icon is a sibling of the title, so it stays visible when the title's own object is
    // switched off below.
    AddPicture(*dialog.title.Object().Parent(), "Icon", Place::Centered({}, {84, 84}), Icon("exit"));
    dialog.title.Object().SetActive(false);

    // With centres at -136 and 136, two buttons 248 wide leave 24 units between them.
    const auto addAnswer = [&](std::string name, float x, Color color) {
        return AddButton(dialog.body, std::move(name), Place::At(Anchor::kBottom, {x, 96}, {248, 116}),
                         {.color = color, .textSize = 38});
    };
    QuitDialogParts parts{dialog.root.Add<Panel>(),
                          AddParagraph(dialog.body, "Question", Place::TopStrip(26, 186, 40), "", 38),
                          addAnswer("Cancel", -136, kSun), addAnswer("Confirm", 136, kSlate)};
    dialog.root.SetActive(false);
    return parts;
}

}  // namespace glimmora
