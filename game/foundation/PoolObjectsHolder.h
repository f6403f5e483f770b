#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/PoolObject.h"

namespace game {

// Remembers every pooled object taken out while it is enabled, so a level reset can return them all
// at once (bullets, effects, enemies, texts, marks).
class PoolObjectsHolder : public engine::Component {
public:
    // Outstanding objects in the order they were taken out. Members returned during ClearAll stay
    // listed; a later ClearAll passes over them because pushing a returned object does nothing.
    std::vector<engine::Ref<PoolObject>> poolObjects;

    void AddObject(PoolObject* object);
    void RemoveObject(PoolObject* object);
    // Returns every listed object that still exists.
    void ClearAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isClearing = false;
};

}  // namespace game
