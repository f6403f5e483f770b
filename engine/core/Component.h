#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Scene;
class Transform;
class World;
class Fields;
class Container;
struct Collision;
class Collider;

// A behaviour attached to a scene object. Hooks run in this order over a life: OnCreate (the first time
// the object is active), OnEnable, OnStart (before the first update), the per-frame hooks, OnDisable,
// OnDestroy (at the end of the frame it was destroyed in). Per-frame hooks cost nothing unless overridden.
class Component : public Trackable {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    World& GetWorld() const;
    const ComponentType& Type() const { return *type_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    // Removes this component at the end of the frame; references to it read as absent at once.
    void Destroy();

    // Designer fields, for content loading, copies and the inspector.
    virtual void Reflect(Fields& fields);
    // Fills injected fields from the composition root.
    virtual void Inject(Container& container);
    // Faults in designer data that no single field can state (a part it needs is missing), one sentence
    // each. The content loader reports them as errors once the fields are read.
    virtual void CheckContent(std::vector<std::string>& outProblems) const;

    // Routines end when this component is destroyed or its object deactivated (not when disabled).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Physics callbacks (the physics module defines the types).
    virtual void OnCollisionEnter(const Collision& collision);
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerExit(Collider& other);

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The base versions take the component off the tick lists: only overrides are ticked.
    virtual void OnUpdate();
    virtual void OnFixedUpdate();
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    enum Hook : std::uint8_t { UpdateHook = 1, FixedUpdateHook = 2, LateUpdateHook = 4 };

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t sequence_ = 0;  // creation order, the tie-break between equal execution orders
    std::uint8_t hooks_ = UpdateHook | FixedUpdateHook | LateUpdateHook;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledState_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
