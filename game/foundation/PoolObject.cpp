/*
 * Moves an object between out and returned, and tells the world's listeners after each change.
 * Push finds the registry, which calls back OnPush to deactivate the object before queueing it;
 * OnPop brings it back into play.
 */
#include "game/foundation/PoolObject.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/foundation/PoolManager.h"

namespace game {

void PoolObject::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, moveToContainerOnHide);
}

engine::Event<PoolObject*>& PoolObject::Pushed(engine::World& world) {
    return world.ClassWide<PoolEvents>().Pushed();
}

engine::Event<PoolObject*>& PoolObject::Popped(engine::World& world) {
    return world.ClassWide<PoolEvents>().Popped();
}

void PoolObject::OnCreate() {
    _madeScale = GetTransform().LocalScale();
}

void PoolObject::SetTransform(const glm::vec3& position, const glm::quat& rotation,
                              engine::Transform* parent) {
    engine::Transform& transform = GetTransform();
    transform.SetParent(parent, true);
    transform.SetPosition(position);
    transform.SetRotation(rotation);
}

void PoolObject::OnPop() {
    // An object made at scale 2 and grown to 3 in play comes back at 2; with no size noted yet,
    // the scale is left alone.
    if (_madeScale.has_value()) {
        GetTransform().SetLocalScale(*_madeScale);
    }
    // Cleared before activation and the event, so a handler that returns the object at once is not
    // turned away by Push.
    isPushed = false;
    Object().SetActive(true);
    GetWorld().ClassWide<PoolEvents>()._popped.Raise(this);
}

void PoolObject::OnPush() {
    Object().SetActive(false);
}

void PoolObject::Push() {
    // A destroyed object is going away with its scene; queueing it would only leave a dead entry.
    if (isPushed || IsDestroyed()) {
        return;
    }
    PoolManager* manager = PoolManager::Instance(GetWorld());
    if (manager == nullptr) {
        // A programming error; said loudly, and the object stays out rather than being lost.
        GetWorld().GetLog().Error("'{}' was returned to the pool while no PoolManager exists",
                                  Object().Name());
        return;
    }
    // Set before the registry runs, so a Push made during deactivation returns early and cannot
    // queue the object twice.
    isPushed = true;
    manager->Push(Group(), *this);
    GetWorld().ClassWide<PoolEvents>()._pushed.Raise(this);
}

}  // namespace game
