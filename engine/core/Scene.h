#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class World;

// Owns a tree of scene objects and drives their components' lifecycle. A dormant scene (the template
// store) keeps objects that never wake: no hook of theirs ever runs.
class Scene {
public:
    Scene(World& world, std::string name, bool dormant = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    World& GetWorld() const { return *world_; }
    const std::string& Name() const { return name_; }
    bool IsDormant() const { return dormant_; }

    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    const std::vector<SceneObject*>& Roots() const { return roots_; }
    std::size_t ObjectCount() const { return objects_.size(); }
    // A root by name, or a descendant by a path of names: "Systems/Cameras".
    SceneObject* Find(std::string_view path) const;

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (SceneObject* root : roots_) {
            if (root->IsDestroyed()) {
                continue;
            }
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
        for (SceneObject* root : roots_) {
            if (!root->IsDestroyed()) {
                root->GetComponentsInChildren<T>(out, includeInactive);
            }
        }
    }

    // While suspended, new objects do not wake; resuming wakes everything active that has not, lower
    // execution order first. Scene loading and template copies use this so fields are set before hooks.
    void SuspendLifecycle() { ++suspended_; }
    void ResumeLifecycle(SceneObject* onlySubtree = nullptr);
    bool LifecycleRunning() const { return !dormant_ && suspended_ == 0; }

    // Frame phases, called by the world.
    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void FlushDestroyed();
    // Destroys every object now: first every disable hook, while the whole scene is still alive, then the
    // destroy hooks.
    void Clear();

private:
    friend class SceneObject;
    friend class Component;

    enum class TickList { Update, FixedUpdate, LateUpdate };
    struct Ticker {
        std::vector<Component*> entries;
        std::vector<Component*> pending;
        bool iterating = false;
        bool hasHoles = false;
    };

    void OnHierarchyActiveChanged(SceneObject& root);
    void CollectToWake(SceneObject& object, std::vector<Component*>& out);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void OnComponentAttached(Component& component);
    void OnComponentEnabledChanged(Component& component);
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);
    void TearDown(SceneObject& object);
    void TearDownComponent(Component& component, bool objectGoing);
    void MarkDestroyed(SceneObject& object);
    void CallTearDownHooks(SceneObject& object);
    void DisableForTeardown(SceneObject& object);
    void Bury(SceneObject& object);
    void AddRoot(SceneObject& object, int index = -1);
    void RemoveRoot(SceneObject& object);

    void Register(Component& component);
    void Unregister(Component& component);
    void Insert(Ticker& ticker, Component& component);
    template <class Call>
    void Tick(Ticker& ticker, std::uint8_t hook, Call call);

    World* world_;
    std::string name_;
    bool dormant_;
    int suspended_ = 0;
    bool clearing_ = false;
    std::uint64_t nextSequence_ = 1;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> spareStarts_;  // storage for the next batch of starts
    std::vector<SceneObject*> flipped_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<std::unique_ptr<SceneObject>> objectGraveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    Ticker update_;
    Ticker fixedUpdate_;
    Ticker lateUpdate_;
};

}  // namespace engine
