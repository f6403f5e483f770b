#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/foundation/PoolObject.h"
#include "game/foundation/PoolQueue.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace game {

template <class T>
concept Pooled = std::derived_from<T, PoolObject>;

// The pool registry of a scene: returned objects wait here, queued by group name, oldest first. It runs
// before ordinary components so the preloaded instances exist before anyone asks for one.
class PoolManager : public engine::Component {
public:
    static constexpr int ExecutionOrder = -1;

    // Designer: parent of returned objects (the registry itself when empty).
    engine::Ref<engine::Transform> freeContainer;
    // Designer: parent and position of the preloaded instances.
    engine::Ref<engine::Transform> preloadContainer;
    // Designer: templates of which one instance is made and queued at start.
    std::vector<engine::Ref<PoolObject>> preloadObjects;

    void Reflect(engine::Fields& fields) override;

    // The world's current registry: the one created last, while it exists.
    static PoolManager* Instance(engine::World& world);

    engine::Transform& FreeContainer() const;

    // Takes the oldest returned instance of the template's group and places it, or makes a new one when
    // none is queued (or the queued one was destroyed meanwhile); then pops it.
    template <Pooled T>
    T* PopOrCreate(const T& prefab, const glm::vec3& position, const glm::quat& rotation,
                   engine::Transform* parent) {
        T* item = Pop<T>(prefab.Group());
        if (item == nullptr) {
            item = CreateObject(prefab, position, rotation, parent);
        } else {
            item->SetTransform(position, rotation, parent);
        }
        if (item != nullptr) {
            item->OnPop();
        }
        return item;
    }
    // At the origin with no rotation, under `parent`.
    template <Pooled T>
    T* PopOrCreate(const T& prefab, engine::Transform* parent) {
        return PopOrCreate(prefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    }
    // Under the designer's free container (no parent when none is set).
    template <Pooled T>
    T* PopOrCreate(const T& prefab, const glm::vec3& position, const glm::quat& rotation) {
        return PopOrCreate(prefab, position, rotation, freeContainer.Get());
    }

    // Dequeues the oldest entry of the group, neither activated nor unmarked. nullptr when the queue is
    // empty or missing, or when the entry was destroyed while queued (it is dropped). An entry of another
    // type is a content error: it is logged, the entry stays queued and nullptr comes back.
    template <Pooled T>
    T* Pop(std::string_view groupKey) {
        PoolQueue* queue = FindQueue(groupKey);
        if (queue == nullptr || queue->Empty()) {
            return nullptr;
        }
        PoolObject* head = queue->Front().Get();
        T* typed = nullptr;
        if constexpr (std::same_as<T, PoolObject>) {
            typed = head;
        } else {
            typed = dynamic_cast<T*>(head);
            if (head != nullptr && typed == nullptr) {
                ReportWrongType(groupKey, *head, engine::ComponentTypeOf<T>().name);
                return nullptr;
            }
        }
        queue->Dequeue();
        return typed;
    }

    // A copy of the template at the world pose under `parent`, named like the template so its group is
    // the template's. Neither queued nor popped.
    template <Pooled T>
    T* CreateObject(const T& prefab, const glm::vec3& position, const glm::quat& rotation,
                    engine::Transform* parent) {
        engine::SceneObject& copy = GetWorld().Instantiate(prefab.Object(), position, rotation, parent);
        if (copy.Name() != prefab.Object().Name()) {
            copy.SetName(prefab.Object().Name());
        }
        T* item = copy.GetComponent<T>();
        if (item == nullptr) {
            GetWorld().GetLog().Error("The copy of '{}' has no {}", copy.Name(),
                                      engine::ComponentTypeOf<T>().name);
        }
        return item;
    }

    // Deactivates the object, moves it under the free container if it asks for that, and queues it.
    void Push(std::string_view groupKey, PoolObject& value);

    // Makes `count` instances under `parent` and returns them to the pool at once.
    void Load(const PoolObject& prefab, int count, engine::Transform* parent);
    // Tops the template's group up to `count` waiting instances (made under `parent`), so what a level
    // takes out during play is made while it loads rather than in the middle of a frame.
    void Reserve(const PoolObject& prefab, int count, engine::Transform* parent);
    // The same for copies made ahead of need (what play would otherwise make at first use): their making
    // leaves the world's random numbers where they were, so warming a pool does not change how a level plays.
    void ReserveAhead(const PoolObject& prefab, int count, engine::Transform* parent);

    // Returns every element that still exists and empties its slot; nothing for a missing array.
    template <Pooled T>
    void ClearArray(std::vector<engine::Ref<T>>* array) {
        if (array == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < array->size(); ++i) {
            if (T* item = (*array)[i].Get()) {
                item->Push();
                (*array)[i] = nullptr;
            }
        }
    }

    // Returns every element that still exists, then empties the list; nothing for a missing list.
    template <Pooled T>
    void ClearList(std::vector<engine::Ref<T>>* list) {
        if (list == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (T* item = (*list)[i].Get()) {
                item->Push();
            }
        }
        list->clear();
    }

    // Takes the item off the list and returns it; nothing unless both exist.
    template <Pooled T>
    void HideObject(T* item, std::vector<engine::Ref<T>>* list) {
        if (item == nullptr || !item->IsAlive() || list == nullptr) {
            return;
        }
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->Get() == item) {
                list->erase(it);
                break;
            }
        }
        item->Push();
    }

    // Returned instances waiting under the group (destroyed ones included until they are dequeued).
    std::size_t QueuedCount(std::string_view groupKey) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Group names are looked up by view, so a pop or push never builds a string.
    struct GroupHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };

    PoolQueue* FindQueue(std::string_view groupKey);
    void ReportWrongType(std::string_view groupKey, const PoolObject& entry, const std::string& wanted);
    void Preload();
    void PrepareStorage(PoolObject& item);

    std::vector<engine::ParticleSystem*> _particles;  // scratch lists of PrepareStorage
    std::vector<engine::TrailRenderer*> _trails;
    std::unordered_map<std::string, PoolQueue, GroupHash, std::equal_to<>> _objects;
};

}  // namespace game
