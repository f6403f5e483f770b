/*
 * Casts from the screen centre on the chosen frames while active, and highlights the crosshair or
 * clears it by whether the collider hit passes IsHighlighted.
 */
#include "game/shooting/AimHighlighter.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "game/common/Unit.h"

namespace game {

void AimHighlighter::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, frequency, {1.0, 1e6});
    LONGSHOT_FIELD(fields, aim);
    LONGSHOT_FIELD(fields, camera);
    LONGSHOT_FIELD(fields, enemyFinder);
}

void AimHighlighter::OnCreate() {
    if (!camera) {
        camera = engine::Camera::Main(GetWorld());
    }
}

// A Unit on the object or a parent is enough; otherwise the tag is looked for from the object
// itself up to the root.
bool AimHighlighter::IsHighlighted(const engine::Collider& collider) {
    const engine::SceneObject& object = collider.Object();
    if (object.GetComponentInParent<Unit>() != nullptr) {
        return true;
    }
    for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (t->Object().CompareTag(InteractiveTag)) {
            return true;
        }
    }
    return false;
}

void AimHighlighter::OnUpdate() {
    // Keeps the modulo below from dividing by zero; at 4 the cast runs on frames 4, 8, 12.
    const int every = frequency > 0 ? frequency : 1;
    if (!_isActive || GetWorld().GetTime().FrameCount() % every != 0) {
        return;
    }
    DefaultAim* crosshair = aim.Get();
    engine::Camera* view = camera.Get();
    // With any of the three missing the crosshair keeps its last look.
    if (crosshair == nullptr || view == nullptr || enemyFinder == nullptr) {
        return;
    }
    const engine::Ray ray = view->ScreenPointToRay(GetWorld().Get<engine::Screen>().Center());
    engine::RaycastHit hit;
    if (enemyFinder->Cast(GetWorld().Get<engine::Physics>(), ray, hit) && hit.collider != nullptr &&
        IsHighlighted(*hit.collider)) {
        crosshair->Highlight();
    } else {
        crosshair->Clear();
    }
}

}  // namespace game
