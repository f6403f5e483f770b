#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Fields;
class World;
}  // namespace engine

namespace game {

class PoolObject;

// The pool's notifications for every pooled object of one world; they live on the world so two games
// running side by side never hear each other. Only PoolObject raises them.
class PoolEvents {
public:
    // Class-wide: it lives on the World as a static member would (World::ClassWide).
    static constexpr bool IsClassWide = true;

    engine::Event<PoolObject*>& Pushed() { return _pushed; }
    engine::Event<PoolObject*>& Popped() { return _popped; }

private:
    friend class PoolObject;
    engine::Signal<PoolObject*> _pushed{"PoolEvents.Pushed"};
    engine::Signal<PoolObject*> _popped{"PoolEvents.Popped"};
};

// Base of everything that is taken from and returned to the pool instead of being made and destroyed.
// Out: active, not pushed. Returned: inactive, pushed, in exactly one queue of the world's PoolManager.
// The component already reaches its own object and transform directly; creation only notes the size it
// was made at, which every pop gives back (a replay may have grown it). Derived classes call
// PoolObject::OnCreate() first from their own creation hook.
class PoolObject : public engine::Component {
public:
    // Designer: when returned, move under the registry's free container.
    bool moveToContainerOnHide = true;
    // True while the object sits in a pool queue.
    bool isPushed = false;

    void Reflect(engine::Fields& fields) override;

    // After any pooled object of the world has been returned.
    static engine::Event<PoolObject*>& Pushed(engine::World& world);
    // After any pooled object of the world has been taken out (or freshly made) and activated.
    static engine::Event<PoolObject*>& Popped(engine::World& world);

    // The pool key: the object's name at the moment of asking.
    const std::string& Group() const { return Object().Name(); }
    bool MoveToContainerOnHide() const { return moveToContainerOnHide; }

    glm::vec3 Position() const { return GetTransform().Position(); }
    void SetPosition(const glm::vec3& position) { GetTransform().SetPosition(position); }
    glm::quat Rotation() const { return GetTransform().Rotation(); }
    void SetRotation(const glm::quat& rotation) { GetTransform().SetRotation(rotation); }

    // Parent first (keeping the world pose), then the world position, then the world rotation.
    void SetTransform(const glm::vec3& position, const glm::quat& rotation, engine::Transform* parent);

    // Taken out: back at the size it was made at, no longer pushed, active, Popped raised. Overrides call
    // this first.
    virtual void OnPop();
    // Being returned: deactivates (which also ends the object's routines). Overrides stop their own work.
    virtual void OnPush();
    // Returns the object to the pool; a second call before the next pop does nothing.
    virtual void Push();
    // Restores the starting state of objects that have one (units).
    virtual void Reset() {}

protected:
    void OnCreate() override;

private:
    // Empty until the first activation (creation waits for it), when the object still has its made size.
    std::optional<glm::vec3> _madeScale;
};

}  // namespace game
