/*
 * Keeps the list of dummies under the loaded level and reports the level complete when all of them
 * are down. LoadLevel fills the list, StartGame opens play, and from then on a death heard on the
 * enemy channel leads to a recount. TryComplete is the one way to the result channel, and its
 * flags hold the report back outside play and after the first win.
 */
#include "game/shooting/TargetDummies.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "game/levels/GameResultEventChannel.h"
#include "game/levels/LevelInfo.h"
#include "game/units/EnemyEventChannel.h"

namespace game {

void TargetDummies::Reflect(engine::Fields& fields) {
    fields("enemyEventChannel", enemyEventChannel)("gameResultEventChannel", gameResultEventChannel);
}

void TargetDummies::OnEnable() {
    if (enemyEventChannel != nullptr) {
        dead_ = enemyEventChannel->Dead().Connect([this](Unit* unit) { OnDead(unit); });
    }
}

void TargetDummies::OnDisable() {
    dead_.Disconnect();
}

void TargetDummies::LoadLevel(LevelInfo& level) {
    _dummies.clear();
    std::vector<TargetDummy*> found;
    level.Object().GetComponentsInChildren(found, true);
    for (TargetDummy* dummy : found) {
        _dummies.emplace_back(dummy);
    }
    _isPlaying = false;
    _isCompleted = false;
}

void TargetDummies::StartGame() {
    _isPlaying = true;
    // Dummies knocked down before play started (the developer's kill-all in the menu) still count.
    TryComplete();
}

void TargetDummies::Stop() {
    _isPlaying = false;
}

// Reuses the list from LoadLevel and does not search the level again. Play stays closed until the
// next StartGame.
void TargetDummies::Reset() {
    for (const engine::Ref<TargetDummy>& ref : _dummies) {
        if (TargetDummy* dummy = ref.Get()) {
            dummy->Reset();
        }
    }
    _isPlaying = false;
    _isCompleted = false;
}

void TargetDummies::KillAll() {
    // Copied: a death may end the level and the flow may rebuild it while we walk the list.
    const std::vector<engine::Ref<TargetDummy>> dummies = _dummies;
    for (const engine::Ref<TargetDummy>& ref : dummies) {
        if (TargetDummy* dummy = ref.Get(); dummy != nullptr && dummy->IsAlive()) {
            dummy->Kill();
        }
    }
}

int TargetDummies::DeadCount() const {
    // A dummy destroyed with its level cannot stand in the way of the win.
    return static_cast<int>(
        std::count_if(_dummies.begin(), _dummies.end(), [](const engine::Ref<TargetDummy>& ref) {
            const TargetDummy* dummy = ref.Get();
            return dummy == nullptr || !dummy->IsAlive();
        }));
}

void TargetDummies::OnDead(Unit* unit) {
    // A unit that is not in this level's list is ignored and causes no recount.
    const bool ours = std::any_of(_dummies.begin(), _dummies.end(),
                                  [unit](const engine::Ref<TargetDummy>& ref) { return ref.Get() == unit; });
    if (ours) {
        TryComplete();
    }
}

void TargetDummies::TryComplete() {
    // The empty test matters: with no dummies, 0 < 0 is false and the level would be won as soon
    // as it started. With three dummies, two dead gives 2 < 3 and play goes on.
    if (!_isPlaying || _isCompleted || _dummies.empty() || DeadCount() < DummyCount()) {
        return;
    }
    // Raised before the call, so a listener that leads back here cannot cause a second report.
    _isCompleted = true;
    if (gameResultEventChannel != nullptr) {
        gameResultEventChannel->CallCompleted();
    }
}

}  // namespace game
