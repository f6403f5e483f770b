#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/foundation/WaitOperation.h"

namespace engine {
class SceneLoadOperation;
}  // namespace engine

namespace game {

// The loader scene's driver: starts the wait operations, loads the game scene in the background behind a
// progress bar that takes at least `minLoadingTime`, and lets the game scene replace the loader once every
// wait operation has finished.
class GameLoader : public engine::Component {
public:
    static constexpr const char* TypeName = "GameLoader";
    static constexpr const char* GameSceneId = "scenes/Gameplay";

    float minLoadingTime = 0.0f;
    std::vector<engine::Ref<WaitOperation>> waitOperations;
    // Started after the wait operations but not waited for: tasks whose work outlives the loader scene
    // and is waited for by whoever needs it (the navmesh bakes).
    std::vector<engine::Ref<WaitOperation>> backgroundOperations;
    engine::Ref<engine::Image> fill;
    // The minimum time keeps the bar from flashing by; with nothing drawing the world (headless) there is
    // no bar to see, so the game scene comes as soon as it is ready.
    bool skipMinTimeWhenUnseen = false;

    void Reflect(engine::Fields& fields) override;

    // True when every wait operation reports IsFinished (true for none; empty slots are skipped).
    bool OperationsFinished() const;
    // The game scene's load, while this loader runs it.
    engine::SceneLoadOperation* Operation() const { return _operation; }
    float LoadingTime() const { return _time; }

protected:
    void OnStart() override;

private:
    engine::Routine LoadGame();
    float LoadFraction() const;
    void SetFill(float amount);
    // True while the minimum time still holds the game scene back.
    bool HoldsForTime() const;

    float _finishLoadingProgress = 0.9f;
    float _time = 0.0f;
    engine::SceneLoadOperation* _operation = nullptr;
};

}  // namespace game
