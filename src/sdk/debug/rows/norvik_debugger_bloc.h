#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "sdk/debug/rows/debugger_rows.h"

namespace glimmora {

/// A titled card on a page, to which rows are added from the top. Cards and rows are named after their
/// titles.
class NorvikDebuggerBloc : public Component {
public:
    Ref<Label> tittle;
    Template<NorvikDebuggerSlotInfo&> slotTemplate;
    Template<NorvikDebuggerToggleInfo&> toggleTemplate;
    Template<NorvikDebuggerButtonInfo&> buttonTemplate;

    void Setup(const std::string& title);

    void AddSlotInfo(const std::string& title, std::string info, std::optional<Color> color = {});
    void AddToggleInfo(const std::string& title, const std::function<void(bool)>& callback,
                       bool defaultValue);
    void AddButtonInfo(const std::string& title, std::function<void()> callback,
                       std::optional<Color> color = {});
};

/// Where a page puts its blocks.
struct BlocList {
    NorvikDebuggerBloc& Add(const std::string& title) const;

    Ref<SceneObject> content;
    Template<NorvikDebuggerBloc&> blocTemplate;
};

}  // namespace glimmora
