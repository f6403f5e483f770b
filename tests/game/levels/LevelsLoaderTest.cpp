/*
 * Checks how a level build joins the catalogue, the played scene and the render settings. The
 * fixture constructor makes a two-location catalogue, starts a manager on it and injects a loader
 * from a container, so a test body only changes a detail and calls LoadLevel. What the build did
 * is then read back from the loader, the gameplay controller, the caption text, the recorded
 * camera pairs and the world's render settings. Destruction is deferred to the end of the frame,
 * so checks made before and after Step see different stages. Tests that restart the manager must
 * bind and inject again, because the restart destroys the manager the loader was given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelsFixture.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Container.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/flow/GameplayController.h"
#include "game/levels/LevelsLoader.h"
#include "game/levels/LocationEnvironmentCustomizer.h"
#include "game/levels/LocationEnvironmentData.h"
#include "game/shooting/IShootController.h"
#include "game/ui/PanelsHolder.h"
#include "game/ui/SharedPanel.h"

namespace {

using game::LevelInfo;

// Remembers every camera pair a level load hands it.
class CameraTaker : public engine::Component, public game::IShootController {
public:
    bool IsLastShot() const override { return false; }
    void HideGun() override {}
    void TryActivate() override {}
    void Deactivate() override {}
    void Reset() override {}
    engine::Event<>& LastShot() override { return lastShot; }
    void SetIsLastShot(bool) override {}
    bool LastShotSkipped() const override { return false; }
    void SetGun(game::Gun*) override {}
    // Stores the pair by value, so a test can still read what was handed over on an earlier load
    // after a later one, and can count the loads by the vector's size.
    void Load(const game::ShootingCameras& cameras) override { loaded.push_back(cameras); }

    engine::Signal<> lastShot;
    std::vector<game::ShootingCameras> loaded;
};

// Gives a level its two rig cameras as children of its root, the way level templates carry them.
void AddShootingCameras(LevelInfo& level) {
    // Uses the level's own scene rather than the played one. Called on a template, it puts the
    // cameras beside the template, where they are copied along with it; called on a hand-placed
    // level, it puts them in the played scene.
    engine::Scene& scene = level.Object().GetScene();
    engine::SceneObject& wide = scene.CreateObject("DefaultCamera");
    engine::SceneObject& scope = scene.CreateObject("ZoomCamera");
    wide.GetTransform().SetParent(&level.Object().GetTransform());
    scope.GetTransform().SetParent(&level.Object().GetTransform());
    level.shootingCameras.defaultCamera = wide.AddComponent<engine::VirtualCamera>();
    level.shootingCameras.zoomCamera = scope.AddComponent<engine::VirtualCamera>();
}

// A catalogue of two locations (2 and 1 levels), each with its own sky and fog, built by a loader wired
// the way the level installer wires it.
class LevelsLoaderTest : public levels_test::LevelsFixture {
protected:
    // The order matters: the catalogue comes first, then Start, which hands the manager its
    // settings, then the components, then the bindings, and injection last. The loader resolves
    // what it needs from the container, so a binding added after Inject would need another Inject
    // to reach it.
    LevelsLoaderTest() {
        MakeCatalogue({2, 1}, game::LevelsEndSelection::Loop);
        // Set 0 gets gold fog from 40 to 180 and set 1 gets frost fog from 15 to 110. No value is
        // shared between the two, so a setting left over from the other location shows up in a
        // comparison.
        for (std::size_t s = 0; s < sets.size(); ++s) {
            auto sky = std::make_unique<engine::Material>();
            sky->shader = engine::ShaderKind::GradientSky;
            auto environment = std::make_unique<game::LocationEnvironmentData>();
            environment->skyBoxMaterial = sky.get();
            environment->fogInfo.active = true;
            environment->fogInfo.color = s == 0 ? Gold : Frost;
            environment->fogInfo.CanChangeDistance = true;
            environment->fogInfo.distanceRange =
                s == 0 ? game::FloatRange(40, 180) : game::FloatRange(15, 110);
            // The set holds only a raw pointer. The two vectors filled below own the material and
            // the environment, and moving a unique_ptr into them leaves the pointee where it is,
            // so the pointers taken before the move stay valid.
            sets[s]->locationEnvironmentData = environment.get();
            skies.push_back(std::move(sky));
            environments.push_back(std::move(environment));
        }
        Start();

        engine::SceneObject& systems = scene().CreateObject("Levels");
        customizer = systems.AddComponent<game::LocationEnvironmentCustomizer>();
        loader = systems.AddComponent<game::LevelsLoader>();
        gameplay = scene().CreateObject("Gameplay").AddComponent<game::GameplayController>();

        engine::SceneObject& ui = scene().CreateObject("Ui");
        shared = ui.AddComponent<game::SharedPanel>();
        shared->name = game::PanelName::Shared;
        caption = scene().CreateObject("Caption").AddComponent<engine::Text>();
        shared->levelText = caption;
        panels = ui.AddComponent<game::PanelsHolder>();
        // The panels are registered before Initialize runs on the holder, and the shared panel
        // already has its name and text by then.
        panels->SetPanels({shared});
        panels->Initialize();

        container.BindInstanceWithInterfaces<game::LevelsManager>(manager);
        container.BindInstanceWithInterfaces<game::PanelsHolder>(panels);
        // Bound under the receiver interface as well as its own type, so a consumer that asks only
        // for something that receives a level gets this same controller.
        container.BindInstanceWithInterfaces<game::GameplayController, game::ILevelReceiver>(gameplay);
        container.BindInstanceWithInterfaces<game::LocationEnvironmentCustomizer>(customizer);
        shooter = scene().CreateObject("Rig").AddComponent<CameraTaker>();
        // Bound under the interface alone. The loader can reach the recorder only as a shoot
        // controller, while the tests keep the concrete pointer to read what was recorded.
        container.BindInstance<game::IShootController>(shooter);
        loader->Inject(container);
    }

    // Live copies of level templates in the played scene (templates themselves live in the store).
    int LiveCopies() {
        // Searches the played scene, so templates are not counted. A copy that was replaced but
        // not yet torn down is not counted either: after two builds the tests expect 1 even before
        // Step. A hand-placed level would be counted, as it carries the same component.
        std::vector<LevelInfo*> levels;
        scene().FindComponents(levels, true);
        return static_cast<int>(levels.size());
    }
    engine::RenderSettings& render() { return world.Get<engine::RenderSettings>(); }
    // Names the copy held by the creator, which is not always the level being played. With a
    // hand-placed level set, this still gives the template's name while CurrentLevel returns the
    // placed one.
    std::string Built() const {
        const LevelInfo* level = loader->Creator().Level();
        return level != nullptr ? level->Object().Name() : std::string("none");
    }

    static constexpr engine::Color Gold{0.95f, 0.85f, 0.66f, 1.0f};
    static constexpr engine::Color Frost{0.86f, 0.89f, 0.93f, 1.0f};

    std::vector<std::unique_ptr<engine::Material>> skies;
    std::vector<std::unique_ptr<game::LocationEnvironmentData>> environments;
    engine::Container container{world.GetLog()};
    game::LocationEnvironmentCustomizer* customizer = nullptr;
    game::LevelsLoader* loader = nullptr;
    game::GameplayController* gameplay = nullptr;
    game::SharedPanel* shared = nullptr;
    engine::Text* caption = nullptr;
    game::PanelsHolder* panels = nullptr;
    CameraTaker* shooter = nullptr;
};

// The copy keeps the template's name, so the name shows which template was chosen, and the pointer
// and scene comparisons show that it is a separate object in the played scene.
TEST_F(LevelsLoaderTest, BuildingCopiesTheSelectedTemplateAndHandsTheCopyToTheGameplayController) {
    loader->LoadLevel();
    EXPECT_EQ(Built(), "S0L0");
    ASSERT_NE(loader->CurrentLevel(), nullptr);
    EXPECT_NE(loader->CurrentLevel(), manager->Info()) << "the template itself must never be played";
    EXPECT_EQ(&loader->CurrentLevel()->Object().GetScene(), &scene());
    EXPECT_EQ(gameplay->Level(), loader->CurrentLevel());
    EXPECT_EQ(caption->text, "LEVEL 1");
}

TEST_F(LevelsLoaderTest, EachBuildReplacesThePreviousCopy) {
    loader->LoadLevel();
    // Only the address is kept. No Step runs before the comparison below, so the first copy still
    // occupies its memory and the second cannot be given the same address by chance.
    LevelInfo* first = loader->CurrentLevel();
    loader->LoadLevel();  // a defeat rebuilds the same level
    EXPECT_EQ(LiveCopies(), 1);
    EXPECT_EQ(Built(), "S0L0");
    EXPECT_NE(loader->CurrentLevel(), first);

    // The first location holds levels 1 and 2, so two wins from level 1 lead to level 3, which is
    // the first level of the second location.
    manager->NextLevel();
    manager->NextLevel();
    loader->LoadLevel();
    EXPECT_EQ(Built(), "S1L0");
    EXPECT_EQ(caption->text, "LEVEL 3");
    EXPECT_EQ(LiveCopies(), 1);
    Step();  // the old copies are torn down at the end of the frame
    EXPECT_EQ(LiveCopies(), 1);
    EXPECT_EQ(gameplay->Level(), loader->CurrentLevel());
}

TEST_F(LevelsLoaderTest, ThePreviousCopyStopsAtOnceNotAtTheEndOfTheFrame) {
    loader->LoadLevel();
    // The reference outlives the second load only because teardown waits for the end of the frame.
    // A Step before the check would leave it dangling.
    engine::SceneObject& old = loader->CurrentLevel()->Object();
    loader->LoadLevel();
    // Still in memory this frame, but already out of play: colliders, renderers and navmesh are gone.
    EXPECT_FALSE(old.ActiveInHierarchy());
}

TEST_F(LevelsLoaderTest, UnloadRemovesTheCopyAndTheNextBuildMakesANewOne) {
    loader->LoadLevel();
    loader->Unload();
    EXPECT_EQ(loader->CurrentLevel(), nullptr);
    EXPECT_EQ(LiveCopies(), 0);
    // With no copy left, a second call must do nothing, and the build after it must work as usual.
    loader->Unload();  // the lobby may be entered twice
    loader->LoadLevel();
    EXPECT_EQ(LiveCopies(), 1);
}

TEST_F(LevelsLoaderTest, EachLocationBringsItsOwnSkyAndFog) {
    loader->LoadLevel();
    EXPECT_EQ(render().skybox, skies[0].get());
    EXPECT_TRUE(render().fog);
    EXPECT_EQ(render().fogColor, Gold);
    EXPECT_FLOAT_EQ(render().fogStartDistance, 40);
    EXPECT_FLOAT_EQ(render().fogEndDistance, 180);

    // Levels are counted from 1 across all locations: with 2 levels in the first, number 3 is
    // S1L0. Going there and back to 1 shows that the sky and fog are applied on each build, not
    // only on the first.
    manager->SetLevel(3);
    loader->LoadLevel();
    EXPECT_EQ(render().skybox, skies[1].get());
    EXPECT_EQ(render().fogColor, Frost);
    EXPECT_FLOAT_EQ(render().fogStartDistance, 15);
    EXPECT_FLOAT_EQ(render().fogEndDistance, 110);

    manager->SetLevel(1);
    loader->LoadLevel();
    EXPECT_EQ(render().skybox, skies[0].get());
    EXPECT_EQ(render().fogColor, Gold);
}

TEST_F(LevelsLoaderTest, EachLocationLightsTheSceneAndOneWithoutALightGetsTheScenesOwnBack) {
    engine::SceneObject& sunObject = scene().CreateObject("Sun");
    sunObject.GetTransform().SetForward(glm::normalize(glm::vec3(-0.3f, -0.8f, 0.5f)));
    // Read back from the transform instead of reusing the vector passed in, so the later
    // comparison is with the direction the transform really holds after its own rounding.
    const glm::vec3 designedWay = sunObject.GetTransform().Forward();
    engine::DirectionalLight* sun = sunObject.AddComponent<engine::DirectionalLight>();
    sun->color = Frost;
    sun->intensity = 1.0f;
    sun->shadowStrength = 1.0f;
    // The sun and the ambient values are complete before the first load. They are the designed
    // state that expectDesigned looks for whenever no location light applies, so changing them
    // later would break those checks.
    customizer->sun = sun;
    render().ambientMode = engine::AmbientMode::Flat;
    render().ambientLight = engine::Color::Black();

    // A reference into the environment the first set points to, so the values written here are the
    // ones the next load sees. The same holds for the second location, whose active flag is
    // switched between visits.
    game::LightInfo& dusk = environments[0]->lightInfo;
    dusk.active = true;
    dusk.direction = glm::normalize(glm::vec3(1.0f, -0.2f, 0.1f));
    dusk.color = Gold;
    dusk.intensity = 1.4f;
    dusk.shadowStrength = 0.8f;
    dusk.ambientMode = engine::AmbientMode::SkyGround;
    dusk.ambientColor = Frost;
    dusk.ambientGroundColor = engine::Color::FromBytes(90, 40, 20);
    // The ground colour is left at its default here, yet expectLight compares it too. The first
    // location's brown ground must therefore be replaced even though this light uses the flat
    // ambient mode.
    game::LightInfo& dawn = environments[1]->lightInfo;
    dawn.active = true;
    dawn.direction = glm::vec3(0.0f, -1.0f, 0.0f);
    dawn.color = engine::Color::White();
    dawn.intensity = 0.6f;
    dawn.shadowStrength = 0.0f;
    dawn.ambientMode = engine::AmbientMode::Flat;
    dawn.ambientColor = engine::Color::FromBytes(100, 120, 100);

    const auto expectLight = [&](const game::LightInfo& light) {
        const glm::vec3 way = sun->GetTransform().Forward();
        // Both vectors have length 1, so their dot product is the cosine of the angle between
        // them. A tolerance of 1e-4 allows a deviation of about 0.8 degrees, which absorbs the
        // rounding of turning a direction into a rotation and back.
        EXPECT_NEAR(glm::dot(way, light.direction), 1.0f, 1e-4f) << way.x << " " << way.y << " " << way.z;
        EXPECT_EQ(sun->color, light.color);
        EXPECT_FLOAT_EQ(sun->intensity, light.intensity);
        EXPECT_FLOAT_EQ(sun->shadowStrength, light.shadowStrength);
        EXPECT_EQ(render().ambientMode, light.ambientMode);
        EXPECT_EQ(render().ambientLight, light.ambientColor);
        EXPECT_EQ(render().ambientGroundLight, light.ambientGroundColor);
    };
    const auto expectDesigned = [&] {
        EXPECT_NEAR(glm::dot(sun->GetTransform().Forward(), designedWay), 1.0f, 1e-4f);
        EXPECT_EQ(sun->color, Frost);
        EXPECT_FLOAT_EQ(sun->intensity, 1.0f);
        EXPECT_FLOAT_EQ(sun->shadowStrength, 1.0f);
        EXPECT_EQ(render().ambientMode, engine::AmbientMode::Flat);
        EXPECT_EQ(render().ambientLight, engine::Color::Black());
    };

    // One step of the walk: the level to load, whether the second location's light is on for that
    // load, and the light expected afterwards. A null light means the designed state.
    struct Visit {
        int level;
        bool secondLit;
        const game::LightInfo* light;  // nothing: the scene's own
    };
    const Visit visits[] = {
        {1, true, &dusk},     // the first location's low side light
        {3, true, &dawn},     // the next one replaces every part of it, the shadows too
        {2, true, &dusk},     // and back
        {3, false, nullptr},  // a location without a light: the scene's own sun, not the last one
        {1, false, &dusk},   {3, false, nullptr},
    };
    for (const Visit& visit : visits) {
        // The two lambdas are shared by all visits, so a failure inside them points at the same
        // line each time; the trace adds the level that was loaded.
        SCOPED_TRACE(testing::Message() << "level " << visit.level);
        // Set before the load, as the flag is taken into account during the build. Level 3 appears
        // both lit and unlit, so the same location is seen replacing the sun and giving it back.
        dawn.active = visit.secondLit;
        manager->SetLevel(visit.level);
        loader->LoadLevel();
        if (visit.light != nullptr) {
            expectLight(*visit.light);
        } else {
            expectDesigned();
        }
    }

    // The lobby unloads the level: its workshop is lit as the scene was designed, until the next build.
    manager->SetLevel(1);
    loader->LoadLevel();
    // Level 1 is lit by the first location, so the sun has really been changed when Unload runs.
    // Unloading restores the light but leaves the skybox alone.
    loader->Unload();
    {
        SCOPED_TRACE("unloaded");
        expectDesigned();
        EXPECT_EQ(render().skybox, skies[0].get()) << "the sky stays until the next build";
    }
    loader->LoadLevel();
    expectLight(dusk);
}

// The fog has two sources, the location and the level's own list. Here both are active and may set
// distances, so 5 to 60 must replace the location's 40 to 180.
TEST_F(LevelsLoaderTest, ALevelsFogOverrideWinsOverItsLocation) {
    game::FogStaticData blizzard;
    blizzard.Active = true;
    blizzard.Color = engine::Color::White();
    blizzard.CanChangeDistance = true;
    blizzard.DistanceRange = game::FloatRange(5, 60);
    // The override goes on the selected template before the build, as there is no copy yet. The
    // list holds pointers, so the local data must live until the load has finished.
    manager->Info()->EnvironmentData = {&blizzard};
    loader->LoadLevel();
    EXPECT_TRUE(render().fog);
    EXPECT_EQ(render().fogColor, engine::Color::White());
    EXPECT_FLOAT_EQ(render().fogStartDistance, 5);
    EXPECT_FLOAT_EQ(render().fogEndDistance, 60);
    EXPECT_EQ(render().skybox, skies[0].get()) << "an override touches the fog only";
}

TEST_F(LevelsLoaderTest, AnOverrideThatSwitchesFogOffKeepsTheLocationsColourAndDistances) {
    game::FogStaticData clear;
    // An inactive override contributes nothing but the switch. Its black colour and its range of 1
    // to 2 are there to be ignored, even with distance changes allowed.
    clear.Active = false;
    clear.Color = engine::Color::Black();
    clear.CanChangeDistance = true;
    clear.DistanceRange = game::FloatRange(1, 2);
    manager->Info()->EnvironmentData = {&clear};
    loader->LoadLevel();
    EXPECT_FALSE(render().fog);
    EXPECT_EQ(render().fogColor, Gold);
    EXPECT_FLOAT_EQ(render().fogStartDistance, 40);
    EXPECT_FLOAT_EQ(render().fogEndDistance, 180);
}

TEST_F(LevelsLoaderTest, OverridesApplyInOrderSoTheLastOneWins) {
    game::FogStaticData off;
    off.Active = false;
    game::FogStaticData on;
    on.Active = true;
    on.Color = engine::Color::Black();
    // The first entry turns fog on and makes it black, the null entry is skipped, and the last
    // turns fog off without touching the colour. Black instead of gold at the end proves that the
    // first entry was applied and not merely passed over.
    manager->Info()->EnvironmentData = {&on, nullptr, &off};
    loader->LoadLevel();
    EXPECT_FALSE(render().fog);
    EXPECT_EQ(render().fogColor, engine::Color::Black());
}

TEST_F(LevelsLoaderTest, ALocationFogThatMayNotChangeDistanceLeavesTheDistancesAsTheyWere) {
    // Values that neither location uses, so finding 7 and 77 after the load means that the
    // distances were not written at all. The colour is still taken from the location.
    render().fogStartDistance = 7;
    render().fogEndDistance = 77;
    environments[0]->fogInfo.CanChangeDistance = false;
    loader->LoadLevel();
    EXPECT_TRUE(render().fog);
    EXPECT_EQ(render().fogColor, Gold);
    EXPECT_FLOAT_EQ(render().fogStartDistance, 7);
    EXPECT_FLOAT_EQ(render().fogEndDistance, 77);
}

TEST_F(LevelsLoaderTest, APlacedTestingLevelIsPlayedWhileTheSelectedTemplateIsStillCopied) {
    engine::SceneObject& placed = scene().CreateObject("HandPlaced");
    // Once this field is set, CurrentLevel and the gameplay controller get the placed level, while
    // the creator goes on copying the selected template.
    loader->level = placed.AddComponent<LevelInfo>();
    loader->LoadLevel();
    EXPECT_EQ(Built(), "S0L0");
    EXPECT_EQ(loader->CurrentLevel(), loader->level.Get());
    EXPECT_EQ(gameplay->Level(), loader->level.Get());
}

TEST_F(LevelsLoaderTest, AnEmptyCatalogueBuildsNothingAndLeavesNoOldLevelBehind) {
    loader->LoadLevel();
    // A copy by value, needed because render() returns the live settings, which would always equal
    // themselves in the checks at the end.
    const engine::RenderSettings before = render();
    settings->sets.clear();
    Start();
    // Start destroyed the manager the loader was using, so the new one is bound and the loader
    // injected again before the next load. The first build is still in place at that point, and
    // the empty one must clear it from the scene, the loader and the gameplay controller.
    container.BindInstanceWithInterfaces<game::LevelsManager>(manager);
    loader->Inject(container);
    loader->LoadLevel();
    EXPECT_EQ(LiveCopies(), 0);
    EXPECT_EQ(loader->CurrentLevel(), nullptr);
    EXPECT_EQ(gameplay->Level(), nullptr);
    EXPECT_EQ(render().skybox, before.skybox) << "the environment keeps the last applied values";
    EXPECT_EQ(render().fogColor, before.fogColor);
}

TEST_F(LevelsLoaderTest, WithoutTheSharedPanelOrACustomizerTheLevelIsStillBuilt) {
    // Holds the manager and nothing else, so the loader finds no panels, gameplay controller or
    // shoot controller. Each of them is optional to the build.
    engine::Container bare{world.GetLog()};
    bare.BindInstanceWithInterfaces<game::LevelsManager>(manager);
    customizer->Destroy();
    loader->Inject(bare);
    // Black is not the first location's fog colour, so it survives the load only if no environment
    // was applied.
    render().fogColor = engine::Color::Black();
    loader->LoadLevel();
    EXPECT_EQ(Built(), "S0L0");
    EXPECT_EQ(caption->text, "");
    EXPECT_EQ(render().fogColor, engine::Color::Black());
}

// The customizer is present here, unlike in the test before, but the location gives it nothing to
// apply.
TEST_F(LevelsLoaderTest, ALocationWithoutEnvironmentDataChangesNothingAndDoesNotStopTheBuild) {
    sets[0]->locationEnvironmentData = nullptr;
    render().fogColor = engine::Color::Black();
    loader->LoadLevel();
    EXPECT_EQ(Built(), "S0L0");
    EXPECT_EQ(render().fogColor, engine::Color::Black());
}

TEST_F(LevelsLoaderTest, TheShootControllerGetsTheCamerasOfTheBuiltCopyNotOfTheTemplate) {
    AddShootingCameras(*manager->Info());
    // Taken by value before the load, as the pair on the template. The handed cameras must differ
    // from it: the copy's references have to point at its own child cameras, not back at the
    // template's.
    const game::ShootingCameras original = manager->Info()->shootingCameras;
    loader->LoadLevel();
    ASSERT_EQ(shooter->loaded.size(), 1u);
    // Refers to an element of the recorder's vector. The rebuild further down appends to that
    // vector and may move its elements, so this reference is not used past that load.
    const game::ShootingCameras& handed = shooter->loaded.back();
    ASSERT_NE(handed.defaultCamera.Get(), nullptr);
    ASSERT_NE(handed.zoomCamera.Get(), nullptr);
    EXPECT_NE(handed.defaultCamera.Get(), original.defaultCamera.Get());
    EXPECT_NE(handed.zoomCamera.Get(), original.zoomCamera.Get());
    EXPECT_NE(handed.defaultCamera.Get(), handed.zoomCamera.Get());
    // Both live under the copy in the played scene.
    engine::Transform& copy = loader->CurrentLevel()->Object().GetTransform();
    EXPECT_EQ(handed.defaultCamera->Object().GetTransform().Parent(), &copy);
    EXPECT_EQ(handed.zoomCamera->Object().GetTransform().Parent(), &copy);

    loader->LoadLevel();  // a rebuild hands over the new copy's cameras
    ASSERT_EQ(shooter->loaded.size(), 2u);
    EXPECT_EQ(shooter->loaded.back().defaultCamera->Object().GetTransform().Parent(),
              &loader->CurrentLevel()->Object().GetTransform());
}

TEST_F(LevelsLoaderTest, APlacedTestingLevelsCamerasAreTheOnesHandedOver) {
    // The template gets cameras as well, so there are two candidate pairs, and the placed level's
    // must win over those of the copy that is built alongside it.
    AddShootingCameras(*manager->Info());
    engine::SceneObject& placed = scene().CreateObject("HandPlaced");
    loader->level = placed.AddComponent<LevelInfo>();
    AddShootingCameras(*loader->level);
    loader->LoadLevel();
    ASSERT_EQ(shooter->loaded.size(), 1u);
    EXPECT_EQ(shooter->loaded.back().defaultCamera.Get(), loader->level->shootingCameras.defaultCamera.Get());
    EXPECT_EQ(shooter->loaded.back().zoomCamera.Get(), loader->level->shootingCameras.zoomCamera.Get());
}

TEST_F(LevelsLoaderTest, NothingBuiltHandsNoCameras) {
    // Empties only the settings' list of pointers; the fixture still owns the sets. After the
    // restart nothing can be selected, and the controller must get no call at all, not even one
    // with empty cameras.
    settings->sets.clear();
    Start();
    container.BindInstanceWithInterfaces<game::LevelsManager>(manager);
    loader->Inject(container);
    loader->LoadLevel();
    EXPECT_TRUE(shooter->loaded.empty());
}

TEST_F(LevelsLoaderTest, TheLoaderIsTheLevelsLoaderTheStatesCall) {
    // Calls through the interface pointer must reach the same build and unload as calls on the
    // concrete loader.
    game::ILevelsLoader* seam = loader;
    ASSERT_NE(seam, nullptr);
    seam->LoadLevel();
    EXPECT_EQ(LiveCopies(), 1);
    seam->Unload();
    EXPECT_EQ(LiveCopies(), 0);
}

}  // namespace
