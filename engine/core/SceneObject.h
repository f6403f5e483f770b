#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

// A named thing in a scene with a transform and components. It is owned by its scene; everyone else
// holds a Ref. Searches skip inactive objects unless told otherwise.
class SceneObject : public Trackable {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }
    World& GetWorld() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }
    // Removes the object and its children at the end of the frame; refs read as absent at once.
    void Destroy();

    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component), ComponentTypeOf<T>());
        return raw;
    }
    // Adds a component made elsewhere (content loading, copies) of the given type.
    Component* AddComponent(std::unique_ptr<Component> component, const ComponentType& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (component->destroyed_) {
                continue;
            }
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : components_) {
            if (!component->destroyed_) {
                if (auto* typed = dynamic_cast<T*>(component.get())) {
                    out.push_back(typed);
                }
            }
        }
    }
    // This object first, then its descendants depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : transform_.Children()) {
            if (T* found = child->Object().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        GetComponents(out);
        for (Transform* child : transform_.Children()) {
            child->Object().GetComponentsInChildren<T>(out, includeInactive);
        }
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
            const SceneObject& object = t->Object();
            if (!includeInactive && !object.activeInHierarchy_) {
                continue;
            }
            if (T* found = object.GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void ChangeParent(Transform* parent);
    int RootIndex() const;
    void SetRootIndex(int index);
    void RefreshActiveInHierarchy();

    Scene* scene_;
    std::size_t storageIndex_ = 0;  // position in the scene's object list
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool tornDown_ = false;  // its disable and destroy hooks have run; freed at the end of the flush
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
