/*
 * Owns a scene's objects and drives the hooks of their components. Activation creates a component,
 * enters it in the tickers, queues its start and enables it; the tickers pass it over until
 * RunPendingStarts has started it. Destruction takes two steps: QueueDestroy marks the target dead
 * at once, and FlushDestroyed later runs the hooks, clears the lists and frees the memory last.
 * Hooks can call back into the scene, so loops around them go by index, over copies or over
 * swapped-out queues, and additions to a ticker during its tick wait until it ends.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {

// Lower execution order first, then lower sequence: order -10 with sequence 9 runs before order 0
// with sequence 2. Insert and Unregister must agree on this order, or the binary search in
// Unregister would miss entries.
bool RunsBefore(const Component* a, const Component* b, int orderA, int orderB, std::uint64_t seqA,
                std::uint64_t seqB) {
    (void)a;
    (void)b;
    return orderA != orderB ? orderA < orderB : seqA < seqB;
}

}  // namespace

Scene::Scene(World& world, std::string name, bool dormant)
    : world_(&world), name_(std::move(name)), dormant_(dormant) {}

Scene::~Scene() {
    Clear();
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& object = *owned;
    // Lets Bury find the owning pointer without a search; Bury keeps it current when it moves
    // objects.
    object.storageIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent != nullptr && &parent->Object().GetScene() == this && !parent->Object().IsDestroyed()) {
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
        object.activeInHierarchy_ = parent->Object().ActiveInHierarchy();
    } else {
        // A refused parent is logged, and the object still comes into being as a root.
        if (parent != nullptr) {
            world_->GetLog().Error("Can't parent '{}' to an object of another scene or a destroyed one",
                                   object.Name());
        }
        AddRoot(object);
    }
    return object;
}

// For "a/b/c" the root must be named "a" and its transform is asked for "b/c". Roots may share a
// name, so when the rest isn't found under one, the search goes on to the next.
SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (SceneObject* root : roots_) {
        if (root->IsDestroyed() || root->Name() != rootName) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root;
        }
        if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) {
            return &found->Object();
        }
    }
    return nullptr;
}

void Scene::AddRoot(SceneObject& object, int index) {
    // A negative index or one past the end appends.
    if (index < 0 || index > static_cast<int>(roots_.size())) {
        roots_.push_back(&object);
    } else {
        roots_.insert(roots_.begin() + index, &object);
    }
}

void Scene::RemoveRoot(SceneObject& object) {
    std::erase(roots_, &object);
}

// ---- activation ----

void Scene::OnHierarchyActiveChanged(SceneObject& root) {
    // One shared list, so that pooled objects going in and out every frame cost no allocation. Hooks may
    // flip other objects while this runs: those calls add after `base`, walk their part and trim it.
    const size_t base = flipped_.size();
    // This pass only settles the flags of the subtree and notes which objects flipped. Hooks wait
    // for the second pass, so none of them sees a half-updated subtree.
    auto recompute = [&](auto& self, SceneObject& object, bool parentActive) -> void {
        const bool active = object.activeSelf_ && parentActive;
        if (active == object.activeInHierarchy_) {
            return;  // the subtree below keeps its state too
        }
        object.activeInHierarchy_ = active;
        flipped_.push_back(&object);
        for (Transform* child : object.transform_.Children()) {
            self(self, child->Object(), active);
        }
    };
    Transform* parent = root.transform_.Parent();
    recompute(recompute, root, parent == nullptr || parent->Object().activeInHierarchy_);
    const size_t end = flipped_.size();
    // While the lifecycle isn't running only the flags change; ResumeLifecycle wakes what is
    // active later.
    if (LifecycleRunning()) {
        // By index, since a hook that flips other objects may make the list grow and move its
        // storage.
        for (size_t index = base; index < end; ++index) {
            SceneObject* object = flipped_[index];
            if (object->destroyed_) {
                continue;
            }
            auto& components = object->components_;
            // Reads the flag as it is now, not as it was when noted: if an earlier hook flipped
            // the object back, its components follow the latest state, and those already in that
            // state get no second hook.
            if (object->activeInHierarchy_) {
                for (size_t i = 0; i < components.size(); ++i) {
                    Activate(*components[i]);
                }
            } else {
                for (size_t i = 0; i < components.size(); ++i) {
                    Deactivate(*components[i]);
                    // Deactivating an object ends its routines; disabling a component does not.
                    world_->Routines().StopAll(*components[i]);
                }
            }
        }
    }
    flipped_.resize(base);
}

// Can be called again at any time: each stage has its own flag, and stages already done are
// skipped.
void Scene::Activate(Component& c) {
    if (!LifecycleRunning() || c.destroyed_ || !c.object_->activeInHierarchy_) {
        return;
    }
    if (!c.created_) {
        // Set before the hook, so that an Activate made from inside OnCreate doesn't create the
        // component twice.
        c.created_ = true;
        c.OnCreate();
    }
    // Tested afresh because OnCreate may have disabled or destroyed the component or switched its
    // object off. enabled_ is what is asked for; enabledState_ is what has been carried out.
    if (c.enabled_ && !c.enabledState_ && !c.destroyed_ && c.object_->activeInHierarchy_) {
        c.enabledState_ = true;
        Register(c);
        // A component switched off and on before its start is still in the queue, and startQueued_
        // keeps it from being entered twice.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStarts_.push_back(&c);
        }
        c.OnEnable();
    }
}

// Does nothing unless the component was really enabled. The flag falls before OnDisable, so a
// nested call can't run the hook twice.
void Scene::Deactivate(Component& c) {
    if (c.enabledState_) {
        c.enabledState_ = false;
        Unregister(c);
        c.OnDisable();
    }
}

void Scene::OnComponentAttached(Component& c) {
    if (LifecycleRunning() && c.object_->activeInHierarchy_) {
        Activate(c);
    }
}

void Scene::OnComponentEnabledChanged(Component& c) {
    if (!LifecycleRunning() || !c.object_->activeInHierarchy_) {
        return;
    }
    if (c.enabled_) {
        Activate(c);
    } else {
        Deactivate(c);
    }
}

// Picks components that still lack OnCreate, even disabled ones, and enabled ones not yet switched
// on. It only collects, so the tree can't change under the walk; the hooks run afterwards.
void Scene::CollectToWake(SceneObject& object, std::vector<Component*>& out) {
    if (!object.activeInHierarchy_ || object.destroyed_) {
        return;
    }
    for (const auto& component : object.components_) {
        if (!component->created_ || (component->enabled_ && !component->enabledState_)) {
            out.push_back(component.get());
        }
    }
    for (Transform* child : object.transform_.Children()) {
        CollectToWake(child->Object(), out);
    }
}

// Each call takes off one suspension, never going below zero, and wakes components only once the
// lifecycle runs. With onlySubtree set, components outside that subtree are not collected.
void Scene::ResumeLifecycle(SceneObject* onlySubtree) {
    if (suspended_ > 0) {
        --suspended_;
    }
    if (!LifecycleRunning()) {
        return;
    }
    std::vector<Component*> toWake;
    if (onlySubtree != nullptr) {
        CollectToWake(*onlySubtree, toWake);
    } else {
        const std::vector<SceneObject*> roots = roots_;
        for (SceneObject* root : roots) {
            CollectToWake(*root, toWake);
        }
    }
    // Object by object, lower execution order first (the wallet and the pool registry before the rest).
    std::stable_sort(toWake.begin(), toWake.end(), [](const Component* a, const Component* b) {
        return a->type_->executionOrder < b->type_->executionOrder;
    });
    for (Component* c : toWake) {
        // An earlier hook may have destroyed this component or switched it off, so this relies on
        // the checks Activate makes itself.
        Activate(*c);
    }
}

// ---- per-frame ----

void Scene::Insert(Ticker& ticker, Component& c) {
    // Inserting now would shift entries under Tick's index. The component waits in pending and is
    // first considered in the ticker's next run.
    if (ticker.iterating) {
        ticker.pending.push_back(&c);
        return;
    }
    const int order = c.type_->executionOrder;
    // With (order, sequence) entries (0,3), (0,8), (5,1), a component (0,5) goes in before (0,8).
    auto it = std::upper_bound(ticker.entries.begin(), ticker.entries.end(), &c,
                               [order](const Component* value, const Component* entry) {
                                   if (entry == nullptr) {
                                       return false;
                                   }
                                   return RunsBefore(value, entry, order, entry->type_->executionOrder,
                                                     value->sequence_, entry->sequence_);
                               });
    ticker.entries.insert(it, &c);
}

void Scene::Register(Component& c) {
    if ((c.hooks_ & Component::UpdateHook) != 0) {
        Insert(update_, c);
    }
    if ((c.hooks_ & Component::FixedUpdateHook) != 0) {
        Insert(fixedUpdate_, c);
    }
    if ((c.hooks_ & Component::LateUpdateHook) != 0) {
        Insert(lateUpdate_, c);
    }
}

void Scene::Unregister(Component& c) {
    const auto before = [](const Component* entry, const Component* value) {
        return RunsBefore(entry, value, entry->type_->executionOrder, value->type_->executionOrder,
                          entry->sequence_, value->sequence_);
    };
    // All three lists are searched whatever hooks_ says, because a bit can be cleared after the
    // component was registered.
    for (Ticker* ticker : {&update_, &fixedUpdate_, &lateUpdate_}) {
        auto it = ticker->entries.end();
        if (ticker->iterating) {
            // Holes left during a tick rule out a binary search, so this one is linear.
            it = std::find(ticker->entries.begin(), ticker->entries.end(), &c);
        } else {
            // Out of a tick the list has no holes and stays in run order: a level's objects switched
            // off as it is built are found without a walk over every ticked component.
            it = std::lower_bound(ticker->entries.begin(), ticker->entries.end(), &c, before);
            // lower_bound gives the place where the component would belong, which holds another
            // entry when it isn't listed.
            if (it != ticker->entries.end() && *it != &c) {
                it = ticker->entries.end();
            }
        }
        if (it != ticker->entries.end()) {
            if (ticker->iterating) {
                *it = nullptr;
                ticker->hasHoles = true;
            } else {
                ticker->entries.erase(it);
            }
        }
        // Covers a component that was enabled and disabled again within one tick.
        std::erase(ticker->pending, &c);
    }
}

// Runs one hook over the entries in order. While iterating is set nothing is inserted or erased,
// removals only leave nulls, and so index i stays on the same slot through any hook. Components
// not yet started are passed over but keep their place.
template <class Call>
void Scene::Tick(Ticker& ticker, std::uint8_t hook, Call call) {
    ticker.iterating = true;
    const size_t count = ticker.entries.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = ticker.entries[i];
        if (c == nullptr || !c->started_ || c->destroyed_) {
            continue;
        }
        if ((c->hooks_ & hook) != 0) {
            call(c);
        }
        // The bit is tested again because the call itself may clear it. The slot is compared too,
        // as the component may have been unregistered during the call and already be a hole.
        if ((c->hooks_ & hook) == 0 && ticker.entries[i] == c) {
            ticker.entries[i] = nullptr;  // not overridden: never ticked again
            ticker.hasHoles = true;
        }
    }
    // Must fall before the pending components are inserted, or Insert would put them straight back
    // into pending.
    ticker.iterating = false;
    if (ticker.hasHoles) {
        std::erase(ticker.entries, nullptr);
        ticker.hasHoles = false;
    }
    if (!ticker.pending.empty()) {
        std::vector<Component*> pending;
        pending.swap(ticker.pending);
        for (Component* c : pending) {
            Insert(ticker, *c);
        }
        pending.clear();
        if (ticker.pending.empty()) {
            ticker.pending.swap(pending);  // keep the capacity
        }
    }
}

void Scene::RunPendingStarts() {
    // OnStart may enable further components, whose starts form another batch, so this repeats
    // until none are left.
    while (!pendingStarts_.empty()) {
        // The batch runs in the storage of the last one, and the queue takes over the other, so starts that
        // come and go every frame allocate nothing once both have grown.
        std::vector<Component*> batch;
        batch.swap(spareStarts_);
        batch.clear();
        batch.swap(pendingStarts_);
        // Creation sequences are unique within a scene, so the order is total and an in-place sort gives
        // what a stable one would, without the stable sort's buffer in the middle of a frame.
        std::sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
            return RunsBefore(a, b, a->type_->executionOrder, b->type_->executionOrder, a->sequence_,
                              b->sequence_);
        });
        // Cleared for the whole batch before any OnStart runs, so a component that another's
        // OnStart switches off and on again can be queued anew. If it also starts in this batch,
        // the started_ test drops the second entry.
        for (Component* c : batch) {
            c->startQueued_ = false;
        }
        for (Component* c : batch) {
            // A component disabled since it was queued is skipped here; Activate queues it again
            // when it is next enabled.
            if (!c->destroyed_ && c->enabledState_ && !c->started_) {
                c->started_ = true;
                c->OnStart();
            }
        }
        batch.clear();
        if (batch.capacity() > spareStarts_.capacity()) {
            spareStarts_.swap(batch);  // keep the larger storage
        }
    }
}

void Scene::FixedUpdate() {
    Tick(fixedUpdate_, Component::FixedUpdateHook, [](Component* c) { c->OnFixedUpdate(); });
}

void Scene::Update() {
    Tick(update_, Component::UpdateHook, [](Component* c) { c->OnUpdate(); });
}

void Scene::LateUpdate() {
    Tick(lateUpdate_, Component::LateUpdateHook, [](Component* c) { c->OnLateUpdate(); });
}

// ---- destruction ----

void Scene::MarkDestroyed(SceneObject& object) {
    object.destroyed_ = true;
    object.Kill();
    for (const auto& component : object.components_) {
        component->destroyed_ = true;
        component->Kill();
    }
    // Descendants are marked along with the top object, so a later QueueDestroy on one of them
    // returns early. Only the top one is queued, and its teardown covers the rest.
    for (Transform* child : object.transform_.Children()) {
        MarkDestroyed(child->Object());
    }
}

void Scene::QueueDestroy(SceneObject& object) {
    if (object.destroyed_) {
        return;
    }
    MarkDestroyed(object);
    destroyQueue_.push_back(&object);
}

void Scene::QueueDestroy(Component& component) {
    if (component.destroyed_) {
        return;
    }
    // The component is marked at once but stays in its object's list until the flush.
    component.destroyed_ = true;
    component.Kill();
    componentDestroyQueue_.push_back(&component);
}

void Scene::TearDownComponent(Component& c, bool objectGoing) {
    // Leaves the tick and start lists in one pass at the end of the flush: searching them once per
    // component grew with the square of a level's size.
    c.destroyed_ = true;
    // OnDisable runs only if the component was enabled and OnDestroy only if it was created, so
    // one that never woke gets neither. Each flag falls before its hook, which keeps the hook from
    // running twice.
    if (c.enabledState_) {
        c.enabledState_ = false;
        c.OnDisable();
    }
    if (c.created_) {
        c.created_ = false;
        c.OnDestroy();
    }
    // Comes after the hooks, so that routines started by them are ended too.
    world_->Routines().StopAll(c);
    c.startQueued_ = false;
    // When the object goes as well, the component stays in it and is freed with it. Otherwise
    // ownership moves to the graveyard, which keeps the pointer good until the flush ends.
    if (!objectGoing) {
        auto& components = c.object_->components_;
        auto it =
            std::find_if(components.begin(), components.end(), [&](const auto& p) { return p.get() == &c; });
        if (it != components.end()) {
            componentGraveyard_.push_back(std::move(*it));
            components.erase(it);
        }
    }
}

// Runs an object's own hooks before those of its children. tornDown_ is set first, so other queue
// entries for the same object or its components are skipped later in the flush.
void Scene::CallTearDownHooks(SceneObject& object) {
    object.tornDown_ = true;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        TearDownComponent(*object.components_[i], true);
    }
    // A copy, since hooks may change the child list during the walk.
    const std::vector<Transform*> children = object.transform_.Children();
    for (Transform* child : children) {
        if (!child->Object().tornDown_) {
            CallTearDownHooks(child->Object());
        }
    }
}

// Moves the subtree's owning pointers to the graveyard, children first, and cuts the links between
// them.
void Scene::Bury(SceneObject& object) {
    const std::vector<Transform*> children = object.transform_.Children();
    for (Transform* child : children) {
        Bury(child->Object());
    }
    object.transform_.children_.clear();
    object.transform_.parent_ = nullptr;
    const size_t index = object.storageIndex_;
    if (index < objects_.size() && objects_[index].get() == &object) {
        objectGraveyard_.push_back(std::move(objects_[index]));
        if (index + 1 != objects_.size()) {
            // Fills the gap with the last object instead of shifting the rest: burying index 2 of
            // 5 moves the object at 4 to 2 and updates its storageIndex_. The order of objects_
            // therefore means nothing.
            objects_[index] = std::move(objects_.back());
            objects_[index]->storageIndex_ = index;
        }
        objects_.pop_back();
    }
}

// Hooks run while the object is still linked to its parent and children; only then is it detached
// and buried.
void Scene::TearDown(SceneObject& object) {
    CallTearDownHooks(object);
    if (Transform* parent = object.transform_.Parent()) {
        std::erase(parent->children_, &object.transform_);
        object.transform_.parent_ = nullptr;
    } else {
        RemoveRoot(object);
    }
    Bury(object);
}

void Scene::FlushDestroyed() {
    // Teardown hooks may queue more destruction, so this goes on until both queues stay empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> components;
        components.swap(componentDestroyQueue_);
        for (Component* c : components) {
            // An object torn down earlier in this flush has already taken its components through
            // teardown.
            if (!c->object_->tornDown_) {
                TearDownComponent(*c, false);
            }
        }
        std::vector<SceneObject*> objects;
        objects.swap(destroyQueue_);
        for (SceneObject* object : objects) {
            if (!object->tornDown_) {
                TearDown(*object);
            }
        }
    }
    // Whatever was torn down leaves the tick and start lists before its memory goes.
    if (!componentGraveyard_.empty() || !objectGraveyard_.empty()) {
        // Entries can be null here, as holes left during a tick.
        const auto torn = [](const Component* c) { return c != nullptr && c->destroyed_; };
        for (Ticker* ticker : {&update_, &fixedUpdate_, &lateUpdate_}) {
            if (ticker->iterating) {
                // A flush inside a tick (a scene cleared by a hook): holes, compacted after the tick.
                for (Component*& c : ticker->entries) {
                    if (torn(c)) {
                        c = nullptr;
                        ticker->hasHoles = true;
                    }
                }
            } else {
                std::erase_if(ticker->entries, torn);
            }
            std::erase_if(ticker->pending, torn);
        }
        std::erase_if(pendingStarts_, torn);
    }
    // Memory goes last, so every pointer in the queues stayed good while hooks ran.
    componentGraveyard_.clear();
    objectGraveyard_.clear();
}

// Disables an object's components before those of its children, without marking anything
// destroyed.
void Scene::DisableForTeardown(SceneObject& object) {
    if (object.destroyed_) {
        return;  // already going: its hooks run with the flush, as for any destroyed object
    }
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Deactivate(*object.components_[i]);
    }
    const std::vector<Transform*> children = object.transform_.Children();
    for (Transform* child : children) {
        DisableForTeardown(child->Object());
    }
}

void Scene::Clear() {
    clearing_ = true;
    // Hooks may create new roots while the scene empties, and a further pass takes those. The
    // limit of eight ends the loop even if hooks keep creating them.
    for (int pass = 0; pass < 8 && !roots_.empty(); ++pass) {
        const std::vector<SceneObject*> roots = roots_;
        // Every disable hook runs before anything is marked dead, so a component leaving with the scene
        // (or the application) still reaches the collaborators that leave with it.
        for (SceneObject* root : roots) {
            DisableForTeardown(*root);
        }
        // Read again, because the disable hooks may have added or removed roots since the first
        // copy.
        const std::vector<SceneObject*> remaining = roots_;
        for (SceneObject* root : remaining) {
            QueueDestroy(*root);
        }
        FlushDestroyed();
    }
    clearing_ = false;
}

}  // namespace engine
