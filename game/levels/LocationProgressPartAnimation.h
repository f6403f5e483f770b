#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace game {

class LocationProgressPart;

// The pulse of the bar's current element: its colour (and, for a level, its size) swing back and forth
// for as long as it runs; starting and stopping put the element back as it was.
class LocationProgressPartAnimation : public engine::Asset {
public:
    static constexpr const char* TypeName = "LocationProgressPartAnimation";

    engine::Color targetColor = engine::Color::White();
    float targetScale = 1.2f;
    float duration = 0.5f;
    engine::Ease easing = engine::Ease::EaseInOutQuad;

    void Reflect(engine::Fields& fields) override;

    engine::Sequence Play(LocationProgressPart& part, bool scale) const;
};

}  // namespace game
