#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Fields.h"

namespace engine {

enum class ShaderKind {
    // Directional light and ambient, fogged.
    Lit,
    // Colour and emission only, fogged.
    Unlit,
    // A vertical gradient behind everything (_TopColor, _HorizonColor, _BottomColor).
    GradientSky,
};

template <>
struct EnumNames<ShaderKind> {
    static constexpr std::pair<ShaderKind, const char*> values[] = {
        {ShaderKind::Lit, "Lit"}, {ShaderKind::Unlit, "Unlit"}, {ShaderKind::GradientSky, "GradientSky"}};
};

// How a surface looks: a colour with alpha, emission, and the named colours the game recolours at run
// time ("_FrontColor" …). A lit material with any of the face colours (_FrontColor, _TopColor,
// _BottomColor, _RightColor) shades each face by which way it points; _RimColor adds an edge glow;
// _FogColor overrides the scene's fog colour for this material.
class Material : public Asset {
public:
    static constexpr const char* TypeName = "Material";

    ShaderKind shader = ShaderKind::Lit;
    Color color = Color::White();
    Color emission = Color::Black();
    std::map<std::string, Color> colors;

    void Reflect(Fields& fields) override;

    // Names the shaders understand; others are refused.
    static bool IsKnownColorName(std::string_view name);
    static std::string KnownColorNames();

    // "_Color" is the main colour; false (nothing changed) for a name no shader knows.
    bool SetColor(std::string_view name, const Color& value);
    bool HasColor(std::string_view name) const;
    // The named colour, or `fallback` when it is not set.
    Color GetColor(std::string_view name, const Color& fallback = Color::White()) const;
    // "_Alpha" is the main colour's alpha; false for any other name.
    bool SetFloat(std::string_view name, float value);
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    bool IsTransparent() const { return color.a < 0.999f; }

    // A copy that can be changed without touching the original (a renderer's own material).
    std::unique_ptr<Material> Clone() const;
};

// Named colours read as a JSON object: { "_TopColor": "#87CEEB", ... }.
template <>
struct FieldTraits<std::map<std::string, Color>> {
    static std::string Name() { return "map of colours"; }
    static void Copy(std::map<std::string, Color>& d, const std::map<std::string, Color>& s,
                     const CloneContext&) {
        d = s;
    }
    static void Read(const nlohmann::json& j, std::map<std::string, Color>& v, FieldReader& r,
                     const FieldLimits&);
    static nlohmann::json Write(const std::map<std::string, Color>& v);
};

}  // namespace engine
