#pragma once

#include "sdk/debug/rows/norvik_debugger_bloc.h"

namespace glimmora {

class RemoteOverrides;

/// Fills the console's page of switches. Each acts once on its present state as it is made; most are only
/// stored, for the SDK to read at its next start.
void BuildSettingsPage(const BlocList& blocs, RemoteOverrides& overrides);

}  // namespace glimmora
