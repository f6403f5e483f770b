/*
 * Blends and parses the value ranges that give each particle its start numbers and colours.
 * Reading accepts either one plain value or an object with exactly `min` and `max`, and turns both
 * forms into the same two-bound value that Pick later blends with a factor t. The checks made here
 * report through the FieldReader instead of throwing.
 */
#include "engine/render/ParticleValues.h"

namespace engine {

// In Color mode t is ignored. Otherwise every channel, alpha included, moves by the same t, so red
// 0.2 to 0.6 at t = 0.5 gives 0.4. t is not clamped, so callers keep it within 0 to 1.
Color MinMaxGradient::Pick(float t) const {
    if (mode == Mode::Color) {
        return colorMin;
    }
    return {colorMin.r + (colorMax.r - colorMin.r) * t, colorMin.g + (colorMax.g - colorMin.g) * t,
            colorMin.b + (colorMax.b - colorMin.b) * t, colorMin.a + (colorMax.a - colorMin.a) * t};
}

void FieldTraits<MinMaxFloat>::Read(const nlohmann::json& j, MinMaxFloat& v, FieldReader& r,
                                    const FieldLimits& limits) {
    if (j.is_number()) {
        float value = v.min;
        FieldTraits<float>::Read(j, value, r, limits);
        v = MinMaxFloat(value);
        return;
    }
    if (!j.is_object() || !j.contains("min") || !j.contains("max") || j.size() != 2) {
        r.Error("expected a number or {\"min\": number, \"max\": number}");
        return;
    }
    MinMaxFloat result = v;
    r.Enter("min");
    FieldTraits<float>::Read(j["min"], result.min, r, limits);
    r.Leave();
    r.Enter("max");
    FieldTraits<float>::Read(j["max"], result.max, r, limits);
    r.Leave();
    // Equal bounds pass and act as a constant. {"min": 3, "max": 2} is reported and v keeps its
    // old value, because the parsed pair is copied over only after this check.
    if (result.max < result.min) {
        r.Error("max is below min");
        return;
    }
    v = result;
}

void FieldTraits<MinMaxGradient>::Read(const nlohmann::json& j, MinMaxGradient& v, FieldReader& r,
                                       const FieldLimits& limits) {
    if (j.is_object()) {
        if (!j.contains("min") || !j.contains("max") || j.size() != 2) {
            r.Error("expected a colour or {\"min\": colour, \"max\": colour}");
            return;
        }
        Color low;
        Color high;
        r.Enter("min");
        FieldTraits<Color>::Read(j["min"], low, r, limits);
        r.Leave();
        r.Enter("max");
        FieldTraits<Color>::Read(j["max"], high, r, limits);
        r.Leave();
        v = MinMaxGradient(low, high);
        return;
    }
    Color single;
    FieldTraits<Color>::Read(j, single, r, limits);
    v = MinMaxGradient(single);
}

// Writes the same two shapes that Read accepts, so the mode survives a save and load.
nlohmann::json FieldTraits<MinMaxGradient>::Write(const MinMaxGradient& v) {
    if (v.mode == MinMaxGradient::Mode::Color) {
        return FieldTraits<Color>::Write(v.colorMin);
    }
    return nlohmann::json{{"min", FieldTraits<Color>::Write(v.colorMin)},
                          {"max", FieldTraits<Color>::Write(v.colorMax)}};
}

}  // namespace engine
