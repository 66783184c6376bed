#pragma once

#include "core/ui/window_impl.h"
#include "sdk/debug/options/error_notification.h"
#include "sdk/debug/options/number_option_row.h"
#include "sdk/debug/rows/norvik_debugger_bloc.h"

namespace glimmora {

/// The window with the game's cheats, a block for each category. The console opens it, and so does its own
/// on-screen trigger once that is enabled. One panel serves the whole run.
class DebugOptionsPanel : public WindowImpl {
public:
    std::vector<DebugOption> options;

    BlocList blocs;
    Template<NumberOptionRow&> numberRowTemplate;
    Template<Label&> errorRowTemplate;
    Ref<Button> closeButton;
    /// Its object starts inactive.
    Ref<Button> trigger;
    Ref<ErrorNotification> errors;

    /// False without a panel.
    static bool IsTriggerEnabled();
    void EnableTrigger();

private:
    void OnCreate() override;
    void OpenInternal(bool isInteractable) override;

    void AddOptions();
    void AddErrors();
};

}  // namespace glimmora
