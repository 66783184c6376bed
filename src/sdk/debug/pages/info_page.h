#pragma once

#include "sdk/debug/rows/norvik_debugger_bloc.h"

namespace glimmora {

/// Fills the console's page about the app, the SDK and its services, with the values of this moment.
void BuildInfoPage(const BlocList& blocs);

}  // namespace glimmora
