#pragma once

#include "clients/clients.h"
#include "engine/scene/component.h"

namespace glimmora {

/// Switches crash reporting on when it is created, without waiting for the SDK's start-up.
class NorvikCrashlytics : public Component {
private:
    void OnCreate() override {
        Clients::Crash().SetUncaughtExceptionsFatal(false);
        Clients::Crash().SetCollectionEnabled(true);
    }
};

}  // namespace glimmora
