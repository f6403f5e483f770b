#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Container.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UiTestSupport.h"
#include "game/common/DataSaver.h"
#include "game/common/GameResultEventChannel.h"
#include "game/flow/AddRewardForEnemy.h"
#include "game/flow/CamerasHolder.h"
#include "game/flow/CamerasSwitcher.h"
#include "game/flow/GameInstaller.h"
#include "game/flow/GameOverPanel.h"
#include "game/flow/GameOverState.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/GameplayController.h"
#include "game/flow/GameplayInstaller.h"
#include "game/flow/GameplayState.h"
#include "game/flow/IntValueHolder.h"
#include "game/flow/LevelInstaller.h"
#include "game/flow/LobbyState.h"
#include "game/flow/MenuState.h"
#include "game/flow/PassiveStates.h"
#include "game/flow/StartGameTransitionState.h"
#include "game/flow/TransitionPanel.h"
#include "game/flow/UiInstaller.h"
#include "game/flow/VictoryPanel.h"
#include "game/flow/VictoryState.h"
#include "game/levels/ILevelsLoader.h"
#include "game/services/AdvertisingManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/EventsAnalyticsProvider.h"
#include "game/services/IAdvertisingProvider.h"
#include "game/services/ServicesInstaller.h"
#include "game/shooting/IShootController.h"
#include "game/ui/PanelsHolder.h"
#include "game/ui/SharedPanel.h"
#include "game/units/IEnemiesManager.h"
#include "support/SdkStandIns.h"
#include "support/TempDir.h"

namespace flow_test {

// Stands in for the shooting and units collaborators the flow calls; records what it was asked.
class FlowActors : public engine::Component,
                   public game::IShootController,
                   public game::IEnemiesManager,
                   public game::ILevelsLoader {
public:
    static constexpr const char* TypeName = "FlowActors";

    // Names in the order of the calls. Nothing here clears the list, so a count covers everything
    // since the scene was built, including the calls made while it started.
    std::vector<std::string> calls;
    // Written by the flow through SetIsLastShot or directly by a test; neither way leaves an entry
    // in the call list.
    bool lastShot = false;
    // Has no setter among the overrides, so a test writes it directly to act as the player
    // skipping the replay.
    bool lastShotSkipped = false;
    // Handed out by reference, so listeners attach to this very object. The actor itself does not
    // raise it.
    engine::Event<> lastShotEvent;

    bool IsLastShot() const override { return lastShot; }
    void SetIsLastShot(bool value) override { lastShot = value; }
    bool LastShotSkipped() const override { return lastShotSkipped; }
    void SetGun(game::Gun*) override { calls.push_back("SetGun"); }
    void Load(const game::ShootingCameras&) override { calls.push_back("LoadCameras"); }
    engine::Event<>& LastShot() override { return lastShotEvent; }
    void HideGun() override { calls.push_back("HideGun"); }
    void TryActivate() override { calls.push_back("TryActivate"); }
    void Deactivate() override { calls.push_back("Deactivate"); }
    // Serves the shooting and the enemies Reset alike.
    void Reset() override { calls.push_back("Reset"); }
    // Recorded under its own name to keep it apart from the loader's LoadLevel below. Tests count
    // "LoadLevel" as level builds, and one shared name would mix the two.
    void LoadLevel(engine::Transform*, int) override { calls.push_back("EnemiesLoadLevel"); }
    void StartGame() override { calls.push_back("StartGame"); }
    void Stop() override { calls.push_back("Stop"); }
    void KillAll() override { calls.push_back("KillAll"); }
    // A null boss stands for a level without one.
    engine::Component* Boss() const override { return nullptr; }
    void LoadLevel() override { calls.push_back("LoadLevel"); }
    void Unload() override { calls.push_back("Unload"); }
};

// An advert network whose interstitial stays up until the test closes it.
class ScriptedAds : public engine::Component, public game::IAdvertisingProvider {
public:
    static constexpr const char* TypeName = "ScriptedAds";

    // The answer to CanShowInterstitial whatever its arguments. False by default, so adverts stay
    // out of a test unless it asks for them.
    bool available = false;
    // Raised by ShowInterstitial and lowered only by the test, which decides how long the flow has
    // to wait.
    bool active = false;
    int shown = 0;

    void Initialize() override {}
    void ShowInterstitial() override {
        ++shown;
        active = true;
    }
    bool CanShowInterstitial(int, game::GameResultType) override { return available; }
    bool IsInterstitialActive() const override { return active; }
};

// The gameplay scene's flow built in code: states, panels with their clips, cameras, installers and the
// services, brought up in the order a scene load uses.
class FlowFixture : public ui_test::UiFixture {
protected:
    // Seconds of the fade clip. Tests expect the switch to the menu around its middle, 0.5 s in,
    // and the cover gone after its end.
    static constexpr float TransitionLength = 1.0f;
    // Seconds of the clip on both result panels; their buttons are expected once it has played.
    static constexpr float AppearLength = 0.5f;

    // The order matters: the clips and controllers must be on disk before Load reads the folder,
    // and the animation types are registered before the database has to build assets of those
    // types.
    FlowFixture() : store(engine::KeyValueStore::OpenInMemory()) {
        world.Emplace<game::DataSaver>(*store, world.GetLog());
        testing_support::PutSdkStandIns(world);
        engine::RegisterAnimTypes(types);
        Clip("Fade", TransitionLength);
        Clip("Appear", AppearLength);
        Controller("Transition", "Fade");
        Controller("Result", "Appear");
        content = std::make_unique<engine::ContentDatabase>(world, types);
        // A failed load is reported but does not stop the constructor, since gtest's fatal
        // assertions cannot be used in one.
        EXPECT_TRUE(content->Load(dir.Path()));
    }

    // Looks up the asset by path without its extension: "Result" becomes "anim/Result", which the
    // constructor wrote as anim/Result.json. The object must not have to animate before this, as
    // the controller is set here.
    engine::Animator* AnimatorOn(engine::SceneObject& object, const char* controllerName) {
        auto* animator = object.AddComponent<engine::Animator>();
        animator->SetController(
            content->Get<engine::AnimatorController>(std::string("anim/") + controllerName));
        return animator;
    }

    // Creates the panel under the canvas, gives it its key and lists it with the UI installer. It
    // needs uiInstaller to be set, so it can be called only once the installers exist. The
    // installer's list keeps the order of the calls.
    template <class T>
    T* AddPanel(const char* name, game::PanelName key) {
        engine::SceneObject& object = scene().CreateObject(name, &canvasObject->GetTransform());
        object.AddComponent<engine::RectTransform>();
        T* panel = object.AddComponent<T>();
        panel->name = key;
        uiInstaller->panels.emplace_back(panel);
        return panel;
    }
    engine::Text* AddText(engine::SceneObject& parent) {
        return scene().CreateObject("Text", &parent.GetTransform()).AddComponent<engine::Text>();
    }
    game::Button* AddButton(engine::SceneObject& parent) {
        return scene().CreateObject("Button", &parent.GetTransform()).AddComponent<game::Button>();
    }
    // Puts the engine camera, which carries the priority, and the game camera, which carries the
    // key, on one object, and lists the latter with camerasHolder, which must exist by then. Both
    // scene cameras get priority 10, so priority does not tell them apart; tests look at which
    // object is active.
    game::VirtualCamera* AddCamera(const char* name, game::CameraName key, int priority) {
        engine::SceneObject& object = scene().CreateObject(name);
        object.AddComponent<engine::VirtualCamera>()->priority = priority;
        auto* camera = object.AddComponent<game::VirtualCamera>();
        camera->name = key;
        camerasHolder->cameras.emplace_back(camera);
        return camera;
    }

    // Builds the whole flow; `initial` is the designer's initial state.
    void BuildScene(game::GameStateName initial = game::GameStateName::Menu) {
        // Holds back the wake-up of the components until ResumeLifecycle. Without it they could
        // wake as they are added, before the fields below are set and the services injected.
        scene().SuspendLifecycle();
        engine::SceneObject& installers = scene().CreateObject("Installers");
        gameInstaller = installers.AddComponent<game::GameInstaller>();
        gameplayInstaller = installers.AddComponent<game::GameplayInstaller>();
        levelInstaller = installers.AddComponent<game::LevelInstaller>();
        servicesInstaller = installers.AddComponent<game::ServicesInstaller>();
        uiInstaller = installers.AddComponent<game::UiInstaller>();

        // The manager and the states share one object, so a test that deactivates the manager's
        // object switches off the states with it.
        engine::SceneObject& states = scene().CreateObject("GameStates");
        manager = states.AddComponent<game::GameStatesManager>();
        manager->initialState = initial;
        menu = states.AddComponent<game::MenuState>();
        gameplay = states.AddComponent<game::GameplayState>();
        gameOver = states.AddComponent<game::GameOverState>();
        states.AddComponent<game::CompleteStepState>();
        victory = states.AddComponent<game::VictoryState>();
        states.AddComponent<game::StartGameTransitionState>();
        states.AddComponent<game::FinalShotState>();
        // No lobby is built to go with this state, which lets a test check that the flow finds its
        // way back to the menu.
        states.AddComponent<game::LobbyState>();
        gameInstaller->gameStatesManager = manager;

        engine::SceneObject& cameras = scene().CreateObject("Cameras");
        camerasHolder = cameras.AddComponent<game::CamerasHolder>();
        camerasSwitcher = cameras.AddComponent<game::CamerasSwitcher>();
        // Both cameras start switched off, so an active camera in a test was turned on by the
        // flow.
        camerasSwitcher->deactivateAllOnStart = true;
        gameInstaller->camerasHolder = camerasHolder;
        gameInstaller->camerasSwitcher = camerasSwitcher;
        menuCamera = AddCamera("MenuCamera", game::CameraName::Menu, 10);
        gameCamera = AddCamera("GameCamera", game::CameraName::Game, 10);
        engine::SceneObject& start = scene().CreateObject("StartTransition");
        gameInstaller->startGameTransition = start.AddComponent<game::StartGameTransition>();

        engine::SceneObject& actorsObject = scene().CreateObject("Actors");
        // One component plays the shooting, the enemies and the level loader, so the installers
        // below all get the same object and the calls land in one list in their true order.
        actors = actorsObject.AddComponent<FlowActors>();
        gameplayInstaller->enemiesManager = &actorsObject;
        gameplayInstaller->shootController = &actorsObject;
        levelInstaller->levelsLoader = &actorsObject;

        engine::SceneObject& levels = scene().CreateObject("Levels");
        levelsManager = levels.AddComponent<game::LevelsManager>();
        gameResult = levels.AddComponent<game::GameResult>();
        // The channel belongs to the fixture, so a test can report a win or a loss on it without
        // playing a level.
        gameResult->eventChannel = &resultChannel;
        controller = levels.AddComponent<game::GameplayController>();
        controller->enemiesManager = &actorsObject;
        levelInstaller->levelsManager = levelsManager;
        levelInstaller->gameResult = gameResult;
        gameplayInstaller->gameplayController = controller;

        engine::SceneObject& services = scene().CreateObject("Services");
        services.AddComponent<game::EventsAnalyticsProvider>();
        // Shares the object of the advertising manager; no field set here links the two.
        ads = services.AddComponent<ScriptedAds>();
        servicesInstaller->analyticsManager = services.AddComponent<game::AnalyticsManager>();
        servicesInstaller->advertisingManager = services.AddComponent<game::AdvertisingManager>();

        engine::SceneObject& wallet = scene().CreateObject("Wallet");
        coins = wallet.AddComponent<game::IntValueHolder>();
        coins->id = "Coins";
        reward = wallet.AddComponent<game::AddRewardForEnemy>();
        // The reward gathers a level's coins and the holder keeps the player's total. A win moves
        // them over: 35 gathered raises the total from 0 to 35, while a defeat leaves it at 0.
        reward->coinsHolder = coins;

        // The six AddPanel calls that follow make up the bound panel list, whose size a test
        // checks. Adding a panel here changes that number.
        uiInstaller->panelsHolder = canvasObject->AddComponent<game::PanelsHolder>();
        menuPanel = AddPanel<game::MenuPanel>("MenuPanel", game::PanelName::Menu);
        gameplayPanel = AddPanel<game::GameplayPanel>("GameplayPanel", game::PanelName::Gameplay);
        sharedGameplay = AddPanel<game::Panel>("SharedGameplay", game::PanelName::SharedGameplay);
        shared = AddPanel<game::SharedPanel>("Shared", game::PanelName::Shared);
        shared->levelText = AddText(shared->Object());
        victoryPanel = AddPanel<game::VictoryPanel>("VictoryPanel", game::PanelName::Victory);
        victoryPanel->animator = AnimatorOn(victoryPanel->Object(), "Result");
        victoryPanel->levelText = AddText(victoryPanel->Object());
        victoryPanel->coinsRewardText = AddText(victoryPanel->Object());
        victoryPanel->nextLevelButton = AddButton(victoryPanel->Object());
        gameOverPanel = AddPanel<game::GameOverPanel>("GameOverPanel", game::PanelName::GameOver);
        gameOverPanel->animator = AnimatorOn(gameOverPanel->Object(), "Result");
        gameOverPanel->levelText = AddText(gameOverPanel->Object());
        gameOverPanel->restartButton = AddButton(gameOverPanel->Object());
        victory->victoryPanel = victoryPanel;
        victory->coinsRewardHolder = reward;
        gameOver->gameOverPanel = gameOverPanel;
        gameOver->coinsReward = reward;
        // Created by hand instead of through AddPanel, so it stays out of the panel list and
        // reaches the installer through a field of its own.
        engine::SceneObject& transitionObject =
            scene().CreateObject("Transition", &canvasObject->GetTransform());
        transition = transitionObject.AddComponent<game::TransitionPanel>();
        transition->animator = AnimatorOn(transitionObject, "Transition");
        // Switched off before the lifecycle resumes, so the cover is hidden until a transition
        // starts.
        transitionObject.SetActive(false);
        uiInstaller->transitionPanel = transition;

        // The order of a scene load: bindings, injection, wake-up, Initialize in binding order, starts.
        std::vector<engine::IInstaller*> found;
        scene().FindComponents(found, true);
        // All installers finish before the first injection, so an object can receive a service
        // that an installer later in the scene binds.
        for (engine::IInstaller* installer : found) {
            installer->InstallBindings(container);
        }
        container.InjectScene(scene());
        container.InjectConstructed();
        // Wake-up code runs from here on, with the fields wired and the services injected.
        scene().ResumeLifecycle();
        container.InitializeAll();
        // Comes last because the initial state is pushed at the start, which needs the states
        // registered and the panels and cameras set up. A test can therefore read the top state
        // right after BuildScene.
        scene().RunPendingStarts();
    }

    // Reads the object's own flag only; an inactive parent would not make the panel count as
    // hidden.
    bool Shown(const engine::Component* panel) const { return panel->Object().ActiveSelf(); }
    // Follows the top state without a null check, so it needs a built scene with a state on the
    // stack.
    game::GameStateName Top() const { return manager->TopState()->Name(); }

    // Declared before the content database, which is built on it: members are destroyed in reverse
    // order, so the registry outlives the database.
    engine::TypeRegistry types;
    testing_support::TempDir dir{"longshot-flow"};
    std::unique_ptr<engine::ContentDatabase> content;
    // Lives in memory, so each test starts with nothing saved and leaves no save file behind.
    std::unique_ptr<engine::KeyValueStore> store;
    engine::Container container{world.GetLog()};
    game::GameResultEventChannel resultChannel;

    // The pointers from here on only refer to components that belong to scene objects. They are
    // null until BuildScene fills them.
    game::GameInstaller* gameInstaller = nullptr;
    game::GameplayInstaller* gameplayInstaller = nullptr;
    game::LevelInstaller* levelInstaller = nullptr;
    game::ServicesInstaller* servicesInstaller = nullptr;
    game::UiInstaller* uiInstaller = nullptr;
    game::GameStatesManager* manager = nullptr;
    game::MenuState* menu = nullptr;
    game::GameplayState* gameplay = nullptr;
    game::GameOverState* gameOver = nullptr;
    game::VictoryState* victory = nullptr;
    game::CamerasHolder* camerasHolder = nullptr;
    game::CamerasSwitcher* camerasSwitcher = nullptr;
    game::VirtualCamera* menuCamera = nullptr;
    game::VirtualCamera* gameCamera = nullptr;
    FlowActors* actors = nullptr;
    ScriptedAds* ads = nullptr;
    game::LevelsManager* levelsManager = nullptr;
    game::GameResult* gameResult = nullptr;
    game::GameplayController* controller = nullptr;
    game::IntValueHolder* coins = nullptr;
    game::AddRewardForEnemy* reward = nullptr;
    game::MenuPanel* menuPanel = nullptr;
    game::GameplayPanel* gameplayPanel = nullptr;
    game::Panel* sharedGameplay = nullptr;
    game::SharedPanel* shared = nullptr;
    game::VictoryPanel* victoryPanel = nullptr;
    game::GameOverPanel* gameOverPanel = nullptr;
    game::TransitionPanel* transition = nullptr;

private:
    // Writes a clip without curves: it moves nothing and only lasts. For "Appear" and 0.5 the file
    // is anim/Appear.json with a length of 0.500000. It does not loop, so its end can be reached.
    void Clip(const std::string& name, float length) {
        dir.Write("anim/" + name + ".json",
                  R"({"asset": "AnimationClip", "loop": false, "curves": [], "length": )" +
                      std::to_string(length) + "}");
    }
    // Writes a controller with a single state that is also the default, so it has one clip to
    // play. Controller("Result", "Appear") gives anim/Result.json, whose state Appear points to
    // the clip anim/Appear; the clip must be written under that same name.
    void Controller(const std::string& name, const std::string& state) {
        dir.Write("anim/" + name + ".json",
                  R"({"asset": "AnimatorController", "layers": [{"name": "Base Layer", )"
                  R"("defaultState": ")" +
                      state + R"(", "states": [{"name": ")" + state + R"(", "clip": "anim/)" + state +
                      R"("}]}]})");
    }
};

}  // namespace flow_test
