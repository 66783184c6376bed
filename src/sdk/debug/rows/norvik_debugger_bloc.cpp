/*
 * Makes the cards and rows of the debug console from templates. A list instantiates a card under
 * its content object and titles it; the card then instantiates slot, toggle or button rows under
 * its own object and lets each row fill itself.
 */
#include "sdk/debug/rows/norvik_debugger_bloc.h"

#include "engine/scene/scene_object.h"

namespace glimmora {
namespace {

template <class Row>
Row& AddRow(const Template<Row&>& recipe, SceneObject& parent, const std::string& title) {
    Row& row = Instantiate(recipe, parent);
    // A spacer row comes with an empty title and keeps the name it got when it was instantiated.
    if (!title.empty()) row.Object().name = title;
    return row;
}

}  // namespace

void NorvikDebuggerBloc::Setup(const std::string& title) {
    Object().name = title;
    tittle->text = title;
}

void NorvikDebuggerBloc::AddSlotInfo(const std::string& title, std::string info, std::optional<Color> color) {
    auto& row = AddRow(slotTemplate, Object(), title);
    row.SetupBlocInfo(title, std::move(info));
    // Without a colour the row keeps the one from its template.
    if (color) row.SetupBlocColor(*color);
}

void NorvikDebuggerBloc::AddToggleInfo(const std::string& title, const std::function<void(bool)>& callback,
                                       bool defaultValue) {
    AddRow(toggleTemplate, Object(), title).SetupToggleInfo(title, callback, defaultValue);
}

void NorvikDebuggerBloc::AddButtonInfo(const std::string& title, std::function<void()> callback,
                                       std::optional<Color> color) {
    auto& row = AddRow(buttonTemplate, Object(), title);
    row.SetupButtonInfo(title, std::move(callback));
    if (color) row.SetButtonColor(*color);
}

NorvikDebuggerBloc& BlocList::Add(const std::string& title) const {
    NorvikDebuggerBloc& bloc = Instantiate(blocTemplate, *content);
    bloc.Setup(title);
    return bloc;
}

}  // namespace glimmora
