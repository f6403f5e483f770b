#pragma once

#include <glm/glm.hpp>

#include "engine/camera/PovStage.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shooting/AimRecoil.h"
#include "game/shooting/InputResult.h"
#include "game/shooting/ZoomController.h"

namespace game {

// Aims by speed instead of angle: a drag sets the camera axes' input values, which the rig integrates
// with the axes' own speed settings. Releasing stops the camera. Up arrow kicks a recoil, down arrow
// nudges the tilt input (test keys).
class PovValueAimController : public engine::Component {
public:
    static constexpr const char* TypeName = "PovValueAimController";
    static constexpr float InputScale = 0.02f;

    float defaultSensitivity = 0.1f;
    float zoomSensitivity = 0.03f;
    float recoilValue = 1.0f;
    float backDuration = 0.2f;
    engine::Ref<ZoomController> zoomController;

    void Reflect(engine::Fields& fields) override;

    void StartRecoil();
    float CurrentSensitivity() const;
    bool Touched() const { return _touched; }
    glm::vec2 Speed() const { return _speed; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Down(InputResult result);
    void Move(InputResult result);
    void Released(InputResult result);
    engine::PovStage* Stage() const;

    AimRecoil _recoil;
    bool _touched = false;
    glm::vec2 _speed{0.0f};
};

}  // namespace game
