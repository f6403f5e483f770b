#pragma once

#include "engine/core/Fields.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsQuery.h"
#include "game/foundation/PickPlace.h"

namespace game {

// What every overlap finder shares: which layers count, whether triggers do, and where the wanted
// component sits relative to a found collider.
struct FinderSharedSettings {
    engine::LayerMask layerMask = engine::LayerMask::Everything();
    engine::QueryTriggerInteraction triggerInteraction = engine::QueryTriggerInteraction::UseGlobal;
    PickPlace pickPlace = PickPlace::Self;

    void Reflect(engine::Fields& fields) {
        LONGSHOT_FIELD(fields, layerMask);
        LONGSHOT_FIELD(fields, triggerInteraction);
        LONGSHOT_FIELD(fields, pickPlace);
    }
};

}  // namespace game
