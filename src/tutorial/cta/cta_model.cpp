/*
 * Holds the wanted calls to action as shared pointers; the step stamp is written into the caller's
 * own objects.
 */
#include "tutorial/cta/cta_model.h"

namespace glimmora::CtaModel {
namespace {

CtaList currentCtas;

}  // namespace

const CtaList& CurrentCtas() {
    return currentCtas;
}

void AddCtas(int step, const CtaList& data) {
    for (const auto& cta : data) {
        cta->StartStepIndex = step;
        currentCtas.push_back(cta);
    }
    Updated.Raise();
}

void SetCtas(int step, const CtaList& data) {
    // Cleared without an event, so listeners go from old list to new in one update.
    currentCtas.clear();
    AddCtas(step, data);
}

void ClearCtas() {
    currentCtas.clear();
    Updated.Raise();
}

}  // namespace glimmora::CtaModel
