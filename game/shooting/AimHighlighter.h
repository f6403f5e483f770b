#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/foundation/IActivatable.h"
#include "game/foundation/SphereCastFinder.h"
#include "game/shooting/DefaultAim.h"

namespace engine {
class Collider;
}

namespace game {

// Tints the crosshair while the screen centre is over a character or an interactive object. The cast
// runs on every `frequency`-th frame only, while the shoot controller has it active.
class AimHighlighter : public engine::Component, public IActivatable {
public:
    static constexpr const char* TypeName = "AimHighlighter";
    // Objects with this tag (or under one) count as interactive props.
    static constexpr const char* InteractiveTag = "Interactive";

    int frequency = 4;
    engine::Ref<DefaultAim> aim;
    // The main camera when empty.
    engine::Ref<engine::Camera> camera;
    SphereCastFinder* enemyFinder = nullptr;

    void Reflect(engine::Fields& fields) override;

    void Activate() override { _isActive = true; }
    void Deactivate() override { _isActive = false; }
    bool IsActive() const { return _isActive; }

    // Whether a collider belongs to something the crosshair should light up for.
    static bool IsHighlighted(const engine::Collider& collider);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool _isActive = false;
};

}  // namespace game
