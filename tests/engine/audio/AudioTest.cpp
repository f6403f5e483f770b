/*
 * Plays sounds at two levels: through the world's engine::Audio, with frames stepped by the
 * fixture, and through a bare AudioMixer that renders into a small float buffer. In the first
 * group a test asks for a clip by name, steps time and reads back the active voices, the history
 * and the current loops. In the second the clips are built by hand and Mix itself moves the voices
 * on, so exact sample values can be checked. The music and ambience loops are made on a worker, so
 * a test that needs them has to wait for them first.
 */
#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"

namespace {

class AudioTest : public testing_support::WorldFixture {
protected:
    // Initialized after the WorldFixture base, so the world already exists when the reference is
    // taken.
    engine::Audio& audio = world.Get<engine::Audio>();
};

TEST_F(AudioTest, HeadlessIsSilentButTracksWhatPlaysForTheClipsLength) {
    EXPECT_FALSE(audio.HasDevice());
    const engine::AudioClip* shot = audio.FindClip("shot");
    ASSERT_NE(shot, nullptr);
    const auto voice = audio.Play("shot", 0.5f);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(audio.IsPlaying(voice));
    ASSERT_EQ(audio.History().size(), 1u);
    EXPECT_EQ(audio.History()[0].clip, "shot");
    EXPECT_EQ(audio.History()[0].volume, 0.5f);

    // The two steps straddle the end of the clip: 0.05 s before it, then 0.05 s past it. The
    // margin keeps frame rounding from deciding the result.
    StepSeconds(shot->Length() - 0.05);
    EXPECT_TRUE(audio.IsPlaying(voice));
    StepSeconds(0.1);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_EQ(audio.ActiveVoices(), 0u);
}

TEST_F(AudioTest, SlowMotionDoesNotStretchSounds) {
    // If voices ran on scaled time, only about a tenth of the click would have played after this
    // step and the voice would still be active.
    world.GetTime().SetTimeScale(0.1f);
    const auto voice = audio.Play("click");
    StepSeconds(audio.FindClip("click")->Length() + 0.05);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(AudioTest, AnUnknownClipIsAnErrorAndPlaysNothing) {
    EXPECT_EQ(audio.Play("trumpet"), 0u);
    EXPECT_TRUE(world.GetLog().HasCaptured("no clip 'trumpet'"));
    EXPECT_TRUE(audio.History().empty());
    EXPECT_EQ(audio.ActiveVoices(), 0u);
}

TEST_F(AudioTest, SourcesRestartLayerAndStop) {
    auto& object = scene().CreateObject("Gun");
    auto* source = object.AddComponent<engine::AudioSource>();
    source->clip = "explosion";
    // A one-shot's volume is multiplied by the source's, so "hit" at 0.5 is recorded as 0.5 * 0.8
    // = 0.4. The history then holds four entries: two from Play, "hit" at index 2, and the
    // source's own clip last at 0.8.
    source->volume = 0.8f;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->Play();  // restarts rather than stacking
    EXPECT_EQ(audio.ActiveVoices(), 1u);
    source->PlayOneShot("hit", 0.5f);
    source->PlayOneShot();
    EXPECT_EQ(audio.ActiveVoices(), 3u);
    EXPECT_FLOAT_EQ(audio.History().back().volume, 0.8f);
    EXPECT_FLOAT_EQ(audio.History()[2].volume, 0.4f);
    // Stop ends the layered one-shots too, not just the main voice: the count goes from 3 to 0.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(audio.ActiveVoices(), 0u);

    // Looping keeps going until the object is switched off.
    source->loop = true;
    source->Play();
    // Longer than the 2 seconds the clip tests allow an explosion, so a voice still playing must
    // have started over.
    StepSeconds(3.0);
    EXPECT_TRUE(source->IsPlaying());
    object.SetActive(false);
    EXPECT_EQ(audio.ActiveVoices(), 0u);
}

TEST_F(AudioTest, PlayOnAwakeStartsWithTheObject) {
    auto& object = scene().CreateObject("Ambience");
    // The object is off while the source is added and set up, so the clip and the flag are in
    // place before activation starts it.
    object.SetActive(false);
    auto* source = object.AddComponent<engine::AudioSource>();
    source->clip = "reload";
    source->playOnAwake = true;
    EXPECT_EQ(audio.ActiveVoices(), 0u);
    object.SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST(AudioMixerTest, MixesVoicesWithVolumeIntoEveryChannelAndClamps) {
    engine::AudioClip loud;
    loud.samples.assign(4, 0.8f);
    engine::AudioClip quiet;
    quiet.samples.assign(2, -0.2f);
    engine::AudioMixer mixer;
    mixer.Play(quiet, 0.5f);
    // Interleaved, 4 frames of 2 channels: out[0] and out[1] are both channels of frame 0, out[4]
    // is the first channel of frame 2. The mono sample goes to each channel as -0.2 * 0.5 = -0.1.
    float out[8] = {};
    mixer.Mix(out, 4, 2);
    EXPECT_FLOAT_EQ(out[0], -0.1f);
    EXPECT_FLOAT_EQ(out[1], -0.1f);
    EXPECT_FLOAT_EQ(out[4], 0.0f);  // the clip ended after two frames
    EXPECT_EQ(mixer.ActiveVoices(), 0u);

    mixer.Play(loud, 1.0f);
    mixer.Play(loud, 1.0f);
    mixer.Mix(out, 4, 2);
    EXPECT_FLOAT_EQ(out[0], 1.0f);  // 1.6 clamped
}

TEST(AudioMixerTest, TheOldestVoiceMakesRoomWhenAllAreBusy) {
    engine::AudioClip clip;
    clip.samples.assign(1000, 0.1f);
    engine::AudioMixer mixer;
    const auto first = mixer.Play(clip, 1.0f);
    // Starts at 1 because the first voice already holds a slot. Nothing is mixed in between, so no
    // voice can end and the mixer is exactly full afterwards.
    for (size_t i = 1; i < engine::AudioMixer::MaxVoices; ++i) {
        mixer.Play(clip, 1.0f);
    }
    EXPECT_TRUE(mixer.IsPlaying(first));
    const auto extra = mixer.Play(clip, 1.0f);
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_TRUE(mixer.IsPlaying(extra));
    EXPECT_EQ(mixer.ActiveVoices(), engine::AudioMixer::MaxVoices);
}

TEST(AudioMixerTest, EachBusScalesItsOwnVoices) {
    engine::AudioClip clip;
    clip.samples.assign(4, 0.5f);
    engine::AudioMixer mixer;
    mixer.SetBusGain(engine::AudioMixer::MusicBus, 0.5f);
    mixer.Play(clip, 1.0f, false, engine::AudioMixer::MusicBus);
    float out[4] = {};
    mixer.Mix(out, 4, 1);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    mixer.SetBusGain(engine::AudioMixer::SoundBus, 0.0f);
    mixer.Play(clip, 1.0f);
    // The buffer still holds 0.25 from the first mix, so a zero here also shows that Mix
    // overwrites the buffer instead of adding to it. The new voice went to the sound bus by
    // default.
    mixer.Mix(out, 4, 1);
    EXPECT_FLOAT_EQ(out[0], 0.0f) << "a silenced bus, and the music has ended";
    mixer.SetBusGain(engine::AudioMixer::SoundBus, 7.0f);
    EXPECT_FLOAT_EQ(mixer.BusGain(engine::AudioMixer::SoundBus), 1.0f) << "never louder than made";
}

TEST_F(AudioTest, SoundAndMusicVolumesAndMuteSetTheBuses) {
    const engine::AudioMixer& mixer = audio.Mixer();
    auto gains = [&] {
        return std::pair{mixer.BusGain(engine::AudioMixer::SoundBus),
                         mixer.BusGain(engine::AudioMixer::MusicBus)};
    };
    EXPECT_EQ(gains(), std::pair(1.0f, 1.0f));
    audio.SetSoundVolume(0.4f);
    // Volumes below zero are held at 0, both in the stored setting and on the bus.
    audio.SetMusicVolume(-3.0f);
    EXPECT_FLOAT_EQ(audio.SoundVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.0f);
    EXPECT_EQ(gains(), std::pair(0.4f, 0.0f));
    // Muting zeroes the bus gains but leaves the stored volumes alone, which is how unmuting can
    // bring back 0.4 and 0.7.
    audio.SetMusicVolume(0.7f);
    audio.SetMuted(true);
    EXPECT_TRUE(audio.Muted());
    EXPECT_EQ(gains(), std::pair(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(audio.SoundVolume(), 0.4f) << "muting keeps the volumes";
    audio.SetMuted(false);
    EXPECT_EQ(gains(), std::pair(0.4f, 0.7f));
}

TEST_F(AudioTest, ALoopAskedForBeforeItIsMadeStartsOnceItIs) {
    // The loops come from a worker: the first world of the process asks before they are made.
    audio.PlayMusic("musicMenu", 0.5f);
    EXPECT_EQ(audio.CurrentMusic(), "musicMenu") << "asked for, whether or not it plays yet";
    // Waits about ten seconds at most, so a worker that never finishes fails the assertion below
    // instead of hanging the run.
    for (int i = 0; i < 1000 && !audio.LoopsMade(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Step();
    }
    ASSERT_TRUE(audio.LoopsMade());
    // The loops may have been finished after the last step in the wait, so one more frame is
    // needed for the pending request to start.
    Step();
    EXPECT_EQ(audio.CurrentMusic(), "musicMenu");
    EXPECT_EQ(audio.ActiveVoices(), 1u);
    ASSERT_FALSE(audio.History().empty());
    EXPECT_EQ(audio.History().back().clip, "musicMenu");
    EXPECT_FLOAT_EQ(audio.History().back().volume, 0.5f);
    audio.PlayMusic("musicMenu");
    EXPECT_EQ(audio.History().size(), 1u) << "started once";
}

TEST_F(AudioTest, OneMusicLoopAndOneAmbienceAtATime) {
    // With the loops made, PlayMusic and PlayAmbience start their voices at once; the counts below
    // are read without a step.
    audio.WaitForLoops();
    audio.PlayMusic("musicMenu", 0.5f);
    audio.PlayAmbience("ambienceWinter");
    EXPECT_EQ(audio.CurrentMusic(), "musicMenu");
    EXPECT_EQ(audio.ActiveVoices(), 2u);
    audio.PlayMusic("musicMenu");
    EXPECT_EQ(audio.History().size(), 2u) << "the same loop carries on";
    audio.PlayMusic("musicPlay");
    EXPECT_EQ(audio.CurrentMusic(), "musicPlay");
    EXPECT_EQ(audio.ActiveVoices(), 2u) << "the menu's loop made way";
    // Ambience loops are at most 12 seconds long by the clip tests, so that voice has gone round
    // at least once.
    StepSeconds(20.0);
    EXPECT_EQ(audio.ActiveVoices(), 2u) << "both loop";
    audio.PlayMusic("");
    // A name that matches no ambience ends the running one rather than leaving it on.
    audio.PlayAmbience("nothing at all");
    EXPECT_EQ(audio.CurrentMusic(), "");
    EXPECT_EQ(audio.CurrentAmbience(), "");
    EXPECT_EQ(audio.ActiveVoices(), 0u);
}

TEST_F(AudioTest, TheHistoryKeepsOnlyTheLatestPlays) {
    // Each play carries its index as its volume, i / 100. Ten more plays than fit push out indices
    // 0 to 9, so the front is 0.10 and the back is HistoryLength + 9.
    for (std::size_t i = 0; i < engine::Audio::HistoryLength + 10; ++i) {
        audio.Play(i % 2 == 0 ? "shot" : "click", static_cast<float>(i) / 100.0f);
    }
    ASSERT_EQ(audio.History().size(), engine::Audio::HistoryLength);
    EXPECT_FLOAT_EQ(audio.History().front().volume, 0.10f);
    EXPECT_FLOAT_EQ(audio.History().back().volume,
                    static_cast<float>(engine::Audio::HistoryLength + 9) / 100.0f);
}

}  // namespace
