/*
 * Turns the driver's low-level calls into steps that either succeed or throw, and starts the game
 * for a test. A step polls with WaitUntil and hands the result to Require, which adds the screen's
 * content to the message. Playthrough runs a Player either in the test's own process or in a child
 * process for each run. The setup is read when a Player is made, so changing it affects only later
 * ones.
 */
#include "playthrough/playthrough.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/platform/locale.h"
#include "engine/scene/scenes.h"
#include "support/outbox.h"

namespace glimmora {
namespace {

// Called while the Driver base is being initialised, so the culture and the services file are in
// place before the driver exists.
DriverOptions Prepare(const GameSetup& setup) {
    Locale::SetCulture(setup.language);
    DriverOptions options = setup;
    Json services = Json::parse(R"({"remote_config": {"values": {"show_interstitial": false}}})");
    // Merging objects keeps the neighbours of a changed value: {"remote_config": {"values":
    // {"free_spin_per_day": 8}}} adds one value and leaves "show_interstitial" false. A plain
    // update would replace the whole "remote_config".
    if (!setup.services.empty()) services.update(Json::parse(setup.services), /*merge_objects=*/true);
    options.servicesFile = setup.dataDir / "services.json";
    Files::Replace(options.servicesFile, services.dump());
    return options;
}

}  // namespace

Player::Player(const GameSetup& setup) : Driver(Prepare(setup)) {}

Player::~Player() {
    // A non-fatal expectation, since this may run while a failed step's exception is unwinding the
    // stack.
    EXPECT_EQ(Log::ExceptionCount(), expectedExceptions) << "Exceptions reached the engine; see the log.";
}

void Player::TapButton(std::string_view name) {
    // A button that is still sliding in could leave the finger behind; one that only pulses stays near.
    constexpr float kRestingPixelsPerFrame = 2;
    std::optional<Vec2> center;
    // Needs two checks in a row with the button pressable and its centre nearly still. Centres at
    // 100, 110 and 111 pass at the third, as 10 is too far and 1 is not. A check without a
    // pressable button clears the centre, so the comparison starts over.
    const bool ready = WaitUntil([&] {
        const auto button = FindButton(name);
        const bool pressable = button && *button->pressable;
        const auto before =
            std::exchange(center, pressable ? std::optional(button->rect.Center()) : std::nullopt);
        return center && before && Length(*center - *before) <= kRestingPixelsPerFrame;
    });
    Require(ready, "a pressable button", name);
    Tap(*center);
}

void Player::WaitForScene(std::string_view name) {
    Require(WaitUntil([&] { return Scenes::ActiveName() == name; }), "the scene", name);
}

void Player::WaitForText(std::string_view fragment) {
    Require(WaitUntil([&] { return HasText(fragment); }), "the text", fragment);
}

void Player::WatchAd() {
    CloseAdWith("Poster/Card/Face/Done");
}

void Player::SkipAd() {
    CloseAdWith("TestAd/SafeArea/Close");
}

void Player::CloseAdWith(std::string_view button) {
    // The news crosses to the clients' thread and back.
    constexpr int kFramesUntilHeard = 4;
    TapButton(button);
    for (int i = 0; i < kFramesUntilHeard; ++i) RunFrame();
}

bool Player::CanPress(std::string_view name) const {
    // False for a button that is missing as well as for one that is disabled.
    const auto button = FindButton(name);
    return button && *button->pressable;
}

std::string Player::TextOf(std::string_view name) const {
    std::optional<std::string> inside;
    for (const ScreenItem& item : ScreenItems()) {
        if (!item.text) continue;
        if (item.IsNamed(name)) return item.text->plain;
        // A text inside the object is only remembered, because the object's own text may still
        // follow and takes precedence. The added slash lets the first part of a path match as a
        // whole name too.
        if (!inside && ('/' + item.path).find(fmt::format("/{}/", name)) != std::string::npos) {
            inside = item.text->plain;
        }
    }
    Require(inside.has_value(), "a text in", name);
    return *inside;
}

void Player::ExpectTextsFit() const {
    for (const ScreenItem& item : ScreenItems()) {
        if (!item.text) continue;
        SCOPED_TRACE(fmt::format("{} \"{}\" in {}", item.path, item.text->plain, Locale::Culture()));
        EXPECT_FALSE(item.text->overflows);
        EXPECT_EQ(item.text->missingGlyphs, 0);
    }
}

Json Player::Outbox(std::string_view client, std::string_view name) const {
    return ReadOutbox(client, name);
}

void Player::Require(bool condition, std::string_view what, std::string_view name) const {
    if (!condition)
        throw std::runtime_error(fmt::format("Expected {} \"{}\". {}", what, name, DescribeScreen()));
}

Player& Playthrough::Start() {
    // The fixture owns the player, so the reference holds until the case ends or Start is called
    // again.
    _player = std::make_unique<Player>(setup);
    return *_player;
}

void Playthrough::PlayOnce(const std::function<void(Player&)>& play) const {
    InOwnProcess([&] {
        // Destroyed inside the child, so the check for stray exceptions belongs to the run.
        Player player(setup);
        play(player);
    });
}

void Playthrough::PlayUntilKilled(const std::function<void(Player&)>& play) const {
    // Only ever made in the child, where the kill comes while it still lives.
    std::optional<Player> player;
    InOwnProcessUntilKilled([&] { play(player.emplace(setup)); });
}

}  // namespace glimmora
