#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

// A bone of the boss's skeleton the last bullet may strike: where it strikes, and the pieces the X-ray
// window shows flying apart. The pieces stay apart until the boss's body is deactivated or destroyed.
class Bone : public engine::Component {
public:
    static constexpr const char* TypeName = "Bone";

    // Designer.
    engine::Ref<engine::Transform> targetHitPoint;
    std::vector<engine::Ref<engine::SceneObject>> pieces;
    // How far each piece flies, and in how many seconds of real time (the hit runs in deep slow motion,
    // and the X-ray window is up for little more than a second of real time). The window's glass spans
    // about 0.4 m around the hit at the final camera's distance, so the pieces part without leaving it.
    float crashDistance = 0.15f;
    float crashDuration = 0.6f;
    // Share of the throw along the bullet's direction; the rest pushes each piece away from the bone.
    float alongDirection = 0.6f;
    // Degrees each piece turns while it flies.
    float crashSpin = 120.0f;

    void Reflect(engine::Fields& fields) override;

    // The designer's hit point, or the bone itself.
    engine::Transform& TargetHitPoint() const;
    // Shows the pieces and throws them apart along `direction`; a second crash does nothing.
    void Crash(const glm::vec3& direction);
    // Pieces back in place, as they were before the crash.
    void Restore();
    bool IsCrashed() const { return _crashed; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    struct PieceRest {
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool active = false;
    };

    std::vector<PieceRest> _rest;
    bool _crashed = false;
};

}  // namespace game
