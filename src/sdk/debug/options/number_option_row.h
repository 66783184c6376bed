#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "sdk/debug/options/debug_option.h"

namespace glimmora {

/// Shows a number as the game has it now, to be stepped or typed.
class NumberOptionRow : public Component {
public:
    Ref<Label> title;
    Ref<Button> decrease;
    Ref<TextField> field;
    Ref<Button> increase;

    void Setup(std::string name, DebugOption::Number number);

private:
    void OnFrame() override { Show(); }
    void Show();
    void Set(std::int64_t value);

    std::string _name;
    DebugOption::Number _number;
};

}  // namespace glimmora
