#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// An effect shown over something that has just been completed, a little above it.
class CompleteEffect : public engine::Component {
public:
    static constexpr const char* TypeName = "CompleteEffect";

    // Designer: how far above the target, along world up.
    float offsetY = 0.0f;

    void Reflect(engine::Fields& fields) override;

    void Show(const engine::Transform& target);
    void Hide();
};

}  // namespace game
