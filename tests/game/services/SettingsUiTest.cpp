/*
 * Checks the settings panel's toggle animation and its button icons on a panel loaded from real
 * content files. The fixture writes clips, a controller and a template to a temporary directory,
 * loads them and instantiates the panel; the tests then click it and read the animator's state and
 * the images' sprites. Most of the checks concern where a reversed animation starts when a click
 * comes while the other one is still playing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/GameTypes.h"
#include "game/services/SettingsUi.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {

// A settings panel as content: an animator resting in "Idle" with the open (2 s) and close (0.5 s)
// states, and the two buttons' images.
class SettingsUiTest : public testing_support::WorldFixture {
protected:
    // Clip lengths in seconds. They go into the clip files and into one expected value below, but
    // the case table has its results worked out by hand for 2 and 0.5, so changing a length means
    // reworking that table.
    static constexpr float OpenLength = 2.0f;
    static constexpr float CloseLength = 0.5f;

    SettingsUiTest() {
        engine::RegisterEngineTypes(types);
        game::RegisterGameTypes(types);
        Clip("Idle", 1.0f);
        Clip("Open", OpenLength);
        Clip("Close", CloseLength);
        // The tests recognise the playing state by these state names and by the hashes SettingsUi
        // holds, so a renamed state breaks both checks.
        dir.Write("anim/Settings.json", R"({"asset": "AnimatorController",
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                {"name": "Idle", "clip": "anim/Idle"},
                {"name": "OpenSettings", "clip": "anim/Open"},
                {"name": "CloseSettings", "clip": "anim/Close"}]}]})");
        // openClip and closeClip name the same clips that the controller's states play, which
        // keeps the lengths the panel works with equal to those being animated. Each button's
        // "Image" entry matches the name of a child below.
        dir.Write("templates/Settings.json", R"({"template": {"name": "Settings",
            "components": [
                {"type": "RectTransform"},
                {"type": "Animator", "controller": "anim/Settings"},
                {"type": "SettingsUi", "openClip": "anim/Open", "closeClip": "anim/Close",
                 "soundButtonInfo": {"Image": "Sound", "Icons": {"On": "sprites/SoundOn", "Off": "sprites/SoundOff"}},
                 "vibrationButtonInfo": {"Image": "Vibration",
                                         "Icons": {"On": "sprites/VibrationOn", "Off": "sprites/VibrationOff"}},
                 "musicButtonInfo": {"Image": "Music", "Icons": {"On": "sprites/MusicOn", "Off": "sprites/MusicOff"}}}],
            "children": [
                {"name": "Sound", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                {"name": "Vibration", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                {"name": "Music", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}})");
        content = std::make_unique<engine::ContentDatabase>(world, types);
        const bool loaded = content->Load(dir.Path());
        EXPECT_TRUE(loaded);
        // Each load error becomes its own failure with its text, so a broken content file can be
        // told from a broken panel.
        for (const auto& error : content->Errors()) {
            ADD_FAILURE() << error.ToString();
        }
        engine::SceneObject* original = content->Template("templates/Settings");
        EXPECT_NE(original, nullptr);
        panel = &world.Instantiate(*original);
        settings = panel->GetComponent<game::SettingsUi>();
        animator = panel->GetComponent<engine::Animator>();
        sound = panel->GetTransform().Find("Sound")->Object().GetComponent<engine::Image>();
        vibration = panel->GetTransform().Find("Vibration")->Object().GetComponent<engine::Image>();
        music = panel->GetTransform().Find("Music")->Object().GetComponent<engine::Image>();
        Step();
    }

    engine::AnimatorStateInfo Playing() const { return animator->GetCurrentAnimatorStateInfo(0); }

    engine::TypeRegistry types;
    // Declared before content, so the directory outlives the database: members are destroyed in
    // reverse order.
    testing_support::TempDir dir{"longshot-settings"};
    std::unique_ptr<engine::ContentDatabase> content;
    engine::SceneObject* panel = nullptr;
    game::SettingsUi* settings = nullptr;
    engine::Animator* animator = nullptr;
    engine::Image* sound = nullptr;
    engine::Image* vibration = nullptr;
    engine::Image* music = nullptr;

private:
    void Clip(const std::string& name, float length) {
        dir.Write("anim/" + name + ".json",
                  R"({"asset": "AnimationClip", "loop": false, "curves": [], "length": )" +
                      std::to_string(length) + "}");
    }
};

TEST_F(SettingsUiTest, FromRestTheClickOpensFromTheStartAndClosesFromTheEnd) {
    ASSERT_TRUE(Playing().IsName("Idle"));
    settings->SettingsClick();
    EXPECT_TRUE(settings->IsActive());
    EXPECT_EQ(Playing().fullPathHash, game::SettingsUi::openSettingsHash);
    // No frame is stepped between the click and this check, so the time read is exactly the start
    // point the click chose.
    EXPECT_FLOAT_EQ(Playing().normalizedTime, 0.0f);

    // Closing while something else plays starts the close state at its end.
    animator->Play("Idle", 0, 0.3f);
    // Idle lasts 1 s and stands at 0.3, so counting it as time played would start the close state
    // at 0.7. The expected 1.0 shows that its position is not carried over.
    settings->SettingsClick();
    EXPECT_FALSE(settings->IsActive());
    EXPECT_EQ(Playing().fullPathHash, game::SettingsUi::closeSettingsHash);
    EXPECT_FLOAT_EQ(Playing().normalizedTime, 1.0f);
}

TEST_F(SettingsUiTest, TurningBackMidwayStartsAtOneMinusTheSecondsPlayedClamped) {
    struct Case {
        const char* playing;
        float playedFraction;
        bool openFirst;  // the panel's state before the click
        const char* target;
        // Expected normalised time of the target right after the click. For the clamped case 1 -
        // 1.5 = -0.5 becomes 0. The close clip lasts only 0.5 s, so turning back from it starts
        // the open state no lower than 0.5.
        float start;
    };
    // t = clip length x normalised time; the target starts at clamp(1 - t, 0, 1).
    const Case cases[] = {
        {"OpenSettings", 0.25f, true, "CloseSettings", 0.5f},  // 2 s x 0.25 = 0.5 s
        {"OpenSettings", 0.75f, true, "CloseSettings", 0.0f},  // 1.5 s: clamped
        {"OpenSettings", 0.0f, true, "CloseSettings", 1.0f},
        {"CloseSettings", 0.4f, false, "OpenSettings", 0.8f},  // 0.5 s x 0.4 = 0.2 s
        {"CloseSettings", 1.0f, false, "OpenSettings", 0.5f},
    };
    for (const Case& c : cases) {
        // All cases share one panel, and each leaves it in the opposite of its openFirst. The
        // second case therefore needs a click to open again after the first closed it, while the
        // fourth finds it already closed.
        if (settings->IsActive() != c.openFirst) {
            settings->SettingsClick();
        }
        ASSERT_EQ(settings->IsActive(), c.openFirst);
        // Replaces whatever the preparing click started, so the measured click sees exactly the
        // state and fraction of this case.
        animator->Play(c.playing, 0, c.playedFraction);
        settings->SettingsClick();
        EXPECT_EQ(settings->IsActive(), !c.openFirst);
        EXPECT_TRUE(Playing().IsName(c.target)) << c.playing << " at " << c.playedFraction;
        EXPECT_NEAR(Playing().normalizedTime, c.start, 1e-5f) << c.playing << " at " << c.playedFraction;
    }
}

TEST_F(SettingsUiTest, TheStartPointFollowsThePlayingAnimationAsFramesPass) {
    settings->SettingsClick();
    StepSeconds(0.5);  // a quarter of the 2 s open clip
    const float played = Playing().normalizedTime;
    // Guards against an animation that stands still: with nothing played, the formula below would
    // give 1 and prove nothing about passing frames.
    ASSERT_GT(played, 0.2f);
    settings->SettingsClick();
    EXPECT_TRUE(Playing().IsName("CloseSettings"));
    // Computed from the fraction actually reached, so frame rounding does not matter: at 0.25 it
    // is 1 - 2 x 0.25 = 0.5. There is no clamp here, so the fraction must stay at or below 0.5.
    EXPECT_NEAR(Playing().normalizedTime, 1.0f - OpenLength * played, 1e-5f);
}

TEST_F(SettingsUiTest, IconsFollowTheSwitchesAndTheMenuHidesTheButtons) {
    // Each switch is set both ways, so at least one of the two sprites must have been written by
    // the call and not left from loading.
    settings->UpdateSound(false);
    settings->UpdateTaptic(true);
    settings->UpdateMusic(false);
    EXPECT_EQ(sound->sprite, "sprites/SoundOff");
    EXPECT_EQ(vibration->sprite, "sprites/VibrationOn");
    EXPECT_EQ(music->sprite, "sprites/MusicOff");
    settings->UpdateSound(true);
    settings->UpdateTaptic(false);
    settings->UpdateMusic(true);
    EXPECT_EQ(sound->sprite, "sprites/SoundOn");
    EXPECT_EQ(vibration->sprite, "sprites/VibrationOff");
    EXPECT_EQ(music->sprite, "sprites/MusicOn");

    settings->SettingsClick();
    ASSERT_TRUE(settings->IsActive());
    settings->ToMenu();
    EXPECT_FALSE(settings->IsActive());
    // Looks at each button's own flag, so hiding only the panel would not pass.
    EXPECT_FALSE(sound->Object().ActiveSelf());
    EXPECT_FALSE(vibration->Object().ActiveSelf());
    EXPECT_FALSE(music->Object().ActiveSelf());
    // The next click opens again, as from a closed panel.
    settings->SettingsClick();
    EXPECT_TRUE(settings->IsActive());
    EXPECT_TRUE(Playing().IsName("OpenSettings"));
}

}  // namespace
