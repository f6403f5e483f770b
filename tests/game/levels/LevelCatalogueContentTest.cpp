/*
 * Loads the real content directory and checks that the catalogue of levels in it can be played.
 * The fixture registers the types, loads and checks the content, and hands each test the
 * catalogue; the tests then walk its locations and levels by index. Some read the templates
 * directly, others instantiate a level and look at the navigation service or the cameras of the
 * copy. The last one runs the manager and the loader together, to see a level rebuilt and then
 * changed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/KeyValueStore.h"
#include "game/GameTypes.h"
#include "game/levels/LevelsLoader.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/LevelsSet.h"
#include "game/levels/LocationEnvironmentCustomizer.h"
#include "game/levels/LocationEnvironmentData.h"
#include "support/SaverContainer.h"
#include "support/WorldFixture.h"

namespace {

constexpr const char* CatalogueId = "settings/Levels";

// The shipped catalogue, loaded and checked the way start-up loads it.
class LevelCatalogueContentTest : public testing_support::WorldFixture {
protected:
    // Both sets of types are registered before the database is created with the registry, so they
    // are known by the time SetUp loads content.
    LevelCatalogueContentTest() : store(engine::KeyValueStore::OpenInMemory()) {
        engine::RegisterEngineTypes(types);
        game::RegisterGameTypes(types);
        content = &world.Emplace<engine::ContentDatabase>(world, types);
    }

    // Loading sits here and not in the constructor because the ASSERT macros need a function
    // returning void. A fatal failure here also keeps the test body from running with a null
    // catalogue.
    void SetUp() override {
        ASSERT_TRUE(content->Load(LONGSHOT_CONTENT_DIR));
        content->CheckAll();
        ASSERT_TRUE(content->Ok()) << Errors();
        catalogue = content->Get<game::LevelsSettings>(CatalogueId);
        ASSERT_NE(catalogue, nullptr);
    }

    std::string Errors() const {
        std::string text;
        for (const auto& error : content->Errors()) {
            text += error.ToString() + "\n";
        }
        return text;
    }

    std::unique_ptr<engine::KeyValueStore> store;
    engine::TypeRegistry types;
    engine::ContentDatabase* content = nullptr;
    game::LevelsSettings* catalogue = nullptr;
};

TEST_F(LevelCatalogueContentTest, FiveLocationsOfThirtyLevelsEachWithTheirOwnSkyAndFog) {
    EXPECT_TRUE(catalogue->Problems().empty());
    ASSERT_EQ(catalogue->SetCount(), 5);
    // Levels per location in catalogue order: 5 + 5 + 5 + 7 + 8 = 30.
    const int levels[] = {5, 5, 5, 7, 8};
    // Sets drop duplicates, so two locations sharing a sky material or a fog colour would leave
    // fewer than five entries.
    std::set<const engine::Material*> skies;
    std::set<std::string> fogs;
    for (int s = 0; s < catalogue->SetCount(); ++s) {
        const game::LevelsSet* set = catalogue->Set(s);
        EXPECT_EQ(set->Count(), levels[s]) << set->Id();
        const game::LocationEnvironmentData* environment = set->locationEnvironmentData;
        ASSERT_NE(environment, nullptr) << set->Id();
        ASSERT_NE(environment->skyBoxMaterial, nullptr) << set->Id();
        EXPECT_EQ(environment->skyBoxMaterial->shader, engine::ShaderKind::GradientSky) << set->Id();
        EXPECT_TRUE(environment->fogInfo.active) << set->Id();
        EXPECT_LT(environment->fogInfo.distanceRange.min, environment->fogInfo.distanceRange.max);
        skies.insert(environment->skyBoxMaterial);
        const engine::Color& c = environment->fogInfo.color;
        // The colour becomes a text key; the commas keep its three parts apart.
        fogs.insert(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
    }
    EXPECT_EQ(skies.size(), 5u);
    EXPECT_EQ(fogs.size(), 5u);
}

// Every level stands on solid, visible ground with buildings, and its navmesh is cached under its own id.
TEST_F(LevelCatalogueContentTest, EveryLevelHasDrawnCollidingGeometryAndBakesItsOwnNavMesh) {
    auto& nav = world.Get<engine::NavigationService>();
    for (int s = 0; s < catalogue->SetCount(); ++s) {
        for (int l = 0; l < catalogue->LevelCount(s); ++l) {
            const game::LevelInfo* info = catalogue->Set(s)->Level(l);
            ASSERT_NE(info, nullptr);
            // Levels are indexed from 0 but their files are numbered from 1, so index 0 of Village
            // is levels/Village/Level1.
            const std::string id = "levels/" + catalogue->Set(s)->name + "/Level" + std::to_string(l + 1);
            // Compares addresses: the catalogue must point at the very template stored under this
            // id, not at an equal one elsewhere.
            ASSERT_EQ(content->Template(id), &info->Object()) << id << " is not where the catalogue says";

            const auto* surface = info->Object().GetComponent<engine::NavMeshSurface>();
            ASSERT_NE(surface, nullptr) << id;
            EXPECT_EQ(surface->levelKey, id);
            std::vector<engine::BoxCollider*> colliders;
            std::vector<engine::MeshRenderer*> renderers;
            info->Object().GetComponentsInChildren(colliders, true);
            info->Object().GetComponentsInChildren(renderers, true);
            EXPECT_GE(colliders.size(), 4u) << id << ": ground and a few buildings";
            for (const engine::MeshRenderer* renderer : renderers) {
                EXPECT_NE(renderer->material, nullptr) << id << "/" << renderer->Object().Name();
            }

            engine::SceneObject& copy = world.Instantiate(info->Object());
            EXPECT_TRUE(nav.HasNavMesh()) << id;
            // A key left over from the previous level would fail here, since each level expects
            // its own id.
            EXPECT_EQ(nav.CurrentKey(), id);
            EXPECT_TRUE(nav.SamplePosition({0, 0, 0}, 2.0f).has_value()) << id << ": the centre is walkable";
            copy.SetActive(false);
            copy.Destroy();
        }
    }
    // One bake for each of the 30 levels; two levels served from one cache entry would bring the
    // count below that.
    EXPECT_EQ(nav.BakeCount(), 30);
}

// Every level is shot from its own firing position: a wide and a scope camera inside the level, both
// aimed by pan and tilt, the scope one off until the scope goes up, and each of them seen over the flow's
// game camera (priority 5) and under its menu camera (priority 30) in the gameplay scene.
TEST_F(LevelCatalogueContentTest, EveryLevelCarriesItsTwoShootingCamerasAtTheFiringPosition) {
    for (int s = 0; s < catalogue->SetCount(); ++s) {
        for (int l = 0; l < catalogue->LevelCount(s); ++l) {
            const game::LevelInfo* info = catalogue->Set(s)->Level(l);
            ASSERT_NE(info, nullptr);
            const std::string id = info->Object().Name();
            engine::SceneObject& copy = world.Instantiate(info->Object());
            // Reads the copy's own LevelInfo, so its camera references must have been redirected
            // into the copy; ones still pointing at the template would fail the IsChildOf check
            // below.
            const auto* copied = copy.GetComponent<game::LevelInfo>();
            ASSERT_NE(copied, nullptr);
            const game::ShootingCameras& cameras = copied->shootingCameras;
            engine::VirtualCamera* wide = cameras.defaultCamera.Get();
            engine::VirtualCamera* scope = cameras.zoomCamera.Get();
            ASSERT_NE(wide, nullptr) << id;
            ASSERT_NE(scope, nullptr) << id;
            EXPECT_NE(wide, scope) << id;
            for (engine::VirtualCamera* camera : {wide, scope}) {
                EXPECT_TRUE(camera->Object().GetTransform().IsChildOf(copy.GetTransform())) << id;
                EXPECT_EQ(camera->aim, engine::AimStage::Pov) << id;
                // Both bounds are strict, because a camera that ties with the game or the menu
                // camera has no clear rank against it.
                EXPECT_GT(camera->Priority(), 5) << id;
                EXPECT_LT(camera->Priority(), 30) << id;
                const glm::vec3 at = camera->Object().GetTransform().Position();
                EXPECT_NEAR(at.x, 0.0f, 1e-4f) << id;
                EXPECT_NEAR(at.y, 5.0f, 1e-4f) << id;
                EXPECT_NEAR(at.z, -18.0f, 1e-4f) << id;
            }
            EXPECT_TRUE(wide->IsLive()) << id;
            // Looks at the scope object's own switch, so it must be off by itself and not merely
            // through a parent.
            EXPECT_FALSE(scope->Object().ActiveSelf()) << id << ": the scope view waits for the zoom";
            // A narrower field of view magnifies, which is what makes this the scope camera.
            EXPECT_LT(scope->lens.fieldOfView, wide->lens.fieldOfView) << id;
            copy.SetActive(false);
            copy.Destroy();
        }
    }
}

// The menu rebuilds the level after a defeat: the new copy's navmesh must survive the old copy's
// teardown, and the second build comes from the cache.
TEST_F(LevelCatalogueContentTest, RebuildingTheSameLevelKeepsItsNavMeshAndBakesOnce) {
    engine::SceneObject& systems = scene().CreateObject("Levels");
    auto* manager = systems.AddComponent<game::LevelsManager>();
    // The catalogue is assigned before Initialize, and the store is a new one in memory, so no
    // saved progress shifts the first level loaded below.
    manager->settings = catalogue;
    testing_support::SaverContainer container(*store, world.GetLog());
    manager->Inject(container);
    manager->Initialize();
    systems.AddComponent<game::LocationEnvironmentCustomizer>();
    auto* loader = systems.AddComponent<game::LevelsLoader>();
    // The manager is bound before the loader is injected, so that the loader can find it in the
    // container.
    container.BindInstanceWithInterfaces<game::LevelsManager>(manager);
    loader->Inject(container);

    auto& nav = world.Get<engine::NavigationService>();
    loader->LoadLevel();
    Step();
    // Same level again: the copy is replaced, the key stays the same and the bake count must stay
    // at 1.
    loader->LoadLevel();
    Step();
    EXPECT_TRUE(nav.HasNavMesh());
    EXPECT_EQ(nav.CurrentKey(), "levels/Village/Level1");
    EXPECT_EQ(nav.BakeCount(), 1);
    EXPECT_EQ(world.Get<engine::RenderSettings>().skybox,
              catalogue->Set(0)->locationEnvironmentData->skyBoxMaterial);

    // Number 8 goes past the five levels of the first location and lands on the third of the
    // second: 8 - 5 = 3.
    manager->SetLevel(8);
    loader->LoadLevel();
    Step();
    EXPECT_EQ(nav.CurrentKey(), "levels/Winter/Level3");
    // The blizzard override of the outpost's last level closes the fog in past the location's.
    const engine::RenderSettings& render = world.Get<engine::RenderSettings>();
    // The level's fog must end strictly nearer than its location's; an equal distance would mean
    // that the override was not applied.
    EXPECT_TRUE(render.fog);
    EXPECT_LT(render.fogEndDistance, catalogue->Set(1)->locationEnvironmentData->fogInfo.distanceRange.max);
}

}  // namespace
