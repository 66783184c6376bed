/*
 * Runs an emitter for set times and checks its particle count and that it leaves the game's random
 * sequence alone.
 */
#include "engine/ui/particle_emitter.h"

#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

using ParticleEmitterTest = EngineTest;

TEST_F(ParticleEmitterTest, EmitsAtItsRateForALifetimeWithoutDrawingOnTheGamesChance) {
    Random::Seed(7);
    const int expectedDraw = Random::Int(0, 1'000'000);
    Random::Seed(7);

    auto& emitter = Scenes::Create("Sparks").Add<ParticleEmitter>();
    emitter.life = {1, 1};
    emitter.rate = 10;
    emitter.Emit(15);
    engine.RunSeconds(0.55);
    // 15 at once and 5 more in 0.55 seconds at 10 a second, none yet past its life of 1.
    EXPECT_EQ(emitter.Count(), 20);
    emitter.rate = 0;
    engine.RunSeconds(1.1);
    EXPECT_EQ(emitter.Count(), 0);
    // The reseeded generator still gives its first number, so the emitter took none from it.
    EXPECT_EQ(Random::Int(0, 1'000'000), expectedDraw);
}

}  // namespace
}  // namespace glimmora
