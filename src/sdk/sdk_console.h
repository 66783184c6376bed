#pragma once

#include "engine/base/ref.h"

namespace glimmora {

/// All that the SDK knows of the testers' console. The SDK runs the same without one.
class ISdkConsole {
public:
    /// Makes `console` the current one for as long as `owner` lives. Call it before the facade is created.
    static void Attach(Owner owner, ISdkConsole& console);
    /// Null when there is none.
    static ISdkConsole* Current();

    /// Starts the debug options panel, with its on-screen trigger and its error notification.
    virtual void StartOptionsPanel() = 0;
    /// Start-up is over: from now on the console may be opened.
    virtual void InitConsole() = 0;
    virtual bool IsRemoteConfigOverrideActive() const = 0;

protected:
    ~ISdkConsole() = default;
};

}  // namespace glimmora
