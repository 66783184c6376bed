/*
 * Edits the text of the one field that holds the focus, which all fields share. A tap takes the
 * focus, typed characters are then read each frame, and enter, a touch elsewhere or disabling
 * gives it up and raises `editEnded`.
 */
#include "engine/ui/controls/text_field.h"

#include <utility>

#include "engine/input/input.h"

namespace glimmora {
namespace {

Ref<TextField> focused;

// Removes UTF-8 continuation bytes up to and including the lead byte, so a two-byte letter takes
// two rounds.
void EraseLastCharacter(std::string& text) {
    while (!text.empty()) {
        const bool continuation = (text.back() & 0xC0) == 0x80;
        text.pop_back();
        if (!continuation) return;
    }
}

}  // namespace

TextField* TextField::Focused() {
    return focused.Get();
}

void TextField::SetText(std::string text) {
    _text = std::move(text);
    Show();
}

void TextField::ShowNotice(const std::string& markup) const {
    label->rich = true;
    label->text = markup;
}

void TextField::OnTap() {
    if (!GroupsAllowInteraction()) return;
    // A second tap keeps the text and types on at its end.
    _allSelected = focused != this;
    // Must come before the focus moves, since `EndEdit` ignores a field without it.
    if (focused && _allSelected) focused->EndEdit();
    focused = this;
    Show();
}

void TextField::EndEdit() {
    if (focused != this) return;
    focused = nullptr;
    Show();
    // A copy, so a listener may call `SetText` without changing what the others receive.
    editEnded.Raise(std::string(_text));
}

void TextField::OnFrame() {
    if (focused != this) return;
    const InputFrame& input = Input::Raw();
    for (const char key : input.typed) {
        // Whatever was typed after enter in the same frame is dropped.
        if (key == '\n') return EndEdit();
        Type(key);
    }
    const bool pressed = input.touch && input.touch->phase == Touch::Phase::Began;
    if (pressed && Pointer::HitTest(input.touch->position) != this) EndEdit();
}

void TextField::Type(char key) {
    const bool accepted = acceptedCharacters.empty() || acceptedCharacters.find(key) != std::string::npos;
    if (!accepted && key != '\b') return;
    // With everything selected a backspace clears the text, and then finds nothing more to erase.
    if (std::exchange(_allSelected, false)) _text.clear();
    key == '\b' ? EraseLastCharacter(_text) : _text.push_back(key);
    Show();
}

void TextField::Show() const {
    const bool editing = focused == this;
    if (focusMark) focusMark->SetEnabled(editing);
    if (!label) return;
    label->rich = false;
    label->text = editing && !_allSelected ? _text + "|" : _text;
}

}  // namespace glimmora
