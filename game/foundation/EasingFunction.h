#pragma once

#include "engine/tween/Easing.h"

// The easing equations live in the engine (tweens use them); the game keeps its familiar names.
namespace game::EasingFunction {

using Ease = engine::Ease;
using Function = engine::easing::Function;

using engine::easing::GetEasingFunction;
using engine::easing::GetEasingFunctionDerivative;

using engine::easing::EaseInBack;
using engine::easing::EaseInBackD;
using engine::easing::EaseInBounce;
using engine::easing::EaseInBounceD;
using engine::easing::EaseInCirc;
using engine::easing::EaseInCircD;
using engine::easing::EaseInCubic;
using engine::easing::EaseInCubicD;
using engine::easing::EaseInElastic;
using engine::easing::EaseInElasticD;
using engine::easing::EaseInExpo;
using engine::easing::EaseInExpoD;
using engine::easing::EaseInOutBack;
using engine::easing::EaseInOutBackD;
using engine::easing::EaseInOutBounce;
using engine::easing::EaseInOutBounceD;
using engine::easing::EaseInOutCirc;
using engine::easing::EaseInOutCircD;
using engine::easing::EaseInOutCubic;
using engine::easing::EaseInOutCubicD;
using engine::easing::EaseInOutElastic;
using engine::easing::EaseInOutElasticD;
using engine::easing::EaseInOutExpo;
using engine::easing::EaseInOutExpoD;
using engine::easing::EaseInOutQuad;
using engine::easing::EaseInOutQuadD;
using engine::easing::EaseInOutQuart;
using engine::easing::EaseInOutQuartD;
using engine::easing::EaseInOutQuint;
using engine::easing::EaseInOutQuintD;
using engine::easing::EaseInOutSine;
using engine::easing::EaseInOutSineD;
using engine::easing::EaseInQuad;
using engine::easing::EaseInQuadD;
using engine::easing::EaseInQuart;
using engine::easing::EaseInQuartD;
using engine::easing::EaseInQuint;
using engine::easing::EaseInQuintD;
using engine::easing::EaseInSine;
using engine::easing::EaseInSineD;
using engine::easing::EaseOutBack;
using engine::easing::EaseOutBackD;
using engine::easing::EaseOutBounce;
using engine::easing::EaseOutBounceD;
using engine::easing::EaseOutCirc;
using engine::easing::EaseOutCircD;
using engine::easing::EaseOutCubic;
using engine::easing::EaseOutCubicD;
using engine::easing::EaseOutElastic;
using engine::easing::EaseOutElasticD;
using engine::easing::EaseOutExpo;
using engine::easing::EaseOutExpoD;
using engine::easing::EaseOutQuad;
using engine::easing::EaseOutQuadD;
using engine::easing::EaseOutQuart;
using engine::easing::EaseOutQuartD;
using engine::easing::EaseOutQuint;
using engine::easing::EaseOutQuintD;
using engine::easing::EaseOutSine;
using engine::easing::EaseOutSineD;
using engine::easing::Linear;
using engine::easing::LinearD;
using engine::easing::Spring;
using engine::easing::SpringD;

}  // namespace game::EasingFunction
