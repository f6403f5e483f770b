#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ScreenBounds.h"
#include "game/ui/AnchoredPositionClamp.h"
#include "game/ui/TargetDirectionMark.h"

namespace game {

// Shows an arrow at the screen border for every target outside the padded view, pointing toward it.
// A mark the clamp would move less than MinClampShift is instead set that far toward the screen centre,
// pointing back at the target's screen point.
class TargetsDirectionController : public engine::Component {
public:
    static constexpr const char* TypeName = "TargetsDirectionController";
    static constexpr float MinClampShift = 200.0f;

    engine::Ref<AnchoredPositionClamp> clamp;
    // Fractions of the view inside which a target counts as visible.
    ScreenBounds viewPaddingPercent;
    // The main camera when empty.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::RectTransform> canvas;
    engine::Ref<TargetDirectionMark> targetMark;

    void Reflect(engine::Fields& fields) override;

    void AddTarget(engine::Transform& target);
    void RemoveTarget(engine::Transform& target);
    // Every mark back to the pool, shown or hidden.
    void Clear();

    // The target's mark, if it has one.
    TargetDirectionMark* MarkOf(const engine::Transform& target) const;
    std::size_t Count() const { return _targetsPairs.size(); }
    // Whether the camera sees the target inside the padded view (a missing target is not seen).
    bool IsVisible(const engine::Transform* target) const;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct Pair {
        const engine::Transform* key = nullptr;
        engine::Ref<engine::Transform> target;
        engine::Ref<TargetDirectionMark> mark;
    };

    void Place(const engine::Transform& target, TargetDirectionMark& mark);
    // The target's screen point; one behind the camera is turned to lie off the screen on its own side.
    glm::vec2 ScreenPointOf(const engine::Transform& target) const;

    std::vector<Pair> _targetsPairs;
};

}  // namespace game
