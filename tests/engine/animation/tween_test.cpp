/*
 * Plays tweens and sequences on one scene object by advancing the test engine, then compares its
 * position or scale with values worked out by hand. The first two cases check easing functions and
 * key curves alone. The others cover what depends on time: delays, repeats, long frames, and
 * callbacks that act on the tween calling them.
 */
#include <gmock/gmock.h>

#include "engine/animation/curve.h"
#include "engine/animation/tweens.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

// Values outside 0 to 1 are valid results, as the Back curves overshoot. Input is not clamped
// either: InOutSine at 1.25 gives 0.853553, not 1.
TEST(Ease, MatchesTheStandardCurves) {
    const std::vector<std::tuple<const char*, float, float>> cases{
        {"Linear", 0.25f, 0.25f},        {"InOutSine", 0.25f, 0.146447f}, {"InOutSine", 1.25f, 0.853553f},
        {"OutSine", 0.5f, 0.707107f},    {"OutQuad", 0.5f, 0.75f},        {"InOutCubic", 0.75f, 0.9375f},
        {"InOutQuart", 0.25f, 0.03125f}, {"OutExpo", 0.5f, 0.96875f},     {"OutBack", 0.5f, 1.087698f},
        {"InOutBack", 0.25f, -0.09968f}, {"OutElastic", 0.5f, 1.015625f}, {"OutBounce", 0.5f, 0.765625f},
    };
    for (const auto& [name, t, expected] : cases) {
        EXPECT_NEAR(Evaluate(EaseNamed(name).value(), t), expected, 1e-4) << name;
    }
    EXPECT_EQ(EaseNamed("InOutBounce"), Ease::InOutBounce);
    EXPECT_FALSE(EaseNamed("Wobbly"));
}

// A key is time, value and slope. At 0.5, a quarter of the way from 0 to 4 with level ends, the
// result is 4 * (3 * 0.25^2 - 2 * 0.25^3) = 0.625. A curve without keys returns its input.
TEST(Curve, PassesThroughItsKeysAndIsLevelOutsideThem) {
    const Curve curve{{0, 0, 0}, {2, 4, 0}, {3, 1, 0}};
    EXPECT_FLOAT_EQ(curve(-1), 0);
    EXPECT_FLOAT_EQ(curve(0.5f), 0.625f);
    EXPECT_FLOAT_EQ(curve(2), 4);
    EXPECT_FLOAT_EQ(curve(9), 1);
    EXPECT_FLOAT_EQ(Curve()(0.3f), 0.3f);
}

class Tweening : public EngineTest {
protected:
    SceneObject& object = Scenes::Create("Thing");
};

TEST_F(Tweening, StartsFromTheValueFoundAfterItsDelayAndEndsExactly) {
    int completions = 0;
    const Tween tween =
        Tweens::MoveX(object, 0.3f, 1).Eased(Ease::Linear).After(1).OnComplete([&] { ++completions; });
    engine.RunSeconds(0.5);
    // Moved during the delay, so the tween must read its start when the delay ends: halfway from
    // 100.3 to 0.3 is 50.3.
    object.rect.position.x = 100.3f;
    engine.RunSeconds(1);
    EXPECT_NEAR(object.rect.position.x, 50.3f, 0.01);
    engine.RunSeconds(1);
    // Compared exactly, because the last step must set the target itself, not a rounded
    // interpolation.
    EXPECT_EQ(object.rect.position.x, 0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

// The later tween is inserted first on purpose. In a single frame the one at 0 must still finish
// at 2 before the one at 0.2 starts, and the callback and completion then see 3.
TEST_F(Tweening, OneLongFramePlaysASequenceInTheOrderOfItsTimeLine) {
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(object.rect.scale.x); };
    const Sequence sequence(object);
    sequence.Insert(0.2f, Tweens::Scale(object, 3, 0.05f).OnStart(note));
    sequence.Insert(0, Tweens::Scale(object, 2, 0.05f)).AppendCallback(note).OnComplete(note);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.25f);
    engine.RunFrame(0.3);
    EXPECT_THAT(seen, testing::ElementsAre(2, 3, 3));
}

// Two passes of 0.5 s take x to 10 and back to 0. The endless tween is killed at 2.5 s, halfway
// through its third pass, and y stays at 5.
TEST_F(Tweening, AYoyoComesBackAndAKilledTweenStaysWhereItIs) {
    Tweens::MoveX(object, 10, 0.5f).Repeated(2, true);
    const Tween endless = Tweens::MoveY(object, 10, 1).Eased(Ease::Linear).Repeated(-1);
    engine.RunSeconds(0.5);
    EXPECT_NEAR(object.rect.position.x, 10, 0.01);
    engine.RunSeconds(2);
    endless.Kill();
    engine.RunSeconds(0.25);
    EXPECT_EQ(object.rect.position.x, 0);
    EXPECT_NEAR(object.rect.position.y, 5, 0.01);
}

TEST_F(Tweening, EveryPassOfARepeatedSequencePlaysLikeTheFirst) {
    int passes = 0;
    Sequence(object)
        .AppendCallback([&] { ++passes; })
        .Append(Tweens::MoveX(object, 10, 1).Eased(Ease::Linear))
        .Append(Tweens::MoveX(object, 0, 1).Eased(Ease::Linear))
        .Repeated(-1);
    for (int pass = 1; pass <= 3; ++pass) {
        engine.RunSeconds(0.25);
        EXPECT_NEAR(object.rect.position.x, 2.5f, 0.01) << pass;
        EXPECT_EQ(passes, pass);
        engine.RunSeconds(1);
        EXPECT_NEAR(object.rect.position.x, 7.5f, 0.01) << pass;
        // Completes the 2 s of a pass, so each round samples the same two moments.
        engine.RunSeconds(0.75);
    }
}

// Completing moves the object to the end value at once, even for a tween the sequence has not
// reached, and the two seconds that follow must not count a second completion.
TEST_F(Tweening, CompletingATweenFromItsOwnCallbackEndsItOnce) {
    int completions = 0;
    const Sequence sequence(object);
    sequence.AppendCallback([&] { sequence.Complete(); }).Append(Tweens::MoveX(object, 10, 1));
    const Tween plain = Tweens::MoveY(object, 10, 1);
    plain.OnUpdate([&] { plain.Complete(); });
    for (const Tween& tween : {Tween(sequence), plain}) tween.OnComplete([&] { ++completions; });

    engine.RunFrames();
    EXPECT_EQ(object.rect.position, Vec2(10));
    engine.RunSeconds(2);
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace glimmora
