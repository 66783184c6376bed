/*
 * Drives the audio manager through the free `PlaySound` and `StopSound` calls and its own
 * switches, and records what the audio sources play. The fixture builds a manager with two sources
 * and two short clips and listens to the played event, so `sources` and `clips` list the plays in
 * order. The tests let engine time pass and then compare those two lists, or ask a recorded source
 * whether it still plays.
 */
#include "meta/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

// Short clips stand in for the music.
const AudioClip kFirst("Sounds/Button.wav");
const AudioClip kSecond("Sounds/Coins.wav");

class AudioManagerTest : public EngineTest {
protected:
    AudioManager& Create(std::vector<AudioClip> music = {}) {
        const BuildScope scope;
        auto& audio = Scenes::Create("Audio").Add<AudioManager>();
        audio.AScount = 2;
        audio.clips = {{Sounds::Button, kFirst}, {Sounds::LuckyWheelSpinning, kSecond}};
        audio.wonWords = {kFirst, kSecond};
        audio.musicClips = std::move(music);
        AudioSource::Played().Subscribe(audio, [this](const AudioSource& source) {
            sources.push_back(&source);
            clips.push_back(source.clip);
        });
        return audio;
    }

    std::vector<const AudioSource*> sources;
    std::vector<AudioClip> clips;
};

TEST_F(AudioManagerTest, FoundWordsTakeTheirClipsAndTheSourcesInTurn) {
    Create();
    for (int i = 0; i < 3; ++i) PlaySound(Sounds::GoodWord, 0.8f);
    // With two sources and two won-word clips, the third play wraps round to the first of both.
    EXPECT_THAT(clips, ElementsAre(kFirst, kSecond, kFirst));
    EXPECT_NE(sources[0], sources[1]);
    EXPECT_EQ(sources[0], sources[2]);
    // A volume of 0.8 passed in reaches the source as 0.4, half of it.
    EXPECT_FLOAT_EQ(sources[0]->volume, 0.4f);
}

TEST_F(AudioManagerTest, SpinSoundStopsEvenAfterSoundWasSwitchedOff) {
    AudioManager& audio = Create();
    PlaySound(Sounds::LuckyWheelSpinning);
    audio.SetSoundEnabled(false);
    PlaySound(Sounds::Button);
    // Twice the clip's length is past its natural end, so a source that still plays must be
    // looping.
    engine.RunSeconds(kSecond.Length() * 2);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_TRUE(sources[0]->IsPlaying());
    StopSound(Sounds::LuckyWheelSpinning);
    EXPECT_FALSE(sources[0]->IsPlaying());
    EXPECT_TRUE(Prefs::Has("nosound"));
}

TEST_F(AudioManagerTest, EffectThatCutsTheSpinSoundShortDoesNotRepeat) {
    Create();
    for (const Sounds sound : {Sounds::LuckyWheelSpinning, Sounds::Button, Sounds::Button}) PlaySound(sound);
    // The third sound wraps round to the spin's source, which must drop its looping or the button
    // clip would go on past its end.
    engine.RunSeconds(kFirst.Length() + 0.1);
    EXPECT_FALSE(sources[0]->IsPlaying());
}

TEST_F(AudioManagerTest, PlaylistAlternatesAndKeepsToItsSwitch) {
    Prefs::SetInt("nomusic", 1);
    AudioManager& audio = Create({kFirst, kSecond});
    engine.RunSeconds(5);
    EXPECT_TRUE(clips.empty());

    audio.ToggleMusic();
    EXPECT_FALSE(Prefs::Has("nomusic"));
    // The gap between clips lies around one second: 0.9 after the end nothing new has started, 0.2
    // later the second clip has.
    engine.RunSeconds(clips.at(0).Length() + 0.9);
    EXPECT_EQ(clips.size(), 1u);
    engine.RunSeconds(0.2);
    audio.ToggleMusic();
    engine.RunSeconds(10);
    audio.ToggleMusic();
    // The opening clip is not fixed, so the order is checked relative to whichever came first.
    EXPECT_THAT(clips, ElementsAre(clips[0], testing::Ne(clips[0]), clips[0]));
}

}  // namespace
}  // namespace glimmora
