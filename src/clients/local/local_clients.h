#pragma once

#include "engine/base/json.h"

namespace glimmora {

/// Installs the clients that run on this computer. `services` is the content of a services file, as
/// docs/services.md describes it; what it leaves out has no delay and does not fail. Throws an error that
/// names a setting of the wrong kind. It touches no engine service, so it may come before the engine.
void InstallLocalClients(const Json& services);

}  // namespace glimmora
