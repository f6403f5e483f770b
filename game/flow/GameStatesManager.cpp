/*
 * Keeps the stack of game states and moves between them. Initialize has to run before OnStart,
 * because the initial push looks its state up in the dictionary that Initialize fills. SwitchState
 * replaces the top, PushState covers it and PopState returns to the one below; each calls Exit on
 * the old state before Enter on the new one, then raises the event. The three update hooks go to
 * the top state alone.
 */
#include "game/flow/GameStatesManager.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {
namespace {

// The world's current manager (what a static Instance would be, kept per world).
struct GameStatesManagerInstance {
    // Class-wide: it lives on the World as a static member would (World::ClassWide).
    static constexpr bool IsClassWide = true;
    // A Ref, because this record lives on the world and can outlast the manager; Instance then
    // returns null.
    engine::Ref<GameStatesManager> manager;
};

}  // namespace

const char* NameOf(GameStateName name) {
    for (const auto& [value, text] : engine::EnumNames<GameStateName>::values) {
        if (value == name) {
            return text;
        }
    }
    return "Unknown";
}

GameStatesManager* GameStatesManager::Instance(engine::World& world) {
    const GameStatesManagerInstance* instance = world.Find<GameStatesManagerInstance>();
    return instance != nullptr ? instance->manager.Get() : nullptr;
}

void GameStatesManager::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, initialState);
}

void GameStatesManager::Initialize() {
    GetWorld().ClassWide<GameStatesManagerInstance>().manager = this;
    std::vector<GameState*> states;
    Object().GetComponents(states);
    for (GameState* state : states) {
        // A duplicate is still given its manager, but it never enters the dictionary, so lookups
        // by name cannot reach it.
        state->Initialize(*this);
        const GameStateName name = state->Name();
        if (_statesDictionary.contains(name)) {
            GetWorld().GetLog().Error("GameStatesManager: two states named {} on '{}'; the first is kept",
                                      NameOf(name), Object().Name());
            continue;
        }
        _statesDictionary[name] = state;
    }
}

void GameStatesManager::OnStart() {
    PushState(initialState);
}

void GameStatesManager::OnUpdate() {
    if (GameState* top = TopState()) {
        top->Tick();
    }
}

void GameStatesManager::OnFixedUpdate() {
    if (GameState* top = TopState()) {
        top->FixedTick();
    }
}

void GameStatesManager::OnLateUpdate() {
    if (GameState* top = TopState()) {
        top->LateTick();
    }
}

GameState* GameStatesManager::TopState() const {
    // Null has two causes: an empty stack, or a top state that has been destroyed.
    return _stateStack.empty() ? nullptr : _stateStack.back().Get();
}

GameState* GameStatesManager::FindState(GameStateName name) const {
    auto it = _statesDictionary.find(name);
    return it == _statesDictionary.end() ? nullptr : it->second.Get();
}

GameState* GameStatesManager::FindOrLog(GameStateName name) const {
    GameState* state = FindState(name);
    if (state == nullptr) {
        GetWorld().GetLog().Error("Can't find the state named {}", NameOf(name));
    }
    return state;
}

void GameStatesManager::SwitchState(GameStateName name) {
    GameState* to = FindOrLog(name);
    // An unknown name is logged and leaves the stack untouched, with no Exit called.
    if (to == nullptr) {
        return;
    }
    GameState* from = nullptr;
    if (!_stateStack.empty()) {
        from = _stateStack.back().Get();
        if (from != nullptr) {
            from->Exit(to);
        }
        // The old state is removed only after its Exit, so it is still the top during that call,
        // while the new one is already the top during its Enter. From [Menu], a switch to Gameplay
        // gives [Gameplay].
        _stateStack.pop_back();
    }
    _stateStack.emplace_back(to);
    to->Enter(from);
    currentState = NameOf(to->Name());
    _stateEntered.Raise(to->Name());
}

void GameStatesManager::PushState(GameStateName name) {
    GameState* pushed = FindOrLog(name);
    if (pushed == nullptr) {
        return;
    }
    GameState* from = TopState();
    if (from != nullptr) {
        // The covered state gets Exit although it stays in the stack, and gets Enter again when
        // the one above is popped.
        from->Exit(pushed);
    }
    _stateStack.emplace_back(pushed);
    pushed->Enter(from);
    _stateEntered.Raise(pushed->Name());
}

void GameStatesManager::PopState() {
    // The bottom state can't be popped. With two entries, index 2 - 2 = 0 is the one returned to.
    if (_stateStack.size() < 2) {
        GetWorld().GetLog().Error("Can't pop states, only one in stack.");
        return;
    }
    GameState* top = _stateStack.back().Get();
    GameState* below = _stateStack[_stateStack.size() - 2].Get();
    if (top != nullptr) {
        top->Exit(below);
    }
    if (below != nullptr) {
        // Enter runs before the entry is removed, so TopState still gives the leaving state during
        // this call; listeners are told after the removal.
        below->Enter(top);
    }
    _stateStack.pop_back();
    if (below != nullptr) {
        _stateEntered.Raise(below->Name());
    }
}

void GameStatesManager::TryStartGame() {
    GameState* top = TopState();
    if (top != nullptr && top->Name() == GameStateName::Menu) {
        SwitchState(GameStateName::Gameplay);
    }
}

}  // namespace game
