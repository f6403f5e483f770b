#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/PoolEffect.h"

namespace engine {
class Transform;
}

namespace game {

class PoolEffect;

// Spawns a pooled effect where something happened. Each spawn returns the effect, or nothing.
class EffectFeedback : public engine::Component {
public:
    static constexpr const char* TypeName = "EffectFeedback";

    bool isEnabled = true;
    engine::Ref<PoolEffect> effect;
    // Use the template's own rotation instead of none.
    bool originalRotation = false;
    // Default parent of spawned effects.
    engine::Ref<engine::Transform> holder;

    void Reflect(engine::Fields& fields) override;

    // The general spawn; it does not look at isEnabled.
    PoolEffect* Execute(engine::Transform* container, const glm::vec3& position, bool useOriginalRotation);
    PoolEffect* Execute(engine::Transform* container);
    PoolEffect* Execute(const glm::vec3& position);
    PoolEffect* Execute(engine::Transform* container, const glm::vec3& position);
    PoolEffect* Execute(const glm::vec3& position, bool useOriginalRotation);
    // A given template at `position` under the holder, whatever isEnabled says.
    PoolEffect* Execute(const PoolEffect* effectTemplate, const glm::vec3& position);

private:
    PoolEffect* Spawn(const PoolEffect& effectTemplate, const glm::vec3& position, const glm::quat& rotation,
                      engine::Transform* container);
};

}  // namespace game
