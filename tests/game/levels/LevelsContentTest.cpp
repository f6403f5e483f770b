/*
 * Writes small catalogues as JSON files into a temporary directory and checks what the content
 * database makes of them. The fixture's constructor lays down one sound level, its fog, its
 * environment and a set; a test adds or overwrites files, loads the directory and then reads
 * either the typed assets or the error texts. Files must be written before loading. Errors are
 * matched by file, by pointer to the field and by message, so a fault has to be reported at the
 * place where it can be mended.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsSet.h"
#include "game/levels/LevelsSettings.h"
#include "game/levels/LevelsTypes.h"
#include "game/levels/LocationEnvironmentData.h"
#include "support/TempDir.h"

namespace {

// A catalogue written as content files, checked the way start-up checks it.
class LevelsContentTest : public ::testing::Test {
protected:
    // Leaves out the catalogue and the scene, which differ between tests. The set names its level
    // with a leading @ because that is a template, and its environment by bare id.
    LevelsContentTest() {
        world.GetLog().SetCapture(true);
        world.GetLog().SetConsole(false);
        engine::RegisterEngineTypes(types);
        game::RegisterLevelsTypes(types);
        dir.Write("templates/levels/City1.json", R"({"template": {"name": "City1",
            "components": [{"type": "LevelInfo", "Difficulty": "Hard", "Type": "Boss",
                            "EnvironmentData": ["levels/NoFog"]}]}})");
        dir.Write("levels/NoFog.json", R"({"asset": "FogStaticData", "Active": false})");
        dir.Write("levels/CityEnvironment.json", R"({"asset": "LocationEnvironmentData",
            "fogInfo": {"active": true, "color": "#8090A0", "CanChangeDistance": true,
                        "distanceRange": {"min": 20, "max": 120}}})");
        dir.Write("levels/sets/City.json", R"({"asset": "LevelsSet", "name": "City",
            "locationEnvironmentData": "levels/CityEnvironment", "levels": ["@templates/levels/City1"]})");
    }

    // The scene gives the catalogue a user: the errors of a bad catalogue are expected at this
    // settings field. The first raw string ends with the opening quote of the value and the last
    // one begins with its closing quote, so settingsId goes in bare.
    void WriteScene(const std::string& settingsId) {
        dir.Write("scenes/Gameplay.json", R"({"scene": "Gameplay", "objects": [{"name": "Levels",
            "components": [{"type": "LevelsManager", "settings": ")" +
                                              settingsId + R"("}]}]})");
    }

    // The outcome is read from Ok after CheckAll, so problems found while loading and while
    // checking both count.
    bool LoadAndCheck() {
        content.Load(dir.Path());
        content.CheckAll();
        return content.Ok();
    }

    std::string Errors() const {
        std::string text;
        for (const auto& error : content.Errors()) {
            text += error.ToString() + "\n";
        }
        return text;
    }

    // content takes world and types by construction, so it is declared after them and is destroyed
    // before them.
    engine::World world;
    engine::TypeRegistry types;
    testing_support::TempDir dir{"levels-content"};
    engine::ContentDatabase content{world, types};
};

TEST_F(LevelsContentTest, ASoundCatalogueLoadsWithItsLevelsAndEnvironment) {
    dir.Write("levels/Catalogue.json",
              R"({"asset": "LevelsSettings", "LevelsEndSelection": "RandomLocation", "skipSets": 0,
                  "sets": ["levels/sets/City"]})");
    WriteScene("levels/Catalogue");
    ASSERT_TRUE(LoadAndCheck()) << Errors();
    const auto* settings = content.Get<game::LevelsSettings>("levels/Catalogue");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->LevelsEndSelection, game::LevelsEndSelection::RandomLocation);
    ASSERT_EQ(settings->TotalLevels(), 1);
    const game::LevelInfo* level = settings->Set(0)->Level(0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Object().Name(), "City1");
    EXPECT_EQ(level->Difficulty, game::LevelDifficulty::Hard);
    EXPECT_EQ(level->Type, game::LevelType::Boss);
    ASSERT_EQ(level->EnvironmentData.size(), 1u);
    // The level named its data by id alone; the resolved object reports the kind that belongs to
    // its FogStaticData asset.
    EXPECT_EQ(level->EnvironmentData[0]->Type(), game::EnvironmentDataType::Fog);
    const auto* environment = settings->Set(0)->locationEnvironmentData;
    ASSERT_NE(environment, nullptr);
    EXPECT_TRUE(environment->fogInfo.active);
    EXPECT_FLOAT_EQ(environment->fogInfo.distanceRange.max, 120.0f);
}

// A location light the renderer could not use, named at the field that is wrong.
TEST_F(LevelsContentTest, ALocationLightThatPointsNowhereOrShinesNegativeIsNamed) {
    // light is a piece of JSON pasted into lightInfo, pointer the field the error must name,
    // message a part of its text.
    struct Case {
        const char* light;
        const char* pointer;
        const char* message;
    };
    // A zero vector has a message of its own, apart from a wrong length. The second direction is
    // about 2.06 long (0.09 + 4 + 0.16 = 4.25, square root 2.06) and the third 0.95, so being 5
    // percent short is already refused.
    const Case cases[] = {
        {R"("direction": [0, 0, 0])", "/lightInfo/direction", "is zero"},
        {R"("direction": [0.3, -2, 0.4])", "/lightInfo/direction", "not a unit vector"},
        {R"("direction": [0, -0.95, 0])", "/lightInfo/direction", "not a unit vector"},
        {R"("direction": [0, -1, 0], "intensity": -0.5)", "/lightInfo/intensity", "is negative"},
        {R"("direction": [0, -1, 0], "shadowStrength": 1.5)", "/lightInfo/shadowStrength", "outside 0 to 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.light);
        // A new world and database for each case, so that errors from the case before cannot
        // satisfy the checks; the registered types are shared.
        engine::World caseWorld;
        caseWorld.GetLog().SetCapture(true);
        caseWorld.GetLog().SetConsole(false);
        engine::ContentDatabase caseContent{caseWorld, types};
        // Overwrites the environment written by the constructor; the other files stay as they
        // were.
        dir.Write("levels/CityEnvironment.json",
                  std::string(R"({"asset": "LocationEnvironmentData", "lightInfo": {"active": true, )") +
                      c.light + "}}");
        caseContent.Load(dir.Path());
        caseContent.CheckAll();
        std::string errors;
        for (const auto& error : caseContent.Errors()) {
            errors += error.ToString() + "\n";
        }
        // The closing colon ends the pointer, so an error on a longer path that starts the same
        // way does not match.
        EXPECT_NE(errors.find(std::string("levels/CityEnvironment.json: ") + c.pointer + ": "),
                  std::string::npos)
            << errors;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    }
    // A sound light, and an inactive one whatever it holds, pass.
    for (const char* light : {R"("active": true, "direction": [0.6, -0.8, 0], "intensity": 0)",
                              R"("active": false, "direction": [0, 0, 0], "intensity": -1)"}) {
        SCOPED_TRACE(light);
        engine::World caseWorld;
        caseWorld.GetLog().SetCapture(true);
        caseWorld.GetLog().SetConsole(false);
        engine::ContentDatabase caseContent{caseWorld, types};
        dir.Write("levels/CityEnvironment.json",
                  std::string(R"({"asset": "LocationEnvironmentData", "lightInfo": {)") + light + "}}");
        caseContent.Load(dir.Path());
        caseContent.CheckAll();
        // The first light has unit length (0.36 + 0.64 = 1) and shows that zero intensity is
        // allowed, as the limit refuses negative values. The second breaks both rules but is
        // switched off, so its values are not checked.
        EXPECT_TRUE(caseContent.Ok());
    }
}

// One faulty catalogue: name becomes the test's suffix, sets is the JSON array pasted into the
// catalogue, and message is the text expected in the errors.
struct BadCatalogueCase {
    const char* name;
    const char* extraFiles;  // the second set's file, or "" for none
    const char* sets;
    const char* message;
};

class LevelsBadCatalogueTest : public LevelsContentTest,
                               public ::testing::WithParamInterface<BadCatalogueCase> {};

TEST_P(LevelsBadCatalogueTest, IsAContentErrorWhereTheCatalogueIsUsed) {
    // Cases whose fault lies in the catalogue itself need no second set, so no file is written for
    // them.
    if (std::string(GetParam().extraFiles).size() > 0) {
        dir.Write("levels/sets/Broken.json", GetParam().extraFiles);
    }
    dir.Write("levels/Catalogue.json",
              std::string(R"({"asset": "LevelsSettings", "sets": )") + GetParam().sets + "}");
    WriteScene("levels/Catalogue");
    EXPECT_FALSE(LoadAndCheck());
    // Points at the LevelsManager in the scene from WriteScene: first object, first component,
    // both counted from 0.
    EXPECT_NE(Errors().find("scenes/Gameplay.json: /objects/0/components/0/settings: "), std::string::npos)
        << Errors();
    EXPECT_NE(Errors().find(GetParam().message), std::string::npos) << Errors();
}

// A set with an empty list and one with no list at all must give the same message. In MissingSet
// the city is location 0 and the null entry is location 1, which is the number the message
// carries. The names also serve as test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelsBadCatalogueTest,
    ::testing::Values(BadCatalogueCase{"EmptySet",
                                       R"({"asset": "LevelsSet", "name": "Broken", "levels": []})",
                                       R"(["levels/sets/City", "levels/sets/Broken"])",
                                       "('levels/sets/Broken') has no levels"},
                      BadCatalogueCase{"SetWithoutLevels", R"({"asset": "LevelsSet", "name": "Broken"})",
                                       R"(["levels/sets/City", "levels/sets/Broken"])",
                                       "('levels/sets/Broken') has no levels"},
                      BadCatalogueCase{"NoSets", "", "[]", "has no locations"},
                      BadCatalogueCase{"MissingSet", "", R"(["levels/sets/City", null])",
                                       "location 1 of 'levels/Catalogue' is missing"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
