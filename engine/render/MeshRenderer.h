#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws one primitive with its object's transform: with a shared material from content, or, when none is
// given, in its own inline colour (lit).
class MeshRenderer : public Component {
public:
    static constexpr const char* TypeName = "MeshRenderer";

    PrimitiveType mesh = PrimitiveType::Box;
    Material* material = nullptr;
    Color color = Color::White();

    void Reflect(Fields& fields) override;

    // The material it draws with: its own copy once GetMaterial() made one, else the shared one.
    Material* SharedMaterial() const { return instance_ ? instance_.get() : material; }
    void SetSharedMaterial(Material* shared);
    // Its own copy of the material, made on first call, so changing it leaves other renderers alone.
    Material& GetMaterial();
    // The colour it draws in: its material's main colour, or the inline colour.
    Color DrawColor() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Material> instance_;
};

// The one sun: it shines along its object's forward axis.
class DirectionalLight : public Component {
public:
    static constexpr const char* TypeName = "DirectionalLight";

    Color color = Color::White();
    float intensity = 1.0f;
    // How much of the light a shadow takes away: 0 casts none (and skips the shadow map), 1 leaves only
    // the ambient light.
    float shadowStrength = 1.0f;

    void Reflect(Fields& fields) override {
        LONGSHOT_FIELD(fields, color);
        LONGSHOT_FIELD(fields, intensity, {0, 100});
        LONGSHOT_FIELD(fields, shadowStrength, {0, 1});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Full-screen effects applied after the cameras have drawn; the first enabled volume wins.
class PostProcessVolume : public Component {
public:
    static constexpr const char* TypeName = "PostProcessVolume";

    bool vignetteEnabled = true;
    // 0 (none) .. 1 (the edges fully covered).
    float vignetteIntensity = 0.0f;
    float vignetteSmoothness = 0.4f;
    Color vignetteColor = Color::Black();

    void Reflect(Fields& fields) override {
        LONGSHOT_FIELD(fields, vignetteEnabled);
        LONGSHOT_FIELD(fields, vignetteIntensity, {0, 1});
        LONGSHOT_FIELD(fields, vignetteSmoothness, {0.01, 1});
        LONGSHOT_FIELD(fields, vignetteColor);
    }
    void SetVignetteIntensity(float intensity);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
