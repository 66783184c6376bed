/*
 * Plays a clip by the test engine's seconds and checks when the source stops: at the clip's
 * length, or, when looping, once its object is inactive. Clip lengths are checked against file
 * sizes.
 */
#include "engine/audio/audio_source.h"

#include "engine/platform/resources.h"
#include "engine/scene/pause.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, PlaysForTheClipsLengthNotCountingPauses) {
    auto& source = Scenes::Create("Speaker").Add<AudioSource>();
    source.clip = AudioClip("Sounds/Victory.wav");
    source.Play();
    {
        const Pause pause;
        engine.RunSeconds(10);
    }
    // Had the ten paused seconds counted, the clip would be over by now; the next 0.2 seconds
    // cross its end.
    engine.RunSeconds(source.clip.Length() - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    engine.RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    engine.RunSeconds(source.clip.Length() * 3);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClip, LengthComesFromTheFile) {
    constexpr float kStereoBytesPerSecond = 44'100 * 2 * 2;
    const auto bytes = static_cast<float>(std::filesystem::file_size(Resources::Locate("Sounds/Music1.wav")));
    // The size includes the file's header, for which 0.01 seconds leaves 1,764 bytes of room.
    EXPECT_NEAR(AudioClip("Sounds/Music1.wav").Length(), bytes / kStereoBytesPerSecond, 0.01);
    EXPECT_THROW(AudioClip("Sounds/Absent.wav").Length(), ResourceError);
    EXPECT_THROW(AudioClip("Pictures/coin.svg").Length(), ResourceError);
}

}  // namespace
}  // namespace glimmora
