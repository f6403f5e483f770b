#include "game/foundation/PoolObjectsHolder.h"

#include <algorithm>

#include "engine/core/World.h"

namespace game {

void PoolObjectsHolder::OnEnable() {
    PoolObject::Popped(GetWorld()).Subscribe(this, &PoolObjectsHolder::AddObject);
    PoolObject::Pushed(GetWorld()).Subscribe(this, &PoolObjectsHolder::RemoveObject);
}

void PoolObjectsHolder::OnDisable() {
    PoolObject::Popped(GetWorld()).Unsubscribe(this, &PoolObjectsHolder::AddObject);
    PoolObject::Pushed(GetWorld()).Unsubscribe(this, &PoolObjectsHolder::RemoveObject);
}

void PoolObjectsHolder::AddObject(PoolObject* object) {
    if (object == nullptr) {
        return;
    }
    // Destroyed members would only pile up; outside ClearAll nobody indexes the list.
    if (!_isClearing) {
        std::erase_if(poolObjects, [](const engine::Ref<PoolObject>& member) { return !member; });
    }
    const bool listed =
        std::any_of(poolObjects.begin(), poolObjects.end(),
                    [object](const engine::Ref<PoolObject>& member) { return member == object; });
    if (!listed) {
        poolObjects.emplace_back(object);
    }
}

void PoolObjectsHolder::RemoveObject(PoolObject* object) {
    if (_isClearing || object == nullptr) {
        return;
    }
    auto it = std::find_if(poolObjects.begin(), poolObjects.end(),
                           [object](const engine::Ref<PoolObject>& member) { return member == object; });
    if (it != poolObjects.end()) {
        poolObjects.erase(it);
    }
}

void PoolObjectsHolder::ClearAll() {
    // A Pushed handler that resets the level again must not restart the sweep under our feet.
    if (_isClearing) {
        return;
    }
    _isClearing = true;
    // By index over the members present at the start: handlers may pop (and so append) during the sweep.
    const std::size_t count = poolObjects.size();
    std::size_t failed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (PoolObject* member = poolObjects[i].Get()) {
            member->Push();
            failed += member->isPushed || !member->IsAlive() ? 0 : 1;
        }
    }
    _isClearing = false;
    if (failed > 0) {
        GetWorld().GetLog().Error("PoolObjectsHolder '{}': {} objects could not be returned", Object().Name(),
                                  failed);
    }
}

}  // namespace game
