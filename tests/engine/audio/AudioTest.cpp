/*
 * Steps a headless world to check how sounds start, expire and stop, then drives the mixer
 * directly with hand-made samples. The fixture tests share one Audio object, which gives out voice
 * handles, logs plays in its history and retires voices as the world is stepped. AudioSource tests
 * go through that same object, so a source's effect is read from Audio's voice count and history.
 * The mixer tests need no world, because they pass clips in and read the output buffer.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"

namespace {

class AudioTest : public testing_support::WorldFixture {
protected:
    engine::Audio& audio = world.Get<engine::Audio>();
};

TEST_F(AudioTest, HeadlessIsSilentButTracksWhatPlaysForTheClipsLength) {
    EXPECT_FALSE(audio.HasDevice());
    const engine::AudioClip* shot = audio.FindClip("shot");
    ASSERT_NE(shot, nullptr);
    // A handle of 0 means that nothing was started, so it has to be ruled out before the handle is
    // used.
    const auto voice = audio.Play("shot", 0.5f);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(audio.IsPlaying(voice));
    ASSERT_EQ(audio.History().size(), 1u);
    EXPECT_EQ(audio.History()[0].clip, "shot");
    EXPECT_EQ(audio.History()[0].volume, 0.5f);

    StepSeconds(shot->Length() - 0.05);
    EXPECT_TRUE(audio.IsPlaying(voice));
    // The two steps straddle the end of the clip: 0.05 s before it, then 0.05 s after it.
    StepSeconds(0.1);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_EQ(audio.ActiveVoices(), 0u);
}

TEST_F(AudioTest, SlowMotionDoesNotStretchSounds) {
    world.GetTime().SetTimeScale(0.1f);
    const auto voice = audio.Play("click");
    // This steps real time. At a scale of 0.1, game time covers only a tenth of the clip, so a
    // voice timed by game time would still be playing.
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
    source->volume = 0.8f;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->Play();  // restarts rather than stacking
    EXPECT_EQ(audio.ActiveVoices(), 1u);
    source->PlayOneShot("hit", 0.5f);
    source->PlayOneShot();
    EXPECT_EQ(audio.ActiveVoices(), 3u);
    EXPECT_FLOAT_EQ(audio.History().back().volume, 0.8f);
    // The history holds explosion, explosion again, hit, then explosion as a one-shot. Index 2 is
    // the hit, whose own 0.5 is multiplied by the source's 0.8 to give 0.4.
    EXPECT_FLOAT_EQ(audio.History()[2].volume, 0.4f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(audio.ActiveVoices(), 0u);

    // Looping keeps going until the object is switched off.
    source->loop = true;
    source->Play();
    StepSeconds(3.0);
    EXPECT_TRUE(source->IsPlaying());
    object.SetActive(false);
    EXPECT_EQ(audio.ActiveVoices(), 0u);
}

TEST_F(AudioTest, PlayOnAwakeStartsWithTheObject) {
    auto& object = scene().CreateObject("Ambience");
    // The object is switched off before the component is added, so clip and playOnAwake are set by
    // the time it first wakes.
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
    float out[8] = {};
    // Four frames of two interleaved channels fill the eight floats, so out[0] and out[1] are
    // frame 0 and out[4] is the left of frame 2. The quiet sample gives -0.2 * 0.5 = -0.1 in both
    // channels.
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
    // Counting starts at 1 because the first voice already holds a slot, so the loop fills the
    // mixer exactly and evicts nothing.
    for (size_t i = 1; i < engine::AudioMixer::MaxVoices; ++i) {
        mixer.Play(clip, 1.0f);
    }
    EXPECT_TRUE(mixer.IsPlaying(first));
    const auto extra = mixer.Play(clip, 1.0f);
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_TRUE(mixer.IsPlaying(extra));
    EXPECT_EQ(mixer.ActiveVoices(), engine::AudioMixer::MaxVoices);
}

TEST_F(AudioTest, TheHistoryKeepsOnlyTheLatestPlays) {
    for (std::size_t i = 0; i < engine::Audio::HistoryLength + 10; ++i) {
        audio.Play(i % 2 == 0 ? "shot" : "click", static_cast<float>(i) / 100.0f);
    }
    ASSERT_EQ(audio.History().size(), engine::Audio::HistoryLength);
    // Plays run from i = 0 to HistoryLength + 9. The ten oldest drop out, which leaves i = 10 at
    // the front with volume 0.10.
    EXPECT_FLOAT_EQ(audio.History().front().volume, 0.10f);
    EXPECT_FLOAT_EQ(audio.History().back().volume,
                    static_cast<float>(engine::Audio::HistoryLength + 9) / 100.0f);
}

}  // namespace
