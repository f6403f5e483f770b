#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

// A short pulse: a transform's scale to `targetScale` and back to 1.
class ScaleFeedback : public engine::Component {
public:
    static constexpr const char* TypeName = "ScaleFeedback";

    float targetScale = 1.2f;
    float duration = 0.05f;

    void Reflect(engine::Fields& fields) override;

    void Execute(engine::Transform& target);
};

}  // namespace game
