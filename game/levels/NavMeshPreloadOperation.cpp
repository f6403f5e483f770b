#include "game/levels/NavMeshPreloadOperation.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationService.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsSet.h"

namespace game {

void NavMeshPreloadOperation::Reflect(engine::Fields& fields) {
    fields("settings", settings);
}

void NavMeshPreloadOperation::Activate() {
    if (started_) {
        return;
    }
    started_ = true;
    if (settings == nullptr) {
        GetWorld().GetLog().Warning("NavMeshPreloadOperation on '{}' has no level catalogue; nothing to bake",
                                    Object().Name());
        SetFinished(true);
        return;
    }
    StartRoutine(Preload());
}

engine::Routine NavMeshPreloadOperation::Preload() {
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
            if (navigation.IsCached(key)) {
                continue;
            }
            navigation.BuildLevel(key, root);
            ++bakedLevels_;
            co_await engine::NextFrame{};
        }
    }
    navigation.Unload();
    SetFinished(true);
}

}  // namespace game
