#include "game/levels/LevelCreator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

LevelInfo* LevelCreator::Create(LevelInfo* info) {
    Destroy();
    if (info == nullptr) {
        return nullptr;
    }
    engine::SceneObject& copy = info->Object().GetWorld().Instantiate(info->Object());
    _level = copy.GetComponent<LevelInfo>();
    return _level.Get();
}

void LevelCreator::Destroy() {
    LevelInfo* live = _level.Get();
    _level.Reset();
    if (live == nullptr) {
        return;
    }
    // Destruction only tears down at the end of the frame. Deactivating first takes the old copy's
    // colliders, renderers and navmesh out now, so they neither mix with the new copy nor (when the same
    // level is rebuilt) unload the navmesh the new copy has just made current.
    engine::SceneObject& object = live->Object();
    object.SetActive(false);
    object.Destroy();
}

}  // namespace game
