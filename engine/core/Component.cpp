/*
 * Gives components access to their object, scene and world, and forwards enabling, destruction and
 * routines to the scene or the world. The accessors go through the owning object, so they need the
 * component to be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}
Scene& Component::GetScene() const {
    return object_->GetScene();
}
World& Component::GetWorld() const {
    return object_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    // Repeating the current value must not notify the scene again.
    if (enabled_ == enabled || destroyed_) {
        return;
    }
    enabled_ = enabled;
    // Content switches components off before they join their object; the object reads the flag then.
    if (object_ != nullptr) {
        object_->GetScene().OnComponentEnabledChanged(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    // Reads the state already delivered through OnEnable, not the enabled_ flag, which can be true
    // while the object is inactive.
    return enabledState_ && !destroyed_;
}

void Component::Destroy() {
    object_->GetScene().QueueDestroy(*this);
}

void Component::Reflect(Fields&) {}
void Component::Inject(Container&) {}
void Component::CheckContent(std::vector<std::string>&) const {}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A refused routine is logged and yields a default handle.
    if (destroyed_ || !object_->ActiveInHierarchy() || object_->GetScene().IsDormant()) {
        GetWorld().GetLog().Error("Routine couldn't be started because the object '{}' is inactive",
                                  object_->Name());
        return {};
    }
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    GetWorld().Routines().StopAll(*this);
}

void Component::OnCollisionEnter(const Collision&) {}
void Component::OnTriggerEnter(Collider&) {}
void Component::OnTriggerExit(Collider&) {}

void Component::OnUpdate() {
    // Running this base version shows that nothing overrides the hook, so its bit is cleared. An
    // override that calls the base would clear its own bit too.
    hooks_ &= static_cast<std::uint8_t>(~UpdateHook);
}
void Component::OnFixedUpdate() {
    hooks_ &= static_cast<std::uint8_t>(~FixedUpdateHook);
}
void Component::OnLateUpdate() {
    hooks_ &= static_cast<std::uint8_t>(~LateUpdateHook);
}

}  // namespace engine
