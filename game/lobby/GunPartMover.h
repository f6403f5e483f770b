#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/foundation/RaycastFinder.h"
#include "game/lobby/GunPart.h"
#include "game/lobby/GunPlacePartTweenAnimation.h"
#include "game/lobby/LobbyGunHolder.h"
#include "game/shooting/InputResult.h"
#include "game/units/MoveTweenAnimation.h"

namespace game {

// Drag-and-drop of the laid-out parts with the finger, through the same gestures as play: a press picks
// an owned part up, dragging slides it over the table (finger across moves it across, finger up moves it
// away towards the gun), and once it is pushed past `placeMinPositionZ` it flies onto the gun by itself.
// Let go short of that, it slides back to its slot. Sits with the parts loader, whose next step follows
// each attachment.
class GunPartMover : public engine::Component {
public:
    static constexpr const char* TypeName = "GunPartMover";

    // Designer.
    float sensitivity = 0.005f;
    float placeMinPositionZ = 1.0f;
    glm::vec3 pickOffset{0.0f, 0.15f, 0.0f};
    MoveTweenAnimation returnAnimation;
    engine::Ref<GunPlacePartTweenAnimation> placeAnimation;
    engine::Ref<engine::Camera> camera;
    engine::Ref<LobbyGunHolder> gunHolder;
    RaycastFinder* partsFinder = nullptr;

    void Reflect(engine::Fields& fields) override;

    engine::Event<>& Picked() { return _picked; }
    GunPart* CurrentPart() const { return _currentPart.Get(); }
    bool IsActive() const { return _isActive; }

    void TryPickPart(InputResult input);
    void MovePart(InputResult input);
    void TryPlacePart();
    void MovePartBack(InputResult input);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isActive = true;
    engine::Ref<GunPart> _currentPart;
    engine::Signal<> _picked{"GunPartMover.Picked"};
};

}  // namespace game
