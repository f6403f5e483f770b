/*
 * Turns an Ease value into a curve or into the slope of that curve. The two lookup functions give
 * plain function pointers of one shared signature, so a caller can resolve an ease once and then
 * call the pointer for each step. Evaluate is the short form for a tween that only needs progress
 * between 0 and 1. The curves take all their input as arguments, so no order of calls matters. The
 * table at the end pairs each number with its text form.
 */
#pragma once

#include <utility>

namespace engine {

// Only declared here, so asking for the names of an enum that has no specialisation fails to
// compile instead of giving an empty list.
template <class E>
struct EnumNames;

// Content names an ease by its name or by its number: never renumber.
enum class Ease : int {
    // From 1 to 21 the values run in triples of in, out and in-out, but Spring at 22 shifts the
    // later triples by one. Arithmetic on the number therefore can't tell the variant: 1 and 23
    // are both "in" curves. A new ease needs an unused number, a curve, a D twin and a row in the
    // name table.
    Linear = 0,
    EaseInQuad = 1,
    EaseOutQuad = 2,
    EaseInOutQuad = 3,
    EaseInCubic = 4,
    EaseOutCubic = 5,
    EaseInOutCubic = 6,
    EaseInQuart = 7,
    EaseOutQuart = 8,
    EaseInOutQuart = 9,
    EaseInQuint = 10,
    EaseOutQuint = 11,
    EaseInOutQuint = 12,
    EaseInSine = 13,
    EaseOutSine = 14,
    EaseInOutSine = 15,
    EaseInExpo = 16,
    EaseOutExpo = 17,
    EaseInOutExpo = 18,
    EaseInCirc = 19,
    EaseOutCirc = 20,
    EaseInOutCirc = 21,
    Spring = 22,
    EaseInBounce = 23,
    EaseOutBounce = 24,
    EaseInOutBounce = 25,
    EaseInBack = 26,
    EaseOutBack = 27,
    EaseInOutBack = 28,
    EaseInElastic = 29,
    EaseOutElastic = 30,
    EaseInOutElastic = 31,
};

// The eased progress of a tween: the curve from 0 to 1 at `t`.
float Evaluate(Ease ease, float t);

}  // namespace engine

// The standard easing equations with their derivatives, one-line pure functions.
namespace engine::easing {

// f(start, end, value): start at value 0, end at value 1. Values outside [0, 1] extrapolate the curve,
// except Spring, which clamps. The "D" twins give df/dvalue.
using Function = float (*)(float start, float end, float value);

// Unknown values give Linear.
Function GetEasingFunction(Ease ease);
// The slope is per unit of value, not per second. With start 10 and end 30, the linear slope is
// 20; a tween that takes 2 seconds divides by 2 to get a speed of 10 per second.
Function GetEasingFunctionDerivative(Ease ease);

// Each curve keeps exactly the Function signature, so that its address can be returned by the
// lookup.
float Linear(float start, float end, float value);
float Spring(float start, float end, float value);
float EaseInQuad(float start, float end, float value);
float EaseOutQuad(float start, float end, float value);
float EaseInOutQuad(float start, float end, float value);
float EaseInCubic(float start, float end, float value);
float EaseOutCubic(float start, float end, float value);
float EaseInOutCubic(float start, float end, float value);
float EaseInQuart(float start, float end, float value);
float EaseOutQuart(float start, float end, float value);
float EaseInOutQuart(float start, float end, float value);
float EaseInQuint(float start, float end, float value);
float EaseOutQuint(float start, float end, float value);
float EaseInOutQuint(float start, float end, float value);
float EaseInSine(float start, float end, float value);
float EaseOutSine(float start, float end, float value);
float EaseInOutSine(float start, float end, float value);
float EaseInExpo(float start, float end, float value);
float EaseOutExpo(float start, float end, float value);
float EaseInOutExpo(float start, float end, float value);
float EaseInCirc(float start, float end, float value);
float EaseOutCirc(float start, float end, float value);
float EaseInOutCirc(float start, float end, float value);
float EaseInBounce(float start, float end, float value);
float EaseOutBounce(float start, float end, float value);
float EaseInOutBounce(float start, float end, float value);
float EaseInBack(float start, float end, float value);
float EaseOutBack(float start, float end, float value);
float EaseInOutBack(float start, float end, float value);
float EaseInElastic(float start, float end, float value);
float EaseOutElastic(float start, float end, float value);
float EaseInOutElastic(float start, float end, float value);

// Each twin takes the same three arguments as its curve, though the result depends on start and
// end only through end - start.
float LinearD(float start, float end, float value);
// Gives 0 outside [0, 1], in line with the clamped curve; at value 1 itself the slope is still
// -0.2 times the range.
float SpringD(float start, float end, float value);
float EaseInQuadD(float start, float end, float value);
float EaseOutQuadD(float start, float end, float value);
// The in-out twins change formula at 0.5, and 0.5 itself belongs to the second half.
float EaseInOutQuadD(float start, float end, float value);
float EaseInCubicD(float start, float end, float value);
float EaseOutCubicD(float start, float end, float value);
float EaseInOutCubicD(float start, float end, float value);
float EaseInQuartD(float start, float end, float value);
float EaseOutQuartD(float start, float end, float value);
float EaseInOutQuartD(float start, float end, float value);
float EaseInQuintD(float start, float end, float value);
float EaseOutQuintD(float start, float end, float value);
float EaseInOutQuintD(float start, float end, float value);
float EaseInSineD(float start, float end, float value);
float EaseOutSineD(float start, float end, float value);
float EaseInOutSineD(float start, float end, float value);
float EaseInExpoD(float start, float end, float value);
float EaseOutExpoD(float start, float end, float value);
float EaseInOutExpoD(float start, float end, float value);
// The circle is vertical at value 1, so the slope grows without bound towards it: 0.75 times the
// range at 0.6, infinite at 1. EaseOutCircD has this at value 0 and EaseInOutCircD at 0.5.
float EaseInCircD(float start, float end, float value);
float EaseOutCircD(float start, float end, float value);
float EaseInOutCircD(float start, float end, float value);
// Bounce slopes jump from positive to negative at each touch, so they can't be treated as
// continuous.
float EaseInBounceD(float start, float end, float value);
float EaseOutBounceD(float start, float end, float value);
float EaseInOutBounceD(float start, float end, float value);
// Back and elastic slopes turn negative where the curve runs backwards, even when end is above
// start.
float EaseInBackD(float start, float end, float value);
float EaseOutBackD(float start, float end, float value);
float EaseInOutBackD(float start, float end, float value);
float EaseInElasticD(float start, float end, float value);
float EaseOutElasticD(float start, float end, float value);
float EaseInOutElasticD(float start, float end, float value);

}  // namespace engine::easing

// Stands outside both namespaces and after the enum, because a specialisation needs the complete
// list of enumerators and can't be declared inside engine::easing.
template <>
struct engine::EnumNames<engine::Ease> {
    using E = engine::Ease;
    // Rows follow the numeric order without gaps, so the row index equals the enum value: row 22
    // is Spring. The strings are the names content uses, so changing one breaks content just as
    // renumbering would.
    static constexpr std::pair<E, const char*> values[] = {
        {E::Linear, "Linear"},
        {E::EaseInQuad, "EaseInQuad"},
        {E::EaseOutQuad, "EaseOutQuad"},
        {E::EaseInOutQuad, "EaseInOutQuad"},
        {E::EaseInCubic, "EaseInCubic"},
        {E::EaseOutCubic, "EaseOutCubic"},
        {E::EaseInOutCubic, "EaseInOutCubic"},
        {E::EaseInQuart, "EaseInQuart"},
        {E::EaseOutQuart, "EaseOutQuart"},
        {E::EaseInOutQuart, "EaseInOutQuart"},
        {E::EaseInQuint, "EaseInQuint"},
        {E::EaseOutQuint, "EaseOutQuint"},
        {E::EaseInOutQuint, "EaseInOutQuint"},
        {E::EaseInSine, "EaseInSine"},
        {E::EaseOutSine, "EaseOutSine"},
        {E::EaseInOutSine, "EaseInOutSine"},
        {E::EaseInExpo, "EaseInExpo"},
        {E::EaseOutExpo, "EaseOutExpo"},
        {E::EaseInOutExpo, "EaseInOutExpo"},
        {E::EaseInCirc, "EaseInCirc"},
        {E::EaseOutCirc, "EaseOutCirc"},
        {E::EaseInOutCirc, "EaseInOutCirc"},
        {E::Spring, "Spring"},
        {E::EaseInBounce, "EaseInBounce"},
        {E::EaseOutBounce, "EaseOutBounce"},
        {E::EaseInOutBounce, "EaseInOutBounce"},
        {E::EaseInBack, "EaseInBack"},
        {E::EaseOutBack, "EaseOutBack"},
        {E::EaseInOutBack, "EaseInOutBack"},
        {E::EaseInElastic, "EaseInElastic"},
        {E::EaseOutElastic, "EaseOutElastic"},
        {E::EaseInOutElastic, "EaseInOutElastic"},
    };
};
