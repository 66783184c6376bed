/*
 * Starts a coin flight, interrupts it with a second render and checks that the counter ends as
 * after one undisturbed flight.
 */
#include "meta/coins/display_player_coins.h"

#include "engine/scene/scenes.h"
#include "puzzle/state/static_data.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

using DisplayPlayerCoinsTest = EngineTest;

TEST_F(DisplayPlayerCoinsTest, AnInterruptedFlightStartsOverAndLeavesNoCoinBehind) {
    SceneObject& root = Scenes::Create("Board");
    SceneObject& word = root.AddChild("Words").AddChild("Word");
    SceneObject& pill = root.AddChild("Coins");
    pill.SetActive(false);
    auto& counter = pill.Add<DisplayPlayerCoins>();
    counter.value = pill.Add<Label>();
    int coinsMade = 0;
    // Stands in for the coin prefab: it counts the coins made and names them, so that leftovers
    // can be looked up under the root.
    counter.wonCoinGO = [&](SceneObject& parent) -> SceneObject& {
        ++coinsMade;
        return parent.AddChild("Coin");
    };

    counter.Render(&word);
    ASSERT_TRUE(engine.RunUntil([&] { return coinsMade == 2; }));
    StaticData::playerData.coins = 42;
    counter.Render(&word);
    EXPECT_EQ(counter.value->text, "42");

    ASSERT_TRUE(engine.RunUntil([&] { return !pill.IsActive(); }));
    // Two coins of the flight that was cut off and five of the complete one.
    EXPECT_EQ(coinsMade, 7);
    EXPECT_EQ(root.Find("Coin"), nullptr);
    EXPECT_EQ(pill.rect.scale, Vec2(1));
}

}  // namespace
}  // namespace glimmora
