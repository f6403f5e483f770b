/*
 * Passes a hit on to the IActivatable found above it, then switches its own object off.
 */
#include "game/props/DestructivePart.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/foundation/IActivatable.h"
#include "game/props/PropEvents.h"

namespace game {

void DestructivePart::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, ForcePoint);
}

void DestructivePart::CheckContent(std::vector<std::string>& outProblems) const {
    if (Object().GetComponentInParent<IActivatable>(true) == nullptr) {
        outProblems.emplace_back(
            "a destructive part must hang from something it can let go (an IActivatable above it)");
    }
}

// The damage carried by the hit is not looked at, so one hit of any strength is enough. The shot
// is reported while the part is still active.
void DestructivePart::TakeDamage(TakeDamageInfo /*info*/) {
    GetWorld().ClassWide<PropEvents>().CallShot(this);
    if (auto* held = Object().GetComponentInParent<IActivatable>()) {
        held->Activate();
    }
    Object().SetActive(false);
}

}  // namespace game
