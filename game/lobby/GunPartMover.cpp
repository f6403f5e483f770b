/*
 * Carries one part at a time from press to attachment. A press stores the part under the finger,
 * each drag moves it and tests whether it has gone far enough, and a release sends it back. Past
 * the limit, the part is handed to the place animation, whose completion seats it on the gun and
 * asks the loader on the same object for the next step. Picking is switched off during that
 * flight.
 */
#include "game/lobby/GunPartMover.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/lobby/GunPartsLoader.h"
#include "game/lobby/LobbyGunHolder.h"
#include "game/shooting/InputHandler.h"

namespace game {

void GunPartMover::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, sensitivity, {0.0, 100.0});
    LONGSHOT_FIELD(fields, placeMinPositionZ);
    LONGSHOT_FIELD(fields, pickOffset);
    LONGSHOT_FIELD(fields, returnAnimation);
    LONGSHOT_FIELD(fields, placeAnimation);
    LONGSHOT_FIELD(fields, camera);
    LONGSHOT_FIELD(fields, gunHolder);
    LONGSHOT_FIELD(fields, partsFinder);
}

void GunPartMover::OnEnable() {
    _isActive = true;
    engine::World& world = GetWorld();
    InputHandler::OnDown(world).Subscribe(this, &GunPartMover::TryPickPart);
    InputHandler::OnDrag(world).Subscribe(this, &GunPartMover::MovePart);
    InputHandler::OnUp(world).Subscribe(this, &GunPartMover::MovePartBack);
}

void GunPartMover::OnDisable() {
    engine::World& world = GetWorld();
    InputHandler::OnDown(world).Unsubscribe(this, &GunPartMover::TryPickPart);
    InputHandler::OnDrag(world).Unsubscribe(this, &GunPartMover::MovePart);
    InputHandler::OnUp(world).Unsubscribe(this, &GunPartMover::MovePartBack);
    // The held part is let go where it is, without the slide back.
    _currentPart = nullptr;
}

void GunPartMover::TryPickPart(InputResult input) {
    const engine::Camera* view = camera.Get();
    if (!_isActive || view == nullptr || partsFinder == nullptr) {
        return;
    }
    const engine::Ray ray = view->ScreenPointToRay(glm::vec2(input.Position.Current));
    GunPart* part = nullptr;
    // Locked placeholders can be hit by the ray too; the IsUnlocked test is what keeps them on the
    // table.
    if (!partsFinder->TryFind(GetWorld().Get<engine::Physics>(), ray, part) || !part->IsUnlocked) {
        return;
    }
    _currentPart = part;
    part->GetTransform().SetPosition(part->GetTransform().Position() + pickOffset);
    _picked.Raise();
}

void GunPartMover::MovePart(InputResult input) {
    GunPart* part = _currentPart.Get();
    if (part == nullptr) {
        return;
    }
    const glm::vec2 d = input.DeltaFrameTransformed();
    engine::Transform& moved = part->GetTransform();
    // The finger's vertical movement becomes depth (z), while the height given by pickOffset
    // stays. At a sensitivity of 0.005, a delta of 100 moves the part 0.5.
    moved.SetPosition(moved.Position() + glm::vec3(sensitivity * d.x, 0.0f, sensitivity * d.y));
    TryPlacePart();
}

void GunPartMover::TryPlacePart() {
    GunPart* part = _currentPart.Get();
    GunPlacePartTweenAnimation* animation = placeAnimation.Get();
    LobbyGunHolder* holder = gunHolder.Get();
    // A part exactly at the limit is not placed yet; its z has to exceed it.
    if (part == nullptr || part->GetTransform().Position().z <= placeMinPositionZ) {
        return;
    }
    if (animation == nullptr || holder == nullptr) {
        GetWorld().GetLog().Error("[GunPartMover] No place animation or gun holder to attach '{}' to",
                                  part->Object().Name());
        // The part stays held here, so a release still returns it to its slot.
        return;
    }
    // Both are cleared before the flight starts: with no current part, further drags and the
    // release cannot pull at the flying part, and the inactive flag refuses a new pick until it
    // lands.
    _isActive = false;
    _currentPart = nullptr;
    engine::Sequence flight = animation->Execute(part->GetTransform(), holder->GetPlacePoint(part->Type));
    // The part is captured as a Ref and looked up again on landing, because it may have been
    // destroyed in flight.
    flight.OnComplete([this, attached = engine::Ref<GunPart>(part)] {
        GunPart* live = attached.Get();
        LobbyGunHolder* target = gunHolder.Get();
        if (live != nullptr && target != nullptr) {
            // The holder must know the part before NextStep runs, since the loader asks the holder
            // which part to spare when it clears the table.
            target->SetPart(*live);
            live->Placed();
        }
        if (auto* loader = Object().GetComponent<GunPartsLoader>()) {
            loader->NextStep();
        }
        _isActive = true;
    });
}

void GunPartMover::MovePartBack(InputResult /*input*/) {
    GunPart* part = _currentPart.Get();
    if (part == nullptr) {
        return;
    }
    // The target is a local position under the part's place point, not a world position like those
    // used while dragging.
    returnAnimation.Execute(part->GetTransform(), part->DefaultLocalPosition());
    _currentPart = nullptr;
}

}  // namespace game
