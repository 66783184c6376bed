#pragma once

namespace glimmora {

/// Gives the local ad networks their inspector: what each ad unit has requested, shown and earned in this
/// run.
void InstallAdInspectorPage();

}  // namespace glimmora
