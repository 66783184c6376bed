/*
 * Rebuilds the window's content at each opening, first from the options and then from the latest
 * logged errors. The options are sorted once, in OnCreate, so they should be in the list by then.
 */
#include "sdk/debug/options/debug_options_panel.h"

#include <map>

#include "engine/scene/scene_object.h"

namespace glimmora {
namespace {

Ref<DebugOptionsPanel> instance;

}  // namespace

bool DebugOptionsPanel::IsTriggerEnabled() {
    return instance && instance->trigger->Object().IsActive();
}

void DebugOptionsPanel::EnableTrigger() {
    trigger->Object().SetActive(true);
}

void DebugOptionsPanel::OnCreate() {
    instance = this;
    Object().KeepAcrossLoads();
    trigger->clicked.Subscribe(*this, &DebugOptionsPanel::Open);
    closeButton->clicked.Subscribe(*this, &DebugOptionsPanel::Close);
    // One sort of the whole list also orders each category, as AddOptions walks it in sequence.
    // Blocks follow their first option: if A's is at 5 and B's at 1, B comes first.
    std::ranges::stable_sort(options, {}, &DebugOption::displayOrder);
    Init();
}

void DebugOptionsPanel::OpenInternal(bool isInteractable) {
    WindowImpl::OpenInternal(isInteractable);
    // Without this the rows of the last opening would stay and show twice.
    blocs.content->DestroyChildren();
    AddOptions();
    AddErrors();
}

void DebugOptionsPanel::AddOptions() {
    std::map<std::string, NorvikDebuggerBloc*> categories;
    for (const DebugOption& option : options) {
        // A new category gets a null entry, and the reference lets the new block's address be
        // stored in the map itself.
        NorvikDebuggerBloc*& bloc = categories[option.category];
        if (!bloc) bloc = &blocs.Add(option.category);

        if (const auto* number = std::get_if<DebugOption::Number>(&option.control)) {
            Instantiate(numberRowTemplate, bloc->Object()).Setup(option.name, *number);
        } else {
            bloc->AddButtonInfo(option.name, std::get<DebugOption::Action>(option.control));
        }
    }
}

void DebugOptionsPanel::AddErrors() {
    const std::deque<std::string> lines = errors->Latest();
    if (lines.empty()) return;
    NorvikDebuggerBloc& bloc = blocs.Add("Latest Errors");
    for (const std::string& line : lines) Instantiate(errorRowTemplate, bloc.Object()).text = line;
}

}  // namespace glimmora
