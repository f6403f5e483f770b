/*
 * Holds the parts of a scene object that need the scene: switching it on or off, attaching
 * components and moving it in the hierarchy. Each change updates the object's own fields and links
 * first, then tells the scene, which runs the lifecycle hooks.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {
    Track(scene.GetWorld().Lives());
}

SceneObject::~SceneObject() = default;

World& SceneObject::GetWorld() const {
    return scene_->GetWorld();
}

// Under an inactive parent just activeSelf_ changes, as the state in the hierarchy stays off and
// no hook runs.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) {
        return;
    }
    activeSelf_ = active;
    scene_->OnHierarchyActiveChanged(*this);
}

void SceneObject::Destroy() {
    scene_->QueueDestroy(*this);
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component, const ComponentType& type) {
    Component* raw = component.get();
    Attach(std::move(component), type);
    return raw;
}

// Owner, type and sequence must be set before the scene is told, since that call may run OnCreate
// at once and sort the component into tick lists by type and sequence.
void SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component& c = *component;
    c.object_ = this;
    c.type_ = &type;
    c.sequence_ = scene_->nextSequence_++;
    c.Track(scene_->GetWorld().Lives());
    components_.push_back(std::move(component));
    scene_->OnComponentAttached(c);
}

// Does not check for cycles; Transform::SetParent rules them out before calling.
void SceneObject::ChangeParent(Transform* parent) {
    Transform* old = transform_.parent_;
    if (old != nullptr) {
        auto& siblings = old->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &transform_), siblings.end());
    } else {
        scene_->RemoveRoot(*this);
    }
    transform_.parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(&transform_);
    } else {
        scene_->AddRoot(*this);
    }
    transform_.Invalidate();
    // Moving an active object from an inactive parent to the root gives true against a stored
    // false, so its hooks run. Between two active parents nothing flips.
    const bool parentActive = parent == nullptr || parent->Object().activeInHierarchy_;
    if ((activeSelf_ && parentActive) != activeInHierarchy_) {
        scene_->OnHierarchyActiveChanged(*this);
    }
}

int SceneObject::RootIndex() const {
    const auto& roots = scene_->roots_;
    auto it = std::find(roots.begin(), roots.end(), this);
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

// The index counts places after removal: in A, B, C, moving A to 2 gives B, C, A.
void SceneObject::SetRootIndex(int index) {
    scene_->RemoveRoot(*this);
    scene_->AddRoot(*this, index);
}

}  // namespace engine
