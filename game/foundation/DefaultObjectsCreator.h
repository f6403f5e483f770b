#pragma once

#include "game/foundation/IObjectCreator.h"

namespace game {

// Plain copies and plain destruction, no pooling.
class DefaultObjectsCreator : public IObjectCreator {
protected:
    engine::Component* CreateCopy(const engine::Component& prefab, engine::Transform* container) override;
    engine::Component* CreateCopy(const engine::Component& prefab, const glm::vec3& position,
                                  const glm::quat& rotation, engine::Transform* container) override;
    // Destroys the item's whole scene object.
    void DeleteItem(engine::Component* item) override;
};

}  // namespace game
