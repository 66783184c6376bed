/*
 * Builds the page of remote parameters once, then rebuilds what lies below its first block
 * whenever the overrides report a change. Objects made by a rebuild are recorded in one list,
 * which the next rebuild destroys before it adds the import block, the variants and the parameter
 * rows again. The buttons only call the overrides object, and its change signal brings the result
 * back to the page.
 */
#include "sdk/debug/pages/remote_page.h"

#include "engine/scene/scene_object.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {
namespace {

// Counted in UTF-16 units, not bytes: a text of 60 is shown whole, one of 61 keeps its first 60
// and gains three dots.
constexpr std::size_t kShownUrlLength = 60;
constexpr Color kCurrentVariantColor{0, 1, 0, 1};
constexpr Color kOtherVariantColor{0, 1, 1, 1};

std::string Shorten(const std::string& url) {
    const std::u16string characters = Strings::ToUtf16(url);
    return characters.size() > kShownUrlLength
               ? Strings::ToUtf8(characters.substr(0, kShownUrlLength)) + "..."
               : url;
}

}  // namespace

void RemotePage::Build(RemoteOverrides& overrides) {
    _overrides = overrides;
    blocs.Add("Remote Config").AddButtonInfo("Reset Remote Config Overrides", [this] {
        _overrides->ResetOverrides();
    });
    overrides.changed.Subscribe(*this, &RemotePage::SetupRemotePage);
    overrides.LoadVariantsFromSavedUrl();
    // The page is filled here in any case, whether or not the loading above signalled a change.
    SetupRemotePage();
}

void RemotePage::SetupRemotePage() {
    canvasGroup->interactable = _overrides->IsActive();
    lockedNote->SetActive(!_overrides->IsActive());
    // The exchange empties the member before the loop runs, so the objects added next are recorded
    // in a fresh list.
    for (const Ref<SceneObject>& object : std::exchange(_rebuilt, {})) object->Destroy();
    AddImportBloc();
    if (!_overrides->AvailableVariants().empty()) AddVariantsBloc();
    AddRemoteParams();
}

void RemotePage::AddImportBloc() {
    NorvikDebuggerBloc& bloc = blocs.Add("Import from Google Sheet");
    _rebuilt.emplace_back(bloc.Object());
    bloc.AddButtonInfo("📋 Load Variants from Clipboard URL",
                       [this] { _overrides->LoadVariantsFromClipboard(); });
    if (const std::string url = RemoteOverrides::SavedUrl(); !url.empty())
        bloc.AddSlotInfo("Saved URL", Shorten(url));
}

void RemotePage::AddVariantsBloc() {
    const std::string& current = _overrides->CurrentVariant();
    NorvikDebuggerBloc& bloc =
        blocs.Add(current.empty() ? "Apply Variant" : "Apply Variant (Current: " + current + ")");
    _rebuilt.emplace_back(bloc.Object());
    for (const std::string& name : _overrides->AvailableVariants()) {
        const bool isCurrent = name == current;
        bloc.AddButtonInfo(
            isCurrent ? "● " + name + " (ACTIVE)" : "○ " + name,
            [this, name] { _overrides->ApplyVariant(name); },
            isCurrent ? kCurrentVariantColor : kOtherVariantColor);
    }
}

// The type of the parameter's value picks the overload of SetupRemoteParam, so one loop serves the
// bool, float, string and int lists.
template <class Row, class Parameter>
void RemotePage::AddRows(const Template<Row&>& recipe, const std::vector<Parameter>& parameters) {
    for (const Parameter& parameter : parameters) {
        Row& row = Instantiate(recipe, *blocs.content);
        row.SetupRemoteParam(parameter.key, parameter.value);
        _rebuilt.emplace_back(row.Object());
    }
}

void RemotePage::AddRemoteParams() {
    const RemoteConfigData* model = NorvikSdk::GetRemoteConfigData();
    if (!model) {
        _rebuilt.emplace_back(blocs.Add("The remote configuration has not started").Object());
        return;
    }
    AddRows(toggleRowTemplate, model->parameters.boolParameters);
    AddRows(inputRowTemplate, model->parameters.floatParameters);
    AddRows(inputRowTemplate, model->parameters.stringParameters);
    AddRows(inputRowTemplate, model->parameters.intParameters);
}

}  // namespace glimmora
