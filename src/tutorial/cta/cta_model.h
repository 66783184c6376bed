#pragma once

#include "engine/base/event.h"
#include "tutorial/cta/cta_data.h"

/// The calls to action that the tutorial wants shown. Each change raises `Updated` once.
namespace glimmora::CtaModel {

inline Event<> Updated;

const CtaList& CurrentCtas();
/// Stamps them with the step, and appends them.
void AddCtas(int step, const CtaList& data);
/// The same, in place of those that were there.
void SetCtas(int step, const CtaList& data);
void ClearCtas();

}  // namespace glimmora::CtaModel
