#include "game/flow/GameLoader.h"

#include <algorithm>

#include "engine/assets/SceneLoadOperation.h"
#include "engine/assets/SceneLoading.h"
#include "engine/core/World.h"
#include "engine/render/ShaderWarmup.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void GameLoader::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, minLoadingTime, {0.0, 600.0});
    LONGSHOT_FIELD(fields, waitOperations);
    LONGSHOT_FIELD(fields, backgroundOperations);
    LONGSHOT_FIELD(fields, fill);
    LONGSHOT_FIELD(fields, skipMinTimeWhenUnseen);
}

bool GameLoader::OperationsFinished() const {
    return std::all_of(waitOperations.begin(), waitOperations.end(),
                       [](const engine::Ref<WaitOperation>& operation) {
                           // An empty slot (or a task that is gone) leaves nothing to wait for.
                           return operation.Get() == nullptr || operation->IsFinished();
                       });
}

void GameLoader::OnStart() {
    StartRoutine(LoadGame());
}

float GameLoader::LoadFraction() const {
    return _operation != nullptr ? Clamp01(_operation->Progress() / _finishLoadingProgress) : 0.0f;
}

void GameLoader::SetFill(float amount) {
    if (engine::Image* image = fill.Get()) {
        image->SetFillAmount(amount);
    }
}

bool GameLoader::HoldsForTime() const {
    if (_time >= minLoadingTime) {
        return false;
    }
    if (!skipMinTimeWhenUnseen) {
        return true;
    }
    // A renderer signs on to the shader warm-up; without one nothing of the loader is ever drawn.
    const auto* warmup = GetWorld().Find<engine::ShaderWarmup>();
    return warmup != nullptr && warmup->CanWarmUp();
}

engine::Routine GameLoader::LoadGame() {
    for (const auto* operations : {&waitOperations, &backgroundOperations}) {
        for (const engine::Ref<WaitOperation>& operation : *operations) {
            if (WaitOperation* live = operation.Get()) {
                live->Activate();
            }
        }
    }
    engine::World& world = GetWorld();
    _operation = world.Get<engine::SceneLoading>().LoadSceneAsync(GameSceneId);
    if (_operation == nullptr) {
        co_return;  // the reason is in the log
    }
    _operation->SetAllowSceneActivation(false);
    // Held back, the load never reports done, so this lasts minLoadingTime.
    while (!_operation->IsDone() && HoldsForTime()) {
        _time += world.GetTime().DeltaTime();
        SetFill(std::min(Clamp01(_time / minLoadingTime), LoadFraction()));
        co_await engine::NextFrame{};
    }
    // The time part of the bar is full now; the load part keeps it moving if the scene is still building.
    while (!OperationsFinished()) {
        SetFill(LoadFraction());
        co_await engine::NextFrame{};
    }
    _operation->SetAllowSceneActivation(true);
    // The scene switch ends this routine with the loader scene.
    while (!_operation->IsDone()) {
        SetFill(LoadFraction());
        co_await engine::NextFrame{};
    }
    if (_operation->Failed()) {
        world.GetLog().Error("The game scene '{}' could not be loaded", GameSceneId);
    }
}

}  // namespace game
