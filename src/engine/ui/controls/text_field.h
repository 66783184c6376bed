#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace glimmora {

/// One line of editable text. A tap gives it the keyboard with all its text selected, so typing replaces it;
/// the enter key or a touch elsewhere ends the edit.
class TextField : public PointerHandler {
public:
    Ref<Label> label;
    /// Optional: shown only during an edit.
    Ref<Graphic> focusMark;
    /// When not empty, the only ASCII characters that can be typed.
    std::string acceptedCharacters;

    Event<const std::string&> editEnded;

    /// The field being edited; null when there is none.
    static TextField* Focused();

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// Shows markup in place of the text, until the next edit or `SetText`.
    void ShowNotice(const std::string& markup) const;

    void OnTap() override;
    void EndEdit();

protected:
    void OnStart() override { Show(); }
    void OnFrame() override;
    void OnDisable() override { EndEdit(); }

private:
    void Type(char key);
    void Show() const;

    std::string _text;
    bool _allSelected = false;
};

}  // namespace glimmora
