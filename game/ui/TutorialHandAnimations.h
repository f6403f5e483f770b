#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/IActivatable.h"
#include "game/ui/SnapPoint.h"

namespace game {

// A looping tap on one spot of the screen: the hand presses in (smaller, tilted), lets go and waits. It
// stays on the click point while it plays, so a button laid out late or moved keeps its hand.
class TutorialHandClickAnimation : public engine::Component, public IActivatable {
public:
    static constexpr const char* TypeName = "TutorialHandClickAnimation";
    static constexpr float PressScale = 0.65f;
    static constexpr float PressTiltDegrees = 18.0f;
    static constexpr float PressSeconds = 0.25f;
    static constexpr float PauseSeconds = 0.2f;

    // Designer.
    engine::Ref<engine::RectTransform> hand;
    engine::Ref<SnapPoint> clickPoint;

    void Reflect(engine::Fields& fields) override;

    void Activate() override;
    void Deactivate() override;
    bool IsPlaying() const { return _animation.IsActive(); }

protected:
    void OnLateUpdate() override;
    void OnDestroy() override { Deactivate(); }
    // Puts the hand on the click point and starts the loop.
    void StartClicking();

private:
    void PlaceOnClickPoint();

    engine::Sequence _animation;
};

// The same tap, on a button; without a point to tap the hand is hidden.
class TutorialHandWithButtonClickAnimation : public TutorialHandClickAnimation {
public:
    static constexpr const char* TypeName = "TutorialHandWithButtonClickAnimation";

    // Designer: the button the hand shows (the click point sits on it).
    engine::Ref<engine::RectTransform> button;

    void Reflect(engine::Fields& fields) override;
    void Activate() override;
};

// A looping drag from one world point to another as the camera sees them: the hand appears, presses,
// slides over, lets go and fades. The two ends are read from the camera every frame it plays, so the
// gesture follows the camera and the layout of the stage.
class TutorialHandDragAnimation : public engine::Component, public IActivatable {
public:
    static constexpr const char* TypeName = "TutorialHandDragAnimation";
    static constexpr float ShowSeconds = 0.2f;
    static constexpr float MoveSeconds = 0.75f;
    static constexpr float HiddenAlpha = 0.15f;

    // Designer.
    engine::Ref<engine::RectTransform> hand;
    // Its alpha fades, with every graphic under it.
    engine::Ref<engine::Image> handImage;
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    engine::Ref<engine::Camera> camera;

    void Reflect(engine::Fields& fields) override;

    void Activate() override;
    void Deactivate() override;
    bool IsPlaying() const { return _animation.IsActive(); }
    // Screen points of the two ends, as last read.
    glm::vec2 FromPosition() const { return _fromPosition; }
    glm::vec2 ToPosition() const { return _toPosition; }

protected:
    void OnCreate() override { ReadEnds(); }
    void OnLateUpdate() override;
    void OnDestroy() override { Deactivate(); }

private:
    void ReadEnds();
    void SetAlpha(float alpha);
    void PlaceAlongDrag();

    engine::Sequence _animation;
    glm::vec2 _fromPosition{0.0f};
    glm::vec2 _toPosition{0.0f};
    // How far along the drag the hand is, 0 at `from`.
    float _progress = 0.0f;
    float _alpha = 1.0f;
};

}  // namespace game
