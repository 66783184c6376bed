#pragma once

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "endurance/dice.h"
#include "endurance/rounds.h"

namespace glimmora {

/// The device, the moment and the services that one launch meets.
struct Circumstances : DriverOptions {
    /// An English device whose services all work, with its data in the round's folder.
    explicit Circumstances(const Round& round);

    /// Any screen, language, layout and mediation.
    void DrawDevice(Dice& dice);
    /// Other remote switches, scarce ads, and services that are slow or fail.
    void DrawTroubles(Dice& dice);

    Json& RemoteValues() { return services["remote_config"]["values"]; }

    std::string language = "en_US";
    /// Merged over the local clients' settings.
    Json services = Json::object();
};

/// These are for a game that has not run a frame yet. The tutorial counts as finished.
void SaveGameAt(int level);
/// At any level, from penniless to rich.
void SaveAnyGame(Dice& dice);

/// For the debug console to open without asking a server.
void PermitConsole();

}  // namespace glimmora
