#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// How a system makes and removes its objects (plain copies or the pool). The typed operations are
// templates, so strategies implement the three untyped steps underneath them.
class IObjectCreator {
public:
    virtual ~IObjectCreator() = default;

    template <class T>
    T* Create(const T& prefab, engine::Transform* container) {
        return dynamic_cast<T*>(CreateCopy(prefab, container));
    }
    template <class T>
    T* Create(const T& prefab, const glm::vec3& position, const glm::quat& rotation,
              engine::Transform* container) {
        return dynamic_cast<T*>(CreateCopy(prefab, position, rotation, container));
    }
    template <class T>
    void Delete(T* item) {
        DeleteItem(item);
    }
    // Takes the item off the list first (when a list is given).
    template <class T>
    void Delete(T* item, std::vector<engine::Ref<T>>* from) {
        if (from != nullptr) {
            for (auto it = from->begin(); it != from->end(); ++it) {
                if (it->Get() == item) {
                    from->erase(it);
                    break;
                }
            }
        }
        DeleteItem(item);
    }
    template <class T>
    void DeleteAll(std::vector<engine::Ref<T>>* list) {
        if (list == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            DeleteItem((*list)[i].Get());
        }
        list->clear();
    }

protected:
    // The copy's counterpart of `prefab`.
    virtual engine::Component* CreateCopy(const engine::Component& prefab, engine::Transform* container) = 0;
    virtual engine::Component* CreateCopy(const engine::Component& prefab, const glm::vec3& position,
                                          const glm::quat& rotation, engine::Transform* container) = 0;
    // `item` may be nullptr or already destroyed.
    virtual void DeleteItem(engine::Component* item) = 0;
};

}  // namespace game
