/*
 * Sets up what one launch will meet and the saved game it starts from. The constructor takes over
 * the round's folder, seed and window. The two Draw methods then change the device and the service
 * settings in place, and since both write into the same `services` tree, each keeps what the other
 * has set there. The save functions write through `Prefs` instead. All chance comes from the
 * caller's `Dice`, so equal seeds and an equal order of calls give equal conditions.
 */
#include "endurance/circumstances.h"

#include "engine/platform/prefs.h"
#include "puzzle/state/player_data.h"
#include "puzzle/state/static_function.h"
#include "sdk/debug/norvik_debugger_trigger.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {
namespace {

/// The two with a guided tutorial come up more often. The game is not played in the last one.
constexpr const char* kLanguages[] = {"en_US", "en_US", "en_GB", "fr_FR", "fr_FR", "cs", "de",
                                      "es",    "it",    "ja",    "ko",    "nl",    "pl", "pt_BR",
                                      "ru",    "sk",    "sl",    "tr",    "ar"};
constexpr IVec2 kScreens[] = {{1080, 1920}, {1080, 1920}, {1080, 2520}, {1536, 2048}, {720, 1440}};

constexpr const char* kServices[] = {"analytics", "remote_config", "attribution", "legacy_preferences",
                                     "review",    "consent",       "max",         "admob",
                                     "amazon",    "nefta"};
constexpr const char* kRemoteSwitches[] = {
    "ABTest_lucky_wheel_enabled",  "ABTest_reveal_perk_enabled", "ABTest_simplify_perk_enabled",
    "ABTest_hidden_words_enabled", "show_interstitial",          "show_banner",
    "banner_first_session",        "interstitial_first_session", "mrecOn",
    "mrecOnFirstSession"};

Json DrawFault(Dice& dice, std::string_view service) {
    // The SDK sets these two no time limit, so their silence holds the launch screen by design.
    const bool mayBeSilent = service != "analytics" && service != "consent";
    // For the two services above, "none" fills the place of "silence", so they get no failure in
    // two draws of four, the others in one.
    return {{"failure", dice.OneOf({"none", "error", "exception", mayBeSilent ? "silence" : "none"})},
            {"delay", dice.OneOf({0.0, 0.5, 6.0, 12.0})}};
}

Json DrawDynamicFloors(Dice& dice) {
    Json configs;
    for (const char* format : {"Interstitial", "Rewarded", "Banner"}) {
        configs.push_back({{"adUnitTypeString", format}, {"dynamicBiddingFloorEnabled", dice.OneIn(2)}});
    }
    return {{"configs", configs}};
}

// Marks the tutorial as finished too, since a launch may send an unfinished player back to its
// start, and the level saved here would be lost.
void Save(const PlayerData& player) {
    Prefs::SetString("playerdata", player.ToJson());
    TutorialModel::SetTutorialFinished(kFtue);
}

}  // namespace

Circumstances::Circumstances(const Round& round) {
    dataDir = round.folder;
    servicesFile = round.folder / "services.json";
    seed = round.seed;
    window = round.window;
}

void Circumstances::DrawDevice(Dice& dice) {
    screen = dice.Among(kScreens);
    language = dice.Among(kLanguages);
    newLayout = dice.OneIn(2);
    RemoteValues()["mediation"] = dice.OneOf({"applovin", "admob"});
}

void Circumstances::DrawTroubles(Dice& dice) {
    for (const char* service : kServices) {
        // `update` keeps the keys that a service already has: `remote_config` may hold the drawn
        // mediation by now, which an assignment would drop.
        if (dice.OneIn(12)) services[service].update(DrawFault(dice, service));
    }
    services["ads"] = {{"delay", dice.OneOf({0.0, 0.3, 4.0})},
                       {"fill", dice.OneOf({1.0, 1.0, 0.5, 0.0})},
                       {"display_failure", dice.OneOf({0.0, 0.0, 0.4})}};
    services["nefta"]["floors"] = {{"interstitial", dice.OneOf({1, 50})}, {"rewarded", dice.OneOf({1, 50})}};

    Json& values = RemoteValues();
    for (const char* key : kRemoteSwitches) {
        // The first draw decides whether the key is set at all: three times in four it stays out,
        // and it is true or false one time in eight each.
        if (dice.OneIn(4)) values[key] = dice.OneIn(2);
    }
    values["capping"] = dice.OneOf({0, 10, 60});
    values["ad_delay_first_session"] = dice.OneOf({0, 100});
    values["dynamic_bidding_floor_config"] = DrawDynamicFloors(dice);
}

void SaveGameAt(int level) {
    using namespace StaticFunction;
    Save({.level = level,
          .coins = StartCoins,
          .hints = StartHints,
          .reveals = StartReveals,
          .simplify = StartSimplify});
}

void SaveAnyGame(Dice& dice) {
    // The early levels differ most from each other, and the last design comes at level 610.
    const int highest = dice.OneOf({12, 12, 60, 620});
    // A highest level of 620 raises the lowest to 600, so that 11 of 21 such levels are 610 or
    // later; counted from 1, it would be 11 of 620.
    Save({.level = dice.Between(highest > 600 ? 600 : 1, highest),
          .coins = dice.OneOf({0, 49, 250, 300, 20000}),
          .hints = dice.OneOf({0, 1, 30}),
          .reveals = dice.OneOf({0, 1, 30}),
          .simplify = dice.OneOf({0, 1, 30})});
}

void PermitConsole() {
    Prefs::SetInt(NorvikDebuggerTrigger::k_AuthenticatedPrefKey, 1);
}

}  // namespace glimmora
