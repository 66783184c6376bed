#pragma once

#include <gmock/gmock.h>

#include "sdk/norvik_sdk.h"
#include "support/engine_test.h"

namespace glimmora {

/// One run of an app that consists of the SDK, on the local clients. Set preferences, then `Start`.
/// An exception that reaches the engine fails the case.
class SdkRun {
public:
    /// `services` is JSON to merge over the shipped services file.
    explicit SdkRun(const std::filesystem::path& dataFolder, std::string_view services = "{}");
    ~SdkRun();

    /// Creates the facade, which `wire` may prepare, and runs no frame.
    NorvikSdk& Create(const std::function<void(NorvikSdk&)>& wire = {});
    /// The same, and runs until the ready report.
    const SdkInitInfo& Start(const std::function<void(NorvikSdk&)>& wire = {});

    LogRecorder log;
    TestEngine engine;
    /// The facade's events so far, each followed by a space.
    std::string events;
    std::optional<SdkInitInfo> report;
    int expectedExceptions = 0;
};

/// Services settings under which a fetch returns the members of `values`, given without their braces.
std::string RemoteValues(std::string_view values);

class SdkTest : public testing::Test {
protected:
    /// For a case of one run.
    SdkRun& Prepare(std::string_view services = "{}") { return _run.emplace(folder.Path(), services); }
    /// For a case that restarts the app: each call is one run, in a process of its own.
    void RunOnce(std::string_view services, const std::function<void(SdkRun&)>& body) const;
    /// Has the run read a copy of the SDK's assets, and gives the folder of that copy.
    std::filesystem::path CopyAssets() const;

    TempFolder folder;

private:
    std::optional<SdkRun> _run;
};

}  // namespace glimmora
