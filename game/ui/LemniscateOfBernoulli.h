#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Moves the tutorial finger along a figure-eight around its anchor.
class LemniscateOfBernoulli : public engine::Component {
public:
    static constexpr const char* TypeName = "LemniscateOfBernoulli";

    // Designer.
    engine::Ref<engine::RectTransform> finger;
    float lineScaleX = 2.0f;
    float lineScaleY = 2.0f;
    float frequency = 1.0f;

    void Reflect(engine::Fields& fields) override;

    // The point of the curve at time t (seconds of game time).
    glm::vec2 PointAt(double time) const;

protected:
    void OnUpdate() override;
};

}  // namespace game
