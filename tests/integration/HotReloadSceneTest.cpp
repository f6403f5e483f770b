/*
 * Rewrites content files on disk while the gameplay scene runs and checks what the running world
 * takes from them. Each test edits a copy of the content, then calls Poll itself before it looks
 * for the effect. Outcomes show in three places: the loaded objects, the Failing and NeedsRestart
 * lists keyed by file, and the text streams given to the reloader. Assets and level templates are
 * refreshed in place, so pointers taken before a poll are compared after it. A level already in
 * play differs: it keeps its objects and navmesh until it is next built.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/HotReload.h"
#include "engine/assets/JsonSpanEdit.h"
#include "engine/nav/NavigationService.h"
#include "game/levels/LevelInfo.h"
#include "game/units/EnemySettings.h"
#include "game/units/SingleEnemy.h"
#include "tests/integration/ContentCopy.h"
#include "tests/integration/GameplayFlowFixture.h"

namespace {

constexpr const char* SettingsFile = "settings/Enemies/Thrower.json";

// The order of the bases matters: ContentCopy is constructed first, so ContentDir() can be called
// for the argument that GameplayFlowFixture takes.
class HotReloadSceneTest : public testing_support::ContentCopy, public testing_support::GameplayFlowFixture {
protected:
    HotReloadSceneTest() : GameplayFlowFixture("longshot-hot-reload", ContentDir()) {}

    // The reloader works on the content that is already loaded, so the scene is loaded before it
    // is created. The thrower found here is the live enemy in the level, and its Settings pointer
    // is how the tests see a reload reach the game.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadGameplay());
        reload = std::make_unique<app::HotReload>(*content, out, err);
        thrower = scene().Find("VillageLevel1/Enemies/Thrower1")->GetComponent<game::SingleEnemy>();
        ASSERT_NE(thrower, nullptr);
        ASSERT_NE(thrower->Settings, nullptr);
    }
    // The file with one value replaced, as an editor would save it.
    void Edit(const std::string& file, const std::string& pointer, const std::string& value) {
        // The value is raw JSON text, so a string needs its own quotes inside the argument, while
        // a number such as 4.5 goes in bare. If the pointer can't be set, the assertion returns
        // before the write and the file stays as it was.
        std::string text = ReadContent(file);
        std::string error;
        ASSERT_TRUE(engine::SetJsonValue(text, pointer, value, error)) << error;
        WriteContent(file, text);
    }

    std::ostringstream out;
    std::ostringstream err;
    // Declared after the streams it was given, so it is destroyed before them.
    std::unique_ptr<app::HotReload> reload;
    game::SingleEnemy* thrower = nullptr;
};

TEST_F(HotReloadSceneTest, AChangedSettingsFileReachesTheRunningWorld) {
    Tap(MainButtonCentre);
    ASSERT_EQ(Top(), game::GameStateName::Gameplay);
    const game::EnemySettings* settings = thrower->Settings;
    EXPECT_FLOAT_EQ(settings->MovementSpeed, 2.2f);

    Edit(SettingsFile, "/MovementSpeed", "4.5");
    reload->Poll();
    EXPECT_TRUE(reload->Failing().empty()) << err.str();
    // The same asset, read again: everyone holding it sees the new value while the level plays on.
    EXPECT_EQ(thrower->Settings, settings);
    EXPECT_FLOAT_EQ(settings->MovementSpeed, 4.5f);
    Step(30);
    EXPECT_EQ(Top(), game::GameStateName::Gameplay);
    EXPECT_NE(out.str().find("reloaded settings/Enemies/Thrower.json"), std::string::npos) << out.str();
}

TEST_F(HotReloadSceneTest, AFileWithErrorsIsReportedWithWhereAndTheLastGoodVersionKept) {
    const game::EnemySettings* settings = thrower->Settings;
    struct Case {
        const char* text;
        const char* pointer;
    };
    // In order: text that doesn't parse, a value of the wrong type, a field the asset doesn't have
    // and an unknown asset type. An empty pointer means that only the file name is checked, since
    // a syntax error belongs to no value.
    const Case broken[] = {
        {R"({"asset": "EnemySettings", "MovementSpeed": })", ""},
        {R"({"asset": "EnemySettings", "MovementSpeed": "fast"})", "/MovementSpeed"},
        {R"({"asset": "EnemySettings", "Speed": 3})", "/Speed"},
        {R"({"asset": "Nonsense"})", "/asset"},
    };
    const std::string good = ReadContent(SettingsFile);
    for (const Case& c : broken) {
        WriteContent(SettingsFile, c.text);
        reload->Poll();
        ASSERT_EQ(reload->Failing().count(SettingsFile), 1u) << c.text;
        const engine::ContentErrors& errors = reload->Failing().at(SettingsFile);
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front().file, SettingsFile);
        if (*c.pointer != '\0') {
            EXPECT_EQ(errors.front().pointer, c.pointer) << c.text;
        }
        // 2.2 is the value loaded at the start. It must survive each broken version, so a rejected
        // file may not leave the asset partly changed or reset to defaults.
        EXPECT_FLOAT_EQ(settings->MovementSpeed, 2.2f) << c.text;
        EXPECT_TRUE(content->Ok()) << "the loaded content keeps no errors of a file it did not take";
        Step(5);
    }
    // Fixed again, it is taken and no longer listed.
    WriteContent(SettingsFile, good);
    // The good text alone would give 2.2 again, which is also what a skipped reload would show.
    // Changing it to 3 proves that the file was read.
    Edit(SettingsFile, "/MovementSpeed", "3");
    reload->Poll();
    EXPECT_TRUE(reload->Failing().empty());
    EXPECT_FLOAT_EQ(settings->MovementSpeed, 3.0f);
}

TEST_F(HotReloadSceneTest, AChangedLevelIsTakenForItsNextBuildAndTheCopiesOfAChangedTemplateFollow) {
    engine::SceneObject* placed = scene().Find("VillageLevel1/Farmhouse");
    ASSERT_NE(placed, nullptr);
    const glm::vec3 before = placed->GetTransform().LocalPosition();
    engine::SceneObject* level = content->Template("levels/Village/Level1");
    ASSERT_NE(level, nullptr);

    // Children are counted from 0, so this is the third child, the farmhouse. Only a value changes
    // here, not the set of objects.
    Edit("levels/Village/Level1.json", "/template/children/2/position", "[-13, 2.5, 14]");
    reload->Poll();
    ASSERT_TRUE(reload->Failing().empty()) << err.str();
    EXPECT_EQ(content->Template("levels/Village/Level1"), level)
        << "the level's root stays: the catalogue holds it";
    EXPECT_EQ(level->GetTransform().Find("Farmhouse")->LocalPosition(), glm::vec3(-13, 2.5f, 14));
    EXPECT_EQ(placed->GetTransform().LocalPosition(), before)
        << "the level in play stays until the next build";

    // A new object in the level changes its shape: the level is rebuilt under the same root.
    std::string text = ReadContent("levels/Village/Level1.json");
    const std::size_t ground = text.find(R"({"name": "Ground")");
    ASSERT_NE(ground, std::string::npos);
    // The inserted text ends with a comma, which keeps the array valid. It also shifts the later
    // children: Ground moves from index 1 to 2 and Farmhouse from 2 to 3, so pointers by index
    // used before this point no longer fit.
    text.insert(ground, R"({"name": "Signpost", "position": [1, 0, 2]}, )");
    WriteContent("levels/Village/Level1.json", text);
    reload->Poll();
    ASSERT_TRUE(reload->Failing().empty()) << err.str();
    EXPECT_EQ(content->Template("levels/Village/Level1"), level);
    Step();
    EXPECT_NE(level->GetTransform().Find("Signpost"), nullptr);
    EXPECT_NE(level->GetTransform().Find("Farmhouse"), nullptr);
    auto* info = level->GetComponent<game::LevelInfo>();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->EnemiesContainer.Get(), nullptr) << "the root's references point into the new build";
    // Compares addresses, not names: the reference must lead to the Enemies object now under the
    // root, not to one from before the rebuild.
    EXPECT_EQ(&info->EnemiesContainer->Object().GetTransform(), level->GetTransform().Find("Enemies"));

    // A character template: the levels that copy it copy the new version.
    Edit("templates/characters/Thrower.json", "/template/scale", "[1.5, 1.5, 1.5]");
    reload->Poll();
    ASSERT_TRUE(reload->Failing().empty()) << err.str();
    // The level file itself was not touched by this edit; its copy of the thrower changes because
    // the template did.
    EXPECT_EQ(level->GetTransform().Find("Enemies/Thrower1")->LocalScale(), glm::vec3(1.5f));
}

// The navmesh is baked from the level's geometry: a reload that changes it is baked again when the level
// is next built, and one that changes nothing baked keeps the cached mesh.
TEST_F(HotReloadSceneTest, ALevelWhoseGroundChangedOnDiskGetsANewNavMeshAtTheNextMenu) {
    constexpr const char* LevelFile = "levels/Village/Level1.json";
    constexpr const char* Key = "levels/Village/Level1";
    auto& navigation = world.Get<engine::NavigationService>();
    // Open grass between the field wall and the farmhouse.
    const glm::vec3 spot(-4.0f, 0.0f, 2.0f);
    // The search distance of 0.3 is kept small so that the answer is about this spot and not about
    // open ground nearby.
    const auto walkable = [&] { return navigation.SamplePosition(spot, 0.3f).has_value(); };
    ASSERT_EQ(navigation.CurrentKey(), Key);
    ASSERT_TRUE(walkable());
    const engine::NavMeshData* cached = navigation.Meshes().Find(Key);
    ASSERT_NE(cached, nullptr);
    // A copy of the bytes, because the cached entry may be replaced by a later bake. For the same
    // reason the checks below look the mesh up again instead of using the old pointer.
    const std::vector<unsigned char> before = cached->tile;
    // One full round through the menu, which is what makes the level be built again. Its
    // assertions only leave the lambda, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the
    // test as well.
    const auto playAndLose = [&] {
        ASSERT_TRUE(StepUntil([&] { return !Shown(transition); }, 10.0));
        Tap(MainButtonCentre);
        ASSERT_EQ(Top(), game::GameStateName::Gameplay);
        ASSERT_NO_FATAL_FAILURE(FinishAndReturnToMenu(false));
        ASSERT_EQ(navigation.CurrentKey(), Key);
    };

    // The ground's look changes, not its shape.
    Edit(LevelFile, "/template/children/1/components/0/material", R"("materials/VillageStone")");
    reload->Poll();
    ASSERT_TRUE(reload->Failing().empty()) << err.str();
    ASSERT_NO_FATAL_FAILURE(playAndLose());
    ASSERT_NE(navigation.Meshes().Find(Key), nullptr);
    EXPECT_EQ(navigation.Meshes().Find(Key)->tile, before) << "nothing baked changed: the cached mesh stays";
    // Checked before the rock is added, so the same message found at the end can only come from
    // the second change.
    EXPECT_FALSE(world.GetLog().HasCaptured("changed since its navmesh was baked"));

    // A low rock on that grass: no headroom under it, so the spot is off the mesh once the level is rebuilt.
    std::string text = ReadContent(LevelFile);
    const std::size_t ground = text.find(R"({"name": "Ground")");
    ASSERT_NE(ground, std::string::npos);
    // With a unit box the rock covers x from -5.5 to -2.5, z from 0.5 to 3.5 and heights from 0 to
    // 1.5. Its nearest side is 1.5 from the spot, well beyond the 0.3 that walkable searches.
    text.insert(ground, R"({"name": "Rock", "position": [-4, 0.75, 2], "scale": [3, 1.5, 3], )"
                        R"("components": [{"type": "BoxCollider"}]}, )");
    WriteContent(LevelFile, text);
    reload->Poll();
    ASSERT_TRUE(reload->Failing().empty()) << err.str();
    EXPECT_TRUE(walkable()) << "the level in play keeps its mesh";
    ASSERT_NO_FATAL_FAILURE(playAndLose());
    EXPECT_FALSE(walkable());
    ASSERT_NE(navigation.Meshes().Find(Key), nullptr);
    EXPECT_NE(navigation.Meshes().Find(Key)->tile, before);
    EXPECT_TRUE(world.GetLog().HasCaptured("changed since its navmesh was baked"));
}

TEST_F(HotReloadSceneTest, ANewFileIsLoadedAndWhatWaitsForARestartIsListedWithItsFile) {
    // A second thrower's settings, new on disk: the running game has them at the next poll.
    const std::string good = ReadContent(SettingsFile);
    WriteContent("settings/Enemies/FastThrower.json", good);
    // Written and edited before the one poll, so the reloader meets the new file with 5 already in
    // it.
    Edit("settings/Enemies/FastThrower.json", "/MovementSpeed", "5");
    reload->Poll();
    EXPECT_TRUE(reload->Failing().empty()) << err.str();
    EXPECT_TRUE(reload->NeedsRestart().empty()) << err.str();
    const auto* fast = content->Get<game::EnemySettings>("settings/Enemies/FastThrower");
    ASSERT_NE(fast, nullptr);
    EXPECT_FLOAT_EQ(fast->MovementSpeed, 5.0f);
    EXPECT_NE(out.str().find("loaded new file settings/Enemies/FastThrower.json"), std::string::npos)
        << out.str();

    // Deleted, or holding another kind of content: the game plays on with what it loaded, and says so.
    std::filesystem::remove(ContentDir() / SettingsFile);
    WriteContent("settings/Enemies/FastThrower.json", R"({"template": {"name": "NotSettings"}})");
    reload->Poll();
    EXPECT_TRUE(reload->Failing().empty());
    // Neither file counts as failing: a removed file and a valid one of another kind are listed
    // apart from files with errors.
    ASSERT_EQ(reload->NeedsRestart().size(), 2u);
    for (const char* file : {SettingsFile, "settings/Enemies/FastThrower.json"}) {
        ASSERT_EQ(reload->NeedsRestart().count(file), 1u) << file;
        const engine::ContentErrors& reasons = reload->NeedsRestart().at(file);
        ASSERT_FALSE(reasons.empty());
        EXPECT_EQ(reasons.front().file, file);
        EXPECT_NE(reasons.front().ToString().find("restart"), std::string::npos)
            << reasons.front().ToString();
    }
    EXPECT_FLOAT_EQ(thrower->Settings->MovementSpeed, 2.2f);
    EXPECT_FLOAT_EQ(fast->MovementSpeed, 5.0f);
    Step(30);
    // The same pointer as before: the asset stays loaded although its file now holds a template.
    EXPECT_EQ(content->Get<game::EnemySettings>("settings/Enemies/FastThrower"), fast);

    // Put back as it was, the file no longer waits.
    WriteContent(SettingsFile, good);
    reload->Poll();
    // Each file is settled on its own: the restored one leaves the list, while the other still
    // holds a template and stays.
    EXPECT_EQ(reload->NeedsRestart().count(SettingsFile), 0u);
    EXPECT_EQ(reload->NeedsRestart().count("settings/Enemies/FastThrower.json"), 1u);
}

}  // namespace
