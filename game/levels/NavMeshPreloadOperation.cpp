/*
 * Requests a background bake for each catalogue level whose surface builds on enable, then polls
 * the navigation service until those bakes are over. Activate gathers the keys of the accepted
 * bakes in _baking, and WaitForBakes removes them as they end, counting those that reached the
 * cache. Only then is the operation finished, or at once when there is no catalogue.
 */
#include "game/levels/NavMeshPreloadOperation.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationService.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsSet.h"

namespace game {

void NavMeshPreloadOperation::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, settings);
}

void NavMeshPreloadOperation::Activate() {
    // A second call would request the bakes again and start another routine on the same list.
    if (_started) {
        return;
    }
    _started = true;
    if (settings == nullptr) {
        GetWorld().GetLog().Warning("NavMeshPreloadOperation on '{}' has no level catalogue; nothing to bake",
                                    Object().Name());
        SetFinished(true);
        return;
    }
    engine::NavigationService& navigation = GetWorld().Get<engine::NavigationService>();
    for (LevelsSet* set : settings->sets) {
        if (set == nullptr) {
            continue;
        }
        for (int index = 0; index < set->Count(); ++index) {
            LevelInfo* level = set->Level(index);
            if (level == nullptr) {
                continue;
            }
            // The same mesh, under the same key, as the surface bakes when the level's copy wakes: a copy
            // keeps the template's name and place.
            engine::SceneObject& root = level->Object();
            auto* surface = root.GetComponentInChildren<engine::NavMeshSurface>();
            if (surface == nullptr || !surface->buildOnEnable) {
                continue;
            }
            const std::string key = surface->Key();
            if (navigation.BakeInBackground(key, root)) {
                _baking.push_back(key);
            }
        }
    }
    // Started even with nothing to wait for: the first pass then finds the list empty and finishes
    // the operation.
    StartRoutine(WaitForBakes());
}

engine::Routine NavMeshPreloadOperation::WaitForBakes() {
    engine::NavigationService& navigation = GetWorld().Get<engine::NavigationService>();
    while (true) {
        // A bake that failed has said why in the log and is not waited for.
        const auto joined = std::remove_if(_baking.begin(), _baking.end(), [&](const std::string& key) {
            if (navigation.IsBaking(key)) {
                return false;
            }
            // A key leaves the list in the pass that counts it, so it counts once. Of three bakes,
            // one cached, one failed and one running, the count rises by 1 and one key remains.
            _bakedLevels += navigation.IsCached(key) ? 1 : 0;
            return true;
        });
        _baking.erase(joined, _baking.end());
        if (_baking.empty()) {
            break;
        }
        co_await engine::NextFrame{};
    }
    SetFinished(true);
}

}  // namespace game
