/*
 * Stores a material's colours by name and moves them to and from JSON. Two names, "_Color" and
 * "_EmissionColor", lead the accessors to plain fields; the other known names live in a map that
 * holds just those that were set. One table of names decides what SetColor and the JSON reader
 * accept, so a typo is refused instead of being stored unseen.
 */
#include "engine/render/Material.h"

#include <array>

namespace engine {
namespace {

// A new shader colour has to be added here before SetColor or content can use it; the count in the
// array type must grow with it.
constexpr std::array<std::string_view, 9> KnownNames = {"_Color",       "_FrontColor",   "_TopColor",
                                                        "_BottomColor", "_RightColor",   "_RimColor",
                                                        "_FogColor",    "_HorizonColor", "_EmissionColor"};

}  // namespace

void Material::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, shader);
    LONGSHOT_FIELD(fields, color);
    LONGSHOT_FIELD(fields, emission);
    LONGSHOT_FIELD(fields, colors);
}

bool Material::IsKnownColorName(std::string_view name) {
    for (std::string_view known : KnownNames) {
        if (known == name) {
            return true;
        }
    }
    return false;
}

std::string Material::KnownColorNames() {
    std::string out;
    for (std::string_view known : KnownNames) {
        // The separator goes before every name but the first, when the text is still empty, giving
        // "_Color, _FrontColor" and so on.
        out += out.empty() ? "" : ", ";
        out += known;
    }
    return out;
}

bool Material::SetColor(std::string_view name, const Color& value) {
    if (name == "_Color") {
        color = value;
        return true;
    }
    if (name == "_EmissionColor") {
        emission = value;
        return true;
    }
    if (!IsKnownColorName(name)) {
        return false;
    }
    colors[std::string(name)] = value;
    return true;
}

// The two names backed by fields always count as set, so GetColor never uses its fallback for
// them.
bool Material::HasColor(std::string_view name) const {
    if (name == "_Color" || name == "_EmissionColor") {
        return true;
    }
    return colors.find(std::string(name)) != colors.end();
}

Color Material::GetColor(std::string_view name, const Color& fallback) const {
    if (name == "_Color") {
        return color;
    }
    if (name == "_EmissionColor") {
        return emission;
    }
    auto it = colors.find(std::string(name));
    return it == colors.end() ? fallback : it->second;
}

// The value is stored as given, without clamping to 0..1.
bool Material::SetFloat(std::string_view name, float value) {
    if (name != "_Alpha") {
        return false;
    }
    color.a = value;
    return true;
}

// Fields are copied one by one, so a field added to Material must be added here too or copies will
// carry its default.
std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    copy->SetId(Id() + " (instance)");
    copy->shader = shader;
    copy->color = color;
    copy->emission = emission;
    copy->colors = colors;
    return copy;
}

void FieldTraits<std::map<std::string, Color>>::Read(const nlohmann::json& j, std::map<std::string, Color>& v,
                                                     FieldReader& r, const FieldLimits& limits) {
    if (!j.is_object()) {
        r.Error("expected an object of named colours");
        return;
    }
    // Entries gather in a local map that replaces v at the end. A bad name is reported and left
    // out while the rest still load; input that is not an object leaves v untouched.
    std::map<std::string, Color> result;
    for (const auto& [name, value] : j.items()) {
        r.Enter(name);
        if (!Material::IsKnownColorName(name)) {
            r.Error("unknown colour name '" + name + "' (one of: " + Material::KnownColorNames() + ")");
        } else {
            Color parsed;
            FieldTraits<Color>::Read(value, parsed, r, limits);
            result[name] = parsed;
        }
        r.Leave();
    }
    v = std::move(result);
}

nlohmann::json FieldTraits<std::map<std::string, Color>>::Write(const std::map<std::string, Color>& v) {
    // Starting from an explicit object makes an empty map write as {} and not null, which Read
    // would reject.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, color] : v) {
        out[name] = FieldTraits<Color>::Write(color);
    }
    return out;
}

}  // namespace engine
