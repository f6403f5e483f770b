/*
 * Keeps returned objects in one queue per group name and fills those queues ahead of need. On
 * creation the registry makes itself the world's current one and then preloads. Load and Preload
 * both create a copy, prepare its effect storage and call the item's own Push, which looks up the
 * current registry and enters Push here to deactivate, reparent and queue it.
 */
#include "game/foundation/PoolManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace game {
namespace {

// The world's registry; a Ref, so a registry that went with its scene reads as absent.
struct CurrentPoolManager {
    // Class-wide: it lives on the World as a static member would (World::ClassWide).
    static constexpr bool IsClassWide = true;
    engine::Ref<PoolManager> instance;
};

}  // namespace

void PoolManager::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, freeContainer);
    LONGSHOT_FIELD(fields, preloadContainer);
    LONGSHOT_FIELD(fields, preloadObjects);
}

PoolManager* PoolManager::Instance(engine::World& world) {
    return world.ClassWide<CurrentPoolManager>().instance.Get();
}

engine::Transform& PoolManager::FreeContainer() const {
    engine::Transform* container = freeContainer.Get();
    return container != nullptr ? *container : GetTransform();
}

void PoolManager::OnCreate() {
    GetWorld().ClassWide<CurrentPoolManager>().instance = this;
    // Must follow the assignment above: each preloaded item's Push looks up the current registry
    // and would only log an error if none were set.
    Preload();
}

void PoolManager::OnDestroy() {
    // A newer registry may have taken over already; only clear our own entry.
    auto& current = GetWorld().ClassWide<CurrentPoolManager>().instance;
    if (current.Raw() == this) {
        current = nullptr;
    }
}

// Does not check for duplicates: PoolObject::Push, which sets isPushed before calling, is what
// keeps an object from being queued twice.
void PoolManager::Push(std::string_view groupKey, PoolObject& value) {
    if (value.IsDestroyed()) {
        return;
    }
    value.OnPush();
    if (value.MoveToContainerOnHide()) {
        value.GetTransform().SetParent(&FreeContainer(), true);
    }
    auto found = _objects.find(groupKey);
    if (found == _objects.end()) {
        // The key is copied into a string only when a group gets its queue; later returns find it
        // by view.
        found = _objects.emplace(std::string(groupKey), PoolQueue()).first;
    }
    found->second.Enqueue(engine::Ref<PoolObject>(value));
}

void PoolManager::Load(const PoolObject& prefab, int count, engine::Transform* parent) {
    for (int i = 0; i < count; ++i) {
        if (PoolObject* item =
                CreateObject(prefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent)) {
            PrepareStorage(*item);
            item->Push();
        }
    }
}

// The scratch lists still hold the last item's pointers after the call, so each is cleared before
// its search and must not be read elsewhere.
void PoolManager::PrepareStorage(PoolObject& item) {
    // A copy made from an inactive template is first shown when it is popped, in play: its effects'
    // lists are given their room now instead.
    _particles.clear();
    item.Object().GetComponentsInChildren(_particles, true);
    for (engine::ParticleSystem* particles : _particles) {
        particles->ReserveParticles();
    }
    _trails.clear();
    item.Object().GetComponentsInChildren(_trails, true);
    for (engine::TrailRenderer* trail : _trails) {
        trail->ReservePoints();
    }
}

void PoolManager::Reserve(const PoolObject& prefab, int count, engine::Transform* parent) {
    // With count 10 and 4 queued, 6 are made; entries destroyed while queued still count towards
    // the 4. A zero or negative count makes nothing.
    const int queued = static_cast<int>(QueuedCount(prefab.Group()));
    if (count > queued) {
        Load(prefab, count - queued, parent);
    }
}

void PoolManager::ReserveAhead(const PoolObject& prefab, int count, engine::Transform* parent) {
    // Copies the whole generator by value, so assigning it back undoes the draws made while the
    // pool was filled.
    const std::mt19937_64 draws = GetWorld().GetRandom().Engine();
    Reserve(prefab, count, parent);
    GetWorld().GetRandom().Engine() = draws;
}

std::size_t PoolManager::QueuedCount(std::string_view groupKey) const {
    auto found = _objects.find(groupKey);
    return found == _objects.end() ? 0 : found->second.Count();
}

// The pointer stays good while other groups are added, as unordered_map does not move its elements
// when it grows.
PoolQueue* PoolManager::FindQueue(std::string_view groupKey) {
    auto found = _objects.find(groupKey);
    return found == _objects.end() ? nullptr : &found->second;
}

void PoolManager::ReportWrongType(std::string_view groupKey, const PoolObject& entry,
                                  const std::string& wanted) {
    GetWorld().GetLog().Error("Pool '{}' holds a {} where a {} was asked for", groupKey, entry.Type().name,
                              wanted);
}

// A template listed twice puts two instances in one queue. Items with moveToContainerOnHide set go
// on to the free container when pushed.
void PoolManager::Preload() {
    engine::Transform* container = preloadContainer.Get();
    const glm::vec3 position = container != nullptr ? container->Position() : glm::vec3(0.0f);
    for (std::size_t i = 0; i < preloadObjects.size(); ++i) {
        PoolObject* prefab = preloadObjects[i].Get();
        if (prefab == nullptr) {
            GetWorld().GetLog().Warning("PoolManager '{}': preload entry {} is empty", Object().Name(), i);
            continue;
        }
        if (PoolObject* item =
                CreateObject(*prefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), container)) {
            PrepareStorage(*item);
            item->Push();
        }
    }
}

}  // namespace game
