/*
 * Drives a states manager through its switches, pushes and pops and checks the exact order in
 * which states are left and entered. Recorder states sit on the same scene object as the manager
 * and append a line to a shared journal from Enter and Exit, so a test reads back what the manager
 * did as a list of strings. The fixture registers five states and calls Initialize. A test then
 * needs one Step before the initial Menu state is on the stack, which is why most tests begin with
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/flow/GameStatesManager.h"
#include "support/WorldFixture.h"

namespace {

using game::GameState;
using game::GameStateName;

// The recorders are built by AddComponent without arguments, so they reach the fixture's list
// through this pointer. It is set only while a fixture exists, and a recorder entered or left
// outside that time would dereference null.
std::vector<std::string>* journal = nullptr;

// A null state becomes "-", so the very first entry, which has no state before it, reads "Enter
// Menu<--".
std::string Label(const GameState* state) {
    return state != nullptr ? game::NameOf(state->Name()) : "-";
}

// A state that writes "Enter Menu<-Gameplay" / "Exit Menu->Victory" and counts its ticks.
template <GameStateName N>
class Recording : public GameState {
public:
    static constexpr const char* TypeName = "RecordingState";
    int ticks = 0;
    void Enter(GameState* from) override { journal->push_back("Enter " + Label(this) + "<-" + Label(from)); }
    void Exit(GameState* to) override { journal->push_back("Exit " + Label(this) + "->" + Label(to)); }
    void Tick() override { ++ticks; }
    GameStateName Name() const override { return N; }
};

class GameStatesManagerTest : public testing_support::WorldFixture {
protected:
    // The journal is set first so that it is ready before any recorder exists. All five states are
    // on the object before Initialize is called. FinalShot and StartGameTransition are
    // deliberately left out, and a later test relies on their absence.
    GameStatesManagerTest() {
        journal = &entries;
        engine::SceneObject& object = scene().CreateObject("States");
        manager = object.AddComponent<game::GameStatesManager>();
        menu = object.AddComponent<Recording<GameStateName::Menu>>();
        gameplay = object.AddComponent<Recording<GameStateName::Gameplay>>();
        object.AddComponent<Recording<GameStateName::Victory>>();
        object.AddComponent<Recording<GameStateName::GameOver>>();
        object.AddComponent<Recording<GameStateName::Lobby>>();
        manager->Initialize();
    }
    // The list dies with the fixture, so the pointer must not outlive it.
    ~GameStatesManagerTest() override { journal = nullptr; }

    std::vector<std::string> entries;
    game::GameStatesManager* manager = nullptr;
    Recording<GameStateName::Menu>* menu = nullptr;
    Recording<GameStateName::Gameplay>* gameplay = nullptr;
};

TEST_F(GameStatesManagerTest, PlaysTheGameLoopAndTicksOnlyTheTop) {
    Step();  // the start pushes the initial state (Menu)
    manager->TryStartGame();
    manager->Win();
    manager->ToMenu();
    manager->TryStartGame();
    manager->Lose();
    manager->ToMenu();
    manager->ToLobby();
    manager->ToMenu();
    // The first push gives one line and each of the eight switches gives two, 17 in all. The old
    // state's Exit comes before the new state's Enter, and each is told about the other.
    EXPECT_EQ(entries,
              (std::vector<std::string>{
                  "Enter Menu<--", "Exit Menu->Gameplay", "Enter Gameplay<-Menu", "Exit Gameplay->Victory",
                  "Enter Victory<-Gameplay", "Exit Victory->Menu", "Enter Menu<-Victory",
                  "Exit Menu->Gameplay", "Enter Gameplay<-Menu", "Exit Gameplay->GameOver",
                  "Enter GameOver<-Gameplay", "Exit GameOver->Menu", "Enter Menu<-GameOver",
                  "Exit Menu->Lobby", "Enter Lobby<-Menu", "Exit Lobby->Menu", "Enter Menu<-Lobby"}));
    EXPECT_EQ(manager->StackSize(), 1u);
    EXPECT_EQ(manager->CurrentState(), "Menu");
    // The count is taken as a baseline because earlier steps may have ticked Menu already.
    // Gameplay was on top twice, but no Step ran during either time, so its count stays at 0.
    const int menuTicks = menu->ticks;
    Step(3);
    EXPECT_EQ(menu->ticks, menuTicks + 3);
    EXPECT_EQ(gameplay->ticks, 0);
}

TEST_F(GameStatesManagerTest, SwitchingToTheTopStateExitsAndEntersItAgain) {
    Step();
    // Drops the entry of the initial push, leaving just the lines of the switch under test.
    entries.clear();
    manager->ToMenu();
    EXPECT_EQ(entries, (std::vector<std::string>{"Exit Menu->Menu", "Enter Menu<-Menu"}));
    EXPECT_EQ(manager->StackSize(), 1u);
}

TEST_F(GameStatesManagerTest, TryStartGameOnlyLeavesTheMenu) {
    Step();
    for (GameStateName top :
         {GameStateName::Gameplay, GameStateName::Victory, GameStateName::GameOver, GameStateName::Lobby}) {
        // The switch writes its own Exit and Enter lines, so the journal is cleared after it.
        // SwitchState works from any of these states, while TryStartGame does nothing outside
        // Menu.
        manager->SwitchState(top);
        entries.clear();
        manager->TryStartGame();
        EXPECT_TRUE(entries.empty()) << game::NameOf(top);
        EXPECT_EQ(manager->TopState()->Name(), top);
    }
}

TEST_F(GameStatesManagerTest, UnregisteredStatesAndLonePopsAreLoggedAndChangeNothing) {
    Step();
    entries.clear();
    manager->SwitchState(GameStateName::FinalShot);
    manager->PushState(GameStateName::StartGameTransition);
    // Menu is alone on the stack here. The pop is refused so that the stack never becomes empty.
    manager->PopState();
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(manager->StackSize(), 1u);
    EXPECT_TRUE(world.GetLog().HasCaptured("Can't find the state named FinalShot"));
    EXPECT_TRUE(world.GetLog().HasCaptured("Can't find the state named StartGameTransition"));
    EXPECT_TRUE(world.GetLog().HasCaptured("Can't pop states, only one in stack."));
}

TEST_F(GameStatesManagerTest, PushAndPopReturnToTheStateBelow) {
    Step();
    manager->PushState(GameStateName::Lobby);
    EXPECT_EQ(manager->StackSize(), 2u);
    // The push is not recorded in the expectation. Popping enters Menu again with the popped Lobby
    // as its origin, rather than resuming it silently.
    entries.clear();
    manager->PopState();
    EXPECT_EQ(entries, (std::vector<std::string>{"Exit Lobby->Menu", "Enter Menu<-Lobby"}));
    EXPECT_EQ(manager->StackSize(), 1u);
    EXPECT_EQ(manager->TopState(), menu);
}

TEST_F(GameStatesManagerTest, ADuplicateNameKeepsTheFirstStateAndIsReported) {
    engine::SceneObject& object = scene().CreateObject("Twice");
    // Instance returns this manager at the end although the fixture's own manager still exists, so
    // the later one takes over.
    auto* second = object.AddComponent<game::GameStatesManager>();
    auto* first = object.AddComponent<Recording<GameStateName::Menu>>();
    object.AddComponent<Recording<GameStateName::Menu>>();
    second->Initialize();
    EXPECT_EQ(second->FindState(GameStateName::Menu), first);
    EXPECT_TRUE(world.GetLog().HasCaptured("two states named Menu"));
    EXPECT_EQ(game::GameStatesManager::Instance(world), second);
}

TEST_F(GameStatesManagerTest, ADestroyedStateCountsAsUnregistered) {
    Step();
    gameplay->Destroy();
    // No Step runs after Destroy, so the manager has to recognise a destroyed state at once. The
    // failed lookup leaves Menu on top.
    manager->TryStartGame();
    EXPECT_EQ(manager->TopState(), menu);
    EXPECT_TRUE(world.GetLog().HasCaptured("Can't find the state named Gameplay"));
}

}  // namespace
