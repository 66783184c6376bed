#pragma once

#include "engine/ui/canvas.h"
#include "sdk/debug/rows/norvik_debugger_bloc.h"
#include "sdk/debug/rows/remote_param_override.h"
#include "sdk/debug/variants/remote_overrides.h"

namespace glimmora {

/// The console's page of remote parameters: the reset, the import, a button for each variant and a row for
/// each parameter. It follows every change of the overrides, and can be touched only while they are on.
class RemotePage : public Tracked {
public:
    BlocList blocs;
    Ref<CanvasGroup> canvasGroup;
    /// Says how to unlock the page, while it is locked.
    Ref<SceneObject> lockedNote;
    Template<RemoteParamOverrideToggle&> toggleRowTemplate;
    Template<RemoteParamOverride&> inputRowTemplate;

    void Build(RemoteOverrides& overrides);

private:
    void SetupRemotePage();
    void AddImportBloc();
    void AddVariantsBloc();
    void AddRemoteParams();

    template <class Row, class Parameter>
    void AddRows(const Template<Row&>& recipe, const std::vector<Parameter>& parameters);

    Ref<RemoteOverrides> _overrides;
    /// Everything below the first block.
    std::vector<Ref<SceneObject>> _rebuilt;
};

}  // namespace glimmora
