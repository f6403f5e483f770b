#pragma once

#include <glm/glm.hpp>
#include <random>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"

namespace engine {

// A number picked between two bounds for each particle; content writes a number or {"min", "max"}.
struct MinMaxFloat {
    float min = 1.0f;
    float max = 1.0f;

    MinMaxFloat() = default;
    MinMaxFloat(float value) : min(value), max(value) {}  // NOLINT: a constant reads as one number
    MinMaxFloat(float low, float high) : min(low), max(high) {}

    float Pick(float t) const { return min + (max - min) * t; }
};

// A start colour: one colour, or a random blend between two (the min-max gradient). Content writes a colour
// or {"min": colour, "max": colour}.
struct MinMaxGradient {
    enum class Mode { Color, TwoColors };

    Mode mode = Mode::Color;
    Color colorMin = Color::White();
    Color colorMax = Color::White();

    MinMaxGradient() = default;
    MinMaxGradient(const Color& color) : colorMin(color), colorMax(color) {}  // NOLINT: like one colour
    MinMaxGradient(const Color& low, const Color& high)
        : mode(Mode::TwoColors), colorMin(low), colorMax(high) {}

    Color Pick(float t) const;
    bool operator==(const MinMaxGradient&) const = default;
};

struct ParticleBurst {
    float time = 0.0f;
    int count = 10;

    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, time, {0, 1e6});
        LONGSHOT_FIELD(fields, count, {0, 100000});
    }
};

template <>
struct FieldTraits<MinMaxFloat> {
    static std::string Name() { return "number or {min, max}"; }
    static void Copy(MinMaxFloat& d, const MinMaxFloat& s, const CloneContext&) { d = s; }
    static void Read(const nlohmann::json& j, MinMaxFloat& v, FieldReader& r, const FieldLimits& limits);
    static nlohmann::json Write(const MinMaxFloat& v) {
        return nlohmann::json{{"min", v.min}, {"max", v.max}};
    }
};

template <>
struct FieldTraits<MinMaxGradient> {
    static std::string Name() { return "colour or {min, max}"; }
    static void Copy(MinMaxGradient& d, const MinMaxGradient& s, const CloneContext&) { d = s; }
    static void Read(const nlohmann::json& j, MinMaxGradient& v, FieldReader& r, const FieldLimits& limits);
    static nlohmann::json Write(const MinMaxGradient& v);
};

}  // namespace engine
