#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/ComponentPicker.h"
#include "game/foundation/FinderSharedSettings.h"

namespace game {

// A volume placed at a position that collects the colliders inside it (an explosion's blast).
class OverlapFinder : public engine::Asset {
public:
    FinderSharedSettings settings;

    void Reflect(engine::Fields& fields) override { LONGSHOT_FIELD(fields, settings); }

    // The colliders touching the volume at `position`, each once; returns their count.
    virtual int Overlap(engine::Physics& physics, const glm::vec3& position,
                        std::vector<engine::Collider*>& outColliders) const = 0;

    // The component picked from every overlapping collider, in collider order.
    template <class T>
    std::vector<T*> Find(engine::Physics& physics, const glm::vec3& position) const {
        std::vector<engine::Collider*> colliders;
        Overlap(physics, position, colliders);
        return GetAllElements<T>(colliders, settings.pickPlace);
    }

    // Colliders without the component are skipped.
    template <class T>
    static std::vector<T*> GetAllElements(const std::vector<engine::Collider*>& colliders,
                                          PickPlace pickPlace) {
        std::vector<T*> found;
        for (const engine::Collider* collider : colliders) {
            if (T* item = ComponentPicker::GetComponent<T>(*collider, pickPlace)) {
                found.push_back(item);
            }
        }
        return found;
    }
};

}  // namespace game
