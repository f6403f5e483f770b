/*
 * Places pooled effects in the world. The Execute overloads differ in where the parent, position
 * and rotation come from, and they all end in Spawn, which asks the world's PoolManager for an
 * instance. The switch is checked in the short overloads, because the general one they forward to
 * ignores it.
 */
#include "game/shooting/EffectFeedback.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/foundation/PoolEffect.h"
#include "game/foundation/PoolManager.h"

namespace game {

namespace {

// The w component comes first here, so this is no rotation.
constexpr glm::quat Identity(1.0f, 0.0f, 0.0f, 0.0f);

}  // namespace

void EffectFeedback::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, isEnabled);
    LONGSHOT_FIELD(fields, effect);
    LONGSHOT_FIELD(fields, originalRotation);
    LONGSHOT_FIELD(fields, holder);
}

// Without a pool manager the spawn is logged and skipped, so callers must accept a null result.
PoolEffect* EffectFeedback::Spawn(const PoolEffect& effectTemplate, const glm::vec3& position,
                                  const glm::quat& rotation, engine::Transform* container) {
    PoolManager* pool = PoolManager::Instance(GetWorld());
    if (pool == nullptr) {
        GetWorld().GetLog().Error("[EffectFeedback] No PoolManager for '{}'", effectTemplate.Object().Name());
        return nullptr;
    }
    return pool->PopOrCreate(effectTemplate, position, rotation, container);
}

PoolEffect* EffectFeedback::Execute(engine::Transform* container, const glm::vec3& position,
                                    bool useOriginalRotation) {
    const PoolEffect* effectTemplate = effect.Get();
    if (effectTemplate == nullptr) {
        return nullptr;
    }
    // The rotation is read from the template, not from the container or from this component.
    const glm::quat rotation = useOriginalRotation ? effectTemplate->GetTransform().Rotation() : Identity;
    return Spawn(*effectTemplate, position, rotation, container);
}

// Goes to Spawn directly instead of through the general overload, since the local placement has to
// be set on the instance after the pool returns it.
PoolEffect* EffectFeedback::Execute(engine::Transform* container) {
    if (!isEnabled || effect.Get() == nullptr) {
        return nullptr;
    }
    PoolEffect* spawned = Spawn(*effect.Get(), glm::vec3(0.0f), Identity, container);
    if (spawned != nullptr) {
        // At the container's origin, whatever the pool's world placement made of it.
        spawned->GetTransform().SetLocalPositionAndRotation(glm::vec3(0.0f), Identity);
    }
    return spawned;
}

// Parent and rotation come from the fields; an empty holder passes a null container on to the
// pool.
PoolEffect* EffectFeedback::Execute(const glm::vec3& position) {
    return isEnabled ? Execute(holder.Get(), position, originalRotation) : nullptr;
}

PoolEffect* EffectFeedback::Execute(engine::Transform* container, const glm::vec3& position) {
    return isEnabled ? Execute(container, position, originalRotation) : nullptr;
}

PoolEffect* EffectFeedback::Execute(const glm::vec3& position, bool useOriginalRotation) {
    return isEnabled ? Execute(holder.Get(), position, useOriginalRotation) : nullptr;
}

// Ignores the effect field and its rotation setting: the given template is spawned unrotated.
PoolEffect* EffectFeedback::Execute(const PoolEffect* effectTemplate, const glm::vec3& position) {
    if (effectTemplate == nullptr) {
        return nullptr;
    }
    return Spawn(*effectTemplate, position, Identity, holder.Get());
}

}  // namespace game
