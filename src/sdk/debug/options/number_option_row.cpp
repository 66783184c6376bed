/*
 * Binds a row of controls to a number the game owns. Buttons and typed text pass through one
 * clamped setter, and the labels are read back from the getter every frame, so the row keeps no
 * value of its own.
 */
#include "sdk/debug/options/number_option_row.h"

#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace glimmora {

void NumberOptionRow::Setup(std::string name, DebugOption::Number number) {
    Object().name = name;
    _name = std::move(name);
    _number = std::move(number);

    // The step is taken in 64 bits, so that one past the largest int is clamped instead of
    // overflowing.
    decrease->clicked.Subscribe(*this, [this] { Set(std::int64_t{_number.get()} - 1); });
    increase->clicked.Subscribe(*this, [this] { Set(std::int64_t{_number.get()} + 1); });
    field->acceptedCharacters = "0123456789-";
    field->editEnded.Subscribe(*this, [this](const std::string& text) {
        if (const auto value = Strings::ParseInt64(text)) Set(*value);
    });
    Show();
}

void NumberOptionRow::Show() {
    const int value = _number.get();
    title->text = _number.describe ? _name + "\n<size=80%>" + _number.describe(value) + "</size>" : _name;
    if (field != TextField::Focused()) field->SetText(std::to_string(value));
}

void NumberOptionRow::Set(std::int64_t value) {
    _number.set(static_cast<int>(std::clamp<std::int64_t>(value, _number.min, _number.max)));
}

}  // namespace glimmora
