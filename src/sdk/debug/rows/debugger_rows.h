#pragma once

#include <functional>

#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// The plain rows of the console's blocks. Their texts may hold colour tags.

namespace glimmora {

/// A title and a value.
class NorvikDebuggerSlotInfo : public Component {
public:
    Ref<Label> blocTitle;
    Ref<Label> blocInfo;

    void SetupBlocInfo(std::string title, std::string info);
    void SetupBlocColor(Color color) { blocInfo->color = color; }
};

/// A title and a switch.
class NorvikDebuggerToggleInfo : public Component {
public:
    Ref<Label> blocTitle;
    Ref<Toggle> toggle;

    /// `callback` hears `defaultValue` at once, and then every change.
    void SetupToggleInfo(std::string title, const std::function<void(bool)>& callback, bool defaultValue);
};

class NorvikDebuggerButtonInfo : public Component {
public:
    Ref<Label> blocTitle;
    Ref<Button> button;
    Ref<Image> buttonImage;

    void SetupButtonInfo(std::string_view title, std::function<void()> callback);
    void SetButtonColor(Color color) { buttonImage->color = color; }
};

/// A remote parameter that can only be read.
class NorvikDebuggerRemoteParam : public Component {
public:
    Ref<Label> remoteParamKey;
    Ref<Label> remoteParamValue;

    const std::string& Key() const { return remoteParamKey->text; }
    /// "True" and "False" are shown in colour.
    void SetupRemoteParam(std::string key, const std::string& value);
};

}  // namespace glimmora
