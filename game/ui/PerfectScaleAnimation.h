#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {
class Fields;
class Transform;
}  // namespace engine

namespace game {

// A pop of scale steps shared by the pop-up texts: start at `from`, then each step in turn.
class PerfectScaleAnimation : public engine::Asset {
public:
    static constexpr const char* TypeName = "PerfectScaleAnimation";

    struct Step {
        float scale = 1.0f;
        float duration = 0.1f;
        engine::Ease ease = engine::Ease::Linear;
        void Reflect(engine::Fields& fields);
    };

    float from = 0.0f;
    std::vector<Step> steps;

    void Reflect(engine::Fields& fields) override;

    // A started sequence that sets the item's scale to `from` when it starts, then plays every step. It
    // dies with the item's object.
    engine::Sequence Use(engine::Transform& item) const;
};

}  // namespace game
