/*
 * Places a pooled hole for a reported hit and starts its fade. Execute takes the hole from the
 * pool, turns it to the surface normal, attaches it to the object hit and remembers it in _holes,
 * so Clear can send back those still showing.
 */
#include "game/shooting/BulletHoleFeedback.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/foundation/PoolManager.h"
#include "game/shooting/BulletHole.h"

namespace game {

namespace {

// Pushed just off the surface so the hole does not flicker inside it.
constexpr float SurfaceOffset = 0.025f;

glm::quat ForwardOnto(const glm::vec3& normal) {
    const float length = glm::length(normal);
    if (length < 1e-6f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    // The shortest turn from +Z onto the normal: (1, 0, 0) gives 90 degrees about Y.
    return glm::quat(glm::vec3(0.0f, 0.0f, 1.0f), normal / length);
}

}  // namespace

void BulletHoleFeedback::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, bulletHole);
}

BulletHole* BulletHoleFeedback::Execute(const HitInfo& info) {
    PoolManager* pool = PoolManager::Instance(GetWorld());
    const BulletHole* holeTemplate = bulletHole.Get();
    if (pool == nullptr || holeTemplate == nullptr) {
        return nullptr;
    }
    // A hit on a floor at height 2 with normal (0, 1, 0) puts the hole at 2.025.
    const glm::vec3 position = info.Position + info.Normal * SurfaceOffset;
    BulletHole* hole =
        pool->PopOrCreate(*holeTemplate, position, ForwardOnto(info.Normal), &pool->FreeContainer());
    if (hole == nullptr) {
        return nullptr;
    }
    if (info.HitObject != nullptr) {
        hole->GetTransform().SetParent(&info.HitObject->GetTransform(), true);
    }
    hole->FadeMesh();
    // Holes that went back on their own are dropped here rather than kept as dead entries.
    std::erase_if(_holes, [](const engine::Ref<BulletHole>& ref) {
        const BulletHole* placed = ref.Get();
        return placed == nullptr || placed->isPushed;
    });
    _holes.emplace_back(hole);
    return hole;
}

void BulletHoleFeedback::Clear() {
    for (const auto& ref : _holes) {
        // A hole whose fade has ended is already in the pool and must not be pushed twice.
        if (BulletHole* hole = ref.Get(); hole != nullptr && !hole->isPushed) {
            hole->Push();
        }
    }
    _holes.clear();
}

}  // namespace game
