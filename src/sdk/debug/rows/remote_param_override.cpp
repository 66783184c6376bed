/*
 * Connects the editable rows of the remote page to the parameter model. Each setup call names the
 * row, fills its control and subscribes a setter that holds the key by copy and looks the model up
 * at the time of the edit. Text rows of all types share one edit routine: the setter throws on
 * text it cannot use, and the routine turns the exception into a notice, a log line and a return
 * to the last accepted text.
 */
#include "sdk/debug/rows/remote_param_override.h"

#include "engine/base/log.h"
#include "engine/platform/locale.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene_object.h"
#include "sdk/debug/variants/stored_overrides.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {
namespace {

RemoteConfigData& Model() {
    RemoteConfigData* model = NorvikSdk::GetRemoteConfigData();
    if (!model) throw std::runtime_error("the remote configuration has not started");
    return *model;
}

// Turns an empty parse result into an exception, so that bad text takes the same way out as a
// missing model.
template <class T>
T Require(std::optional<T> value, const char* problem) {
    if (!value) throw std::invalid_argument(problem);
    return *value;
}

/// A point is always the decimal sign, as the row shows it; a comma is one where the device's language says
/// so.
std::optional<float> ReadFloat(const std::string& text) {
    // Formats 0.5 for the device's language and looks for a comma, as in 0,5. If there is one, a
    // typed 1,5 becomes 1.5 before parsing; otherwise the comma is passed on as typed.
    const bool commaIsDecimal = Locale::FormatNumber(0.5, 1).find(',') != std::string::npos;
    return StoredOverrides::ParseFloat(commaIsDecimal ? Strings::ReplaceAll(text, ",", ".") : text);
}

std::optional<bool> ReadBool(std::string_view text) {
    for (const bool value : {true, false}) {
        // Compares with the same words the row shows; case and surrounding spaces do not matter.
        if (Strings::EqualsIgnoringCase(Strings::Trim(text), Strings::BoolText(value))) return value;
    }
    return std::nullopt;
}

}  // namespace

void RemoteParamRow::OnCreate() {
    toggleButton->clicked.Subscribe(*this, &RemoteParamRow::ToggleOverrideSection);
}

void RemoteParamRow::ToggleOverrideSection() {
    const bool isOpen = !overrideSection->IsActive();
    Log::Info("Toggling override section => {}", Strings::BoolText(isOpen));
    overrideSection->SetActive(isOpen);
}

void RemoteParamRow::SetKey(const std::string& key) {
    Object().name = key;
    remoteParamKey->text = key;
}

void RemoteParamOverrideToggle::SetupRemoteParam(const std::string& key, bool value) {
    SetKey(key);
    // Set quietly and before the subscription, so that showing the value is not taken for an edit
    // and written to the model.
    inputField->SetOnQuietly(value);
    inputField->valueChanged.Subscribe(*this, [key](bool state) {
        try {
            Model().SetBoolParameter(key, state);
        } catch (const std::exception& error) {
            Log::Warning("Failed to parse bool from input '{}': {}", Strings::BoolText(state),
                         Log::EscapeMessage(error.what()));
        }
    });
}

void RemoteParamOverride::SetupRemoteParam(const std::string& key, float value) {
    inputField->acceptedCharacters = "0123456789+-.,eE";
    Edit(key, fmt::format("{}", Prefs::GetFloat(key, value)), {"float", "parse float"},
         [key](const std::string& text) {
             Model().SetFloatParameter(key, Require(ReadFloat(text), "not a number"));
         });
}

void RemoteParamOverride::SetupRemoteParam(const std::string& key, const std::string& value) {
    Edit(key, Prefs::GetString(key, value), {"string parameter", "set string parameter"},
         [key](const std::string& text) { Model().SetStringParameter(key, text); });
}

void RemoteParamOverride::SetupRemoteParam(const std::string& key, int value) {
    inputField->acceptedCharacters = "0123456789+-";
    Edit(key, std::to_string(Prefs::GetInt(key, value)), {"int", "parse int"},
         [key](const std::string& text) {
             Model().SetIntParameter(key, Require(Strings::ParseInt(text), "not an integer"));
         });
}

void RemoteParamOverride::SetupRemoteParam(const std::string& key, bool value) {
    // Only a stored 1 counts as true; with nothing stored, the given bool serves as 1 or 0.
    Edit(key, Strings::BoolText(Prefs::GetInt(key, value) == 1), {"bool", "parse bool"},
         [key](const std::string& text) {
             Model().SetBoolParameter(key, Require(ReadBool(text), "neither True nor False"));
         });
}

void RemoteParamOverride::Edit(const std::string& key, std::string text, Wording wording, Setter set) {
    SetKey(key);
    _text = std::move(text);
    inputField->SetText(_text);
    inputField->editEnded.Subscribe(*this, [this, wording, set = std::move(set)](const std::string& edited) {
        try {
            set(edited);
            // Reached only if the setter did not throw. In an int row, once 5 has been accepted
            // and then "--" is refused, the field goes back to 5.
            _text = edited;
        } catch (const std::exception& error) {
            inputField->SetText(_text);
            inputField->ShowNotice(fmt::format("<color=red>Failed to set {} from input '{}': {} </color>",
                                               wording.type, edited, error.what()));
            Log::Warning("Failed to {} from input '{}': {}", wording.step, edited,
                         Log::EscapeMessage(error.what()));
        }
    });
}

}  // namespace glimmora
