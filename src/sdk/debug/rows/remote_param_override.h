#pragma once

#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"

namespace glimmora {

/// A row that edits one remote parameter of the facade's model. A tap on its header folds it.
class RemoteParamRow : public Component {
public:
    Ref<Button> toggleButton;
    Ref<SceneObject> overrideSection;
    Ref<Label> remoteParamKey;

    const std::string& Key() const { return remoteParamKey->text; }
    void ToggleOverrideSection();

protected:
    void SetKey(const std::string& key);

private:
    void OnCreate() override;
};

/// For a bool.
class RemoteParamOverrideToggle : public RemoteParamRow {
public:
    Ref<Toggle> inputField;

    void SetupRemoteParam(const std::string& key, bool value);
};

/// For any type, as text. It shows the stored override, or else the value it is given. An edit that is not of
/// the type changes nothing, and the field says why.
class RemoteParamOverride : public RemoteParamRow {
public:
    Ref<TextField> inputField;

    void SetupRemoteParam(const std::string& key, float value);
    void SetupRemoteParam(const std::string& key, const std::string& value);
    void SetupRemoteParam(const std::string& key, int value);
    void SetupRemoteParam(const std::string& key, bool value);

private:
    /// Names the type in the field's message, and the step that failed in the log's.
    struct Wording {
        std::string_view type;
        std::string_view step;
    };
    /// Throws for a text that it cannot use.
    using Setter = std::function<void(const std::string& text)>;

    void Edit(const std::string& key, std::string text, Wording wording, Setter set);

    /// The last text that was accepted.
    std::string _text;
};

}  // namespace glimmora
