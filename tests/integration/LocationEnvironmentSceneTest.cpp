// Each location through the real gameplay scene: its first level is the stored one, the menu builds it,
// and the scene's sun, ambient and sky follow the location's light while the audio's history records the
// location's own air.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/flow/GameStatesManager.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/LevelsSet.h"
#include "game/levels/LevelsSettings.h"
#include "game/levels/LocationEnvironmentData.h"
#include "support/Checked.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using testing_support::Checked;

// Pairs a level set's name, matched against LevelsSet::name, with the id of the clip that must be
// playing as its air.
struct LocationCase {
    const char* location;
    const char* ambience;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LocationCase. Failures then show the location's name instead of the struct's raw bytes.
void PrintTo(const LocationCase& c, std::ostream* os) {
    *os << c.location;
}

class LocationEnvironmentSceneTest : public testing_support::RealContentFixture,
                                     public ::testing::WithParamInterface<LocationCase> {
protected:
    LocationEnvironmentSceneTest() : RealContentFixture("longshot-location-environment") {}

    const game::LevelsSettings& Catalogue() const {
        return Checked(content->Get<game::LevelsSettings>("settings/Levels"));
    }
    // The level counter's value that plays the named location's first level, or 0.
    int FirstLevelOf(const std::string& location) const {
        // Levels are counted from 1 straight through the sets in catalogue order, so a set's first
        // level is 1 plus the levels of the sets before it. With sets of 3 and 4 levels, the third
        // set starts at 1 + 3 + 4 = 8. Since no level is numbered 0, that value is free to mean an
        // unknown name.
        int level = 1;
        for (int s = 0; s < Catalogue().SetCount(); ++s) {
            if (Catalogue().Set(s)->name == location) {
                return level;
            }
            level += Catalogue().LevelCount(s);
        }
        return 0;
    }
};

TEST_P(LocationEnvironmentSceneTest, TheMenuBringsTheLocationsLightAndAir) {
    const LocationCase& param = GetParam();
    const int level = FirstLevelOf(param.location);
    ASSERT_GT(level, 0) << param.location << " is not in the catalogue";
    // Stored before the scene is loaded, so that the menu builds this level and not the one a
    // fresh store would give.
    world.Find<game::DataSaver>()->SaveProperty(game::LevelsManager::LevelKey, level);
    // The loops are made on a worker; the menu would start the air once they are.
    world.Get<engine::Audio>().WaitForLoops();
    ASSERT_NO_FATAL_FAILURE(LoadContentScene("scenes/Gameplay"));
    Step();
    auto* manager = scene().FindComponent<game::GameStatesManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(
        StepUntil([&] { return Checked(manager->TopState()).Name() == game::GameStateName::Menu; }, 3.0));
    Step(2);

    const game::LevelsSet* set = Checked(scene().FindComponent<game::LevelsManager>()).CurrentSet();
    ASSERT_NE(set, nullptr);
    // Ties FirstLevelOf's count to the set that LevelsManager picked. Without it, the checks below
    // could pass against the light of another location.
    ASSERT_EQ(set->name, param.location);
    const game::LocationEnvironmentData& environment = Checked(set->locationEnvironmentData);
    const game::LightInfo& light = environment.lightInfo;
    ASSERT_TRUE(light.active) << "every shipped location lights its own levels";

    const engine::DirectionalLight& sun =
        Checked(Checked(scene().Find("Sun")).GetComponent<engine::DirectionalLight>());
    // The dot product of two unit vectors is 1 when they point the same way; the tolerance of 1e-4
    // allows about 0.8 degrees. The stored direction is normalised first, as its length says
    // nothing about where the sun points.
    EXPECT_NEAR(glm::dot(sun.GetTransform().Forward(), glm::normalize(light.direction)), 1.0f, 1e-4f);
    EXPECT_EQ(sun.color, light.color);
    EXPECT_FLOAT_EQ(sun.intensity, light.intensity);
    EXPECT_FLOAT_EQ(sun.shadowStrength, light.shadowStrength);
    const engine::RenderSettings& render = world.Get<engine::RenderSettings>();
    EXPECT_EQ(render.ambientMode, light.ambientMode);
    EXPECT_EQ(render.ambientLight, light.ambientColor);
    EXPECT_EQ(render.skybox, environment.skyBoxMaterial);

    const engine::Audio& audio = world.Get<engine::Audio>();
    EXPECT_EQ(audio.CurrentAmbience(), param.ambience);
    const auto& history = audio.History();
    // The whole history is searched, not just its last record, because other sounds may have been
    // played after the air began.
    EXPECT_TRUE(std::any_of(history.begin(), history.end(), [&](const engine::AudioPlayRecord& play) {
        return play.clip == param.ambience;
    })) << "the history records the location's air";
    // The checks above only compare names; this one makes sure that a clip really exists under
    // that name.
    EXPECT_NE(audio.FindClip(param.ambience), nullptr);
}

// The location also becomes the last part of the test's name, so it must be unique and made of
// letters and digits only. A new location is covered by this scene test only once it has a row
// here.
const LocationCase Locations[] = {
    {"Village", "ambienceVillage"}, {"Winter", "ambienceWinter"}, {"Tumbleweed", "ambienceTumbleweed"},
    {"Marsh", "ambienceMarsh"},     {"Cinder", "ambienceCinder"},
};

INSTANTIATE_TEST_SUITE_P(Locations, LocationEnvironmentSceneTest, ::testing::ValuesIn(Locations),
                         [](const auto& p) { return std::string(p.param.location); });

// No two locations of the shipped catalogue share their air or their light.
TEST(LocationEnvironmentContentTest, NoTwoLocationsShareTheirAirOrTheirSun) {
    // Only stored data is compared here, so this test goes without the fixture's scene, save store
    // and SDK. The types are registered before Load, in the same order as in RealContentFixture.
    engine::World world;
    world.GetLog().SetConsole(false);
    engine::TypeRegistry types;
    engine::RegisterEngineTypes(types);
    game::RegisterGameTypes(types);
    engine::ContentDatabase content(world, types);
    content.Load(LONGSHOT_CONTENT_DIR);
    const game::LevelsSettings& catalogue = Checked(content.Get<game::LevelsSettings>("settings/Levels"));
    // Keeps the pair loops from passing on an empty or shortened catalogue.
    ASSERT_GE(catalogue.SetCount(), 5);
    for (int a = 0; a < catalogue.SetCount(); ++a) {
        const game::LevelsSet& first = Checked(catalogue.Set(a));
        const game::LightInfo& firstLight = Checked(first.locationEnvironmentData).lightInfo;
        // Starting at a + 1 visits each pair once and never compares a set with itself: 5 sets
        // give 10 pairs.
        for (int b = a + 1; b < catalogue.SetCount(); ++b) {
            const game::LevelsSet& second = Checked(catalogue.Set(b));
            const game::LightInfo& secondLight = Checked(second.locationEnvironmentData).lightInfo;
            // Adds both names to any failure in this pass. The expectations below don't stop the
            // test, so one run reports every clashing pair.
            SCOPED_TRACE(first.name + " and " + second.name);
            EXPECT_NE(first.ambience, second.ambience);
            // For directions of unit length, a dot product below 0.99 means the two suns stand
            // more than about 8 degrees apart.
            EXPECT_LT(glm::dot(firstLight.direction, secondLight.direction), 0.99f) << "the sun stands alike";
            EXPECT_NE(firstLight.color, secondLight.color);
            EXPECT_NE(firstLight.ambientColor, secondLight.ambientColor);
        }
    }
}

}  // namespace
