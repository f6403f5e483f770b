// The settings panel in the real gameplay scene: opened from the menu, each button steps its setting,
// which is stored at once and put into effect at once; what is stored is read at the next start, and a
// stored value out of range or a record that cannot be read falls back to the defaults with a warning.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/camera/Impulses.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/DataSaver.h"
#include "game/services/GameSettings.h"
#include "game/services/HapticsManager.h"
#include "game/services/SettingsUi.h"
#include "game/shooting/AimController.h"
#include "game/shooting/DefaultAim.h"
#include "game/shooting/FinalBulletController.h"
#include "tests/integration/GameplayFlowFixture.h"

namespace {

using game::PlayerSetting;
using game::PlayerSettingsData;

// The helpers look at a setting from two sides: the record in the store and the live component
// that the setting changes. A row of the panel is found by its name under the card, so a test can
// tap it and read its label.
class SettingsSceneTest : public testing_support::GameplayFlowFixture {
protected:
    SettingsSceneTest() : GameplayFlowFixture("longshot-settings-scene") {}

    // Asks the saver on each call instead of GameSettings, so a check sees what a tap has really
    // stored and not only what the panel holds in memory.
    PlayerSettingsData Stored() { return world.Find<game::DataSaver>()->Get(PlayerSettingsData{}); }
    // Writes raw text under the record's type name without going through Save, which is how a test
    // plants a record that saving a PlayerSettingsData would not produce.
    void StoreText(const std::string& text) {
        world.Get<engine::KeyValueStore>().SetString(PlayerSettingsData::TypeName, text);
    }
    // The joined path is a temporary that lives until the end of the full expression, long enough
    // for the lookup to read its c_str().
    game::Button* Row(const char* name) {
        return Component<game::Button>(("Canvas/Settings/Card/" + std::string(name)).c_str());
    }
    // The tests expect 0 in the default layout and 1 in the left-handed one.
    float PauseButtonAnchor() {
        return Component<engine::RectTransform>("Canvas/GameplayPanel/PauseButton")->anchorMin.x;
    }
    float CaptionSize() { return Component<engine::Text>("Canvas/SharedGameplay/LevelCaption")->fontSize; }
};

TEST_F(SettingsSceneTest, EachButtonStoresItsSettingAndAppliesItAtOnce) {
    ASSERT_NO_FATAL_FAILURE(LoadGameplay());
    auto* aim = Component<game::AimController>("ShootingRig");
    auto* haptics = Component<game::HapticsManager>("Services");
    // The baselines are read before the first tap, because later checks are relative to them: a
    // speed must become 1.25 times its baseline, and the caption must grow by more than a tenth.
    const float wide = aim->DefaultSensitivity();
    const float scope = aim->ZoomSensitivity();
    const float caption = CaptionSize();
    auto* crosshair = Component<game::DefaultAim>("Canvas/GameplayPanel/Aims/Crosshair");
    const engine::Color targetColour = crosshair->highlightColor;
    auto* replay = Component<game::FinalBulletController>("FinalBullet");
    engine::Audio& audio = world.Get<engine::Audio>();
    EXPECT_EQ(audio.SoundVolume(), 1.0f);
    auto* panel = Component<game::SettingsUi>("Canvas/Settings");
    ASSERT_NO_FATAL_FAILURE(TapButton(Component<game::Button>("Canvas/MenuPanel/SettingsButton")));
    ASSERT_TRUE(panel->IsActive());
    StepSeconds(0.5);  // the card has grown open

    // The two predicates are kept apart so that a setting which is stored but has no effect, or
    // the reverse, fails on its own line.
    struct Case {
        const char* row;
        const char* label;
        std::function<bool(const PlayerSettingsData&)> stored;
        std::function<bool()> applied;
    };
    // The order matters for the two volumes: the Sound row expects the music still at 1, so it has
    // to come before the Music row. The lambdas hold references to this test's locals and must not
    // outlive it. 1.25 is exact in binary and can be compared with ==, while the scaled
    // sensitivities are products and get a tolerance.
    const Case cases[] = {
        {"Haptics", "VIBRATION: OFF", [](auto& s) { return !s.haptics; },
         [&] { return !haptics->IsActive(); }},
        {"AimSensitivity", "AIM SPEED: 1.25x", [](auto& s) { return s.aimSensitivity == 1.25f; },
         [&] { return std::abs(aim->DefaultSensitivity() - wide * 1.25f) < 1e-6f; }},
        {"ScopeSensitivity", "SCOPE SPEED: 1.25x", [](auto& s) { return s.scopeSensitivity == 1.25f; },
         [&] { return std::abs(aim->ZoomSensitivity() - scope * 1.25f) < 1e-6f; }},
        {"LeftHanded", "LEFT-HANDED: ON", [](auto& s) { return s.leftHanded; },
         [&] { return PauseButtonAnchor() == 1.0f; }},
        {"LargerText", "LARGER TEXT: ON", [](auto& s) { return s.largerText; },
         [&] { return CaptionSize() > caption * 1.1f; }},
        {"Sound", "SOUND: OFF", [](auto& s) { return !s.sound; },
         [&] { return audio.SoundVolume() == 0.0f && audio.MusicVolume() == 1.0f; }},
        {"Music", "MUSIC: OFF", [](auto& s) { return !s.music; },
         [&] { return audio.MusicVolume() == 0.0f; }},
        {"ReducedMotion", "REDUCED MOTION: ON", [](auto& s) { return s.reducedMotion; },
         [&] { return !world.Get<engine::Impulses>().Enabled() && replay->ReducedMotion(); }},
        {"ColourSafeReticle", "CLEAR RETICLE: ON", [](auto& s) { return s.colourSafeReticle; },
         [&] {
             // Over a target: black and solid instead of red, on the white ring.
             return crosshair->highlightColor == engine::Color::FromBytes(0, 0, 0) &&
                    crosshair->highlightSprite == "sprites/CrosshairDot";
         }},
    };
    // The rows share one scene and nothing is reset between them, so each setting is stepped once
    // from its default and stays changed while the following rows are tapped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_NO_FATAL_FAILURE(TapButton(Row(c.row)));
        EXPECT_TRUE(c.stored(Stored()));
        EXPECT_TRUE(c.applied());
        EXPECT_EQ(Row(c.row)->text->text, c.label);
    }

    // Stepping the switches back undoes their effect.
    ASSERT_NO_FATAL_FAILURE(TapButton(Row("LeftHanded")));
    ASSERT_NO_FATAL_FAILURE(TapButton(Row("LargerText")));
    ASSERT_NO_FATAL_FAILURE(TapButton(Row("ColourSafeReticle")));
    ASSERT_NO_FATAL_FAILURE(TapButton(Row("ReducedMotion")));
    ASSERT_NO_FATAL_FAILURE(TapButton(Row("Sound")));
    ASSERT_NO_FATAL_FAILURE(TapButton(Row("Music")));
    // Six of the nine rows have been stepped back by now. Haptics and the two speeds keep their
    // changed values, so nothing is expected of them here.
    EXPECT_EQ(audio.SoundVolume(), 1.0f);
    EXPECT_EQ(audio.MusicVolume(), 1.0f);
    EXPECT_EQ(PauseButtonAnchor(), 0.0f);
    // Compared within float rounding, unlike the anchors and volumes, which are expected to hit 0
    // or 1 exactly.
    EXPECT_FLOAT_EQ(CaptionSize(), caption);
    EXPECT_EQ(crosshair->highlightColor, targetColour);
    EXPECT_TRUE(crosshair->highlightSprite.empty());
    EXPECT_TRUE(world.Get<engine::Impulses>().Enabled());
    EXPECT_FALSE(replay->ReducedMotion());
    ASSERT_NO_FATAL_FAILURE(TapButton(Component<game::Button>("Canvas/Settings/Card/Close")));
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(SettingsSceneTest, WhatIsStoredIsAppliedAtStart) {
    PlayerSettingsData stored;
    stored.haptics = false;
    stored.aimSensitivity = 2.0f;
    stored.leftHanded = true;
    // The record has to be saved before the scene is loaded, because the test checks what the
    // components pick up at start, without a tap.
    world.Find<game::DataSaver>()->Save(stored);
    ASSERT_NO_FATAL_FAILURE(LoadGameplay());
    EXPECT_EQ(Component<game::GameSettings>("Canvas/Settings")->Data(), stored);
    EXPECT_FALSE(Component<game::HapticsManager>("Services")->IsActive());
    // The stored factor 2.0 multiplies the rig's own sensitivity, so 0.2 stands for an unscaled
    // 0.1 in the scene; a new value there changes this number too.
    EXPECT_FLOAT_EQ(Component<game::AimController>("ShootingRig")->DefaultSensitivity(), 0.2f);
    EXPECT_EQ(PauseButtonAnchor(), 1.0f);
    // The panel has not been opened in this test, so the labels must already match the stored
    // record after loading.
    EXPECT_EQ(Row("LeftHanded")->text->text, "LEFT-HANDED: ON");
}

// Haptics tells the two kinds of repair apart. Its default is true, so a false that survives shows
// that only the bad field was replaced, and a true shows that the whole record was dropped.
struct BadStored {
    const char* stored;
    bool haptics;  // what survives of the record
};

// The base fixture is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BadStoredSettingsTest : public SettingsSceneTest, public testing::WithParamInterface<BadStored> {};

// For example, haptics false with an aim sensitivity of 9.0 loads as haptics false and aim 1.0,
// while text that is not JSON loads as haptics true and both speeds 1.0.
TEST_P(BadStoredSettingsTest, FallBackToDefaultsWithAWarning) {
    StoreText(GetParam().stored);
    ASSERT_NO_FATAL_FAILURE(LoadGameplay());
    const PlayerSettingsData& data = Component<game::GameSettings>("Canvas/Settings")->Data();
    EXPECT_EQ(data.haptics, GetParam().haptics);
    EXPECT_EQ(data.aimSensitivity, 1.0f);
    EXPECT_EQ(data.scopeSensitivity, 1.0f);
    EXPECT_FALSE(Complaints().empty()) << "a warning names what was wrong";
}

// The last record is valid JSON with a string where a bool belongs; that counts as unreadable, so
// haptics comes back as the default true.
INSTANTIATE_TEST_SUITE_P(OutOfRangeOrUnreadable, BadStoredSettingsTest,
                         testing::Values(BadStored{R"({"haptics":false,"aimSensitivity":9.0})", false},
                                         BadStored{R"({"haptics":false,"scopeSensitivity":-1.0})", false},
                                         BadStored{"{not json", true},
                                         BadStored{R"({"haptics":"yes"})", true}));

}  // namespace
