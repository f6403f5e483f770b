/*
 * Registers renderers, lights and post-process volumes in the world's RenderWorld lists while they
 * are enabled, and settles which material a renderer uses. Enabling adds the raw pointer and
 * disabling removes it, so the two must stay paired.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void MeshRenderer::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, mesh);
    LONGSHOT_FIELD(fields, material);
    LONGSHOT_FIELD(fields, color);
}

// Drops the renderer's own copy, so a reference obtained earlier from GetMaterial() dangles after
// this call.
void MeshRenderer::SetSharedMaterial(Material* shared) {
    material = shared;
    instance_.reset();
}

// Without a shared material the copy starts from the inline colour. From then on DrawColor reads
// the copy, and later changes to the inline colour no longer show.
Material& MeshRenderer::GetMaterial() {
    if (!instance_) {
        if (material != nullptr) {
            instance_ = material->Clone();
        } else {
            instance_ = std::make_unique<Material>();
            instance_->color = color;
        }
    }
    return *instance_;
}

Color MeshRenderer::DrawColor() const {
    const Material* m = SharedMaterial();
    return m != nullptr ? m->color : color;
}

void MeshRenderer::OnEnable() {
    RenderWorld::Add(GetWorld().Get<RenderWorld>().meshRenderers, this);
}
void MeshRenderer::OnDisable() {
    RenderWorld::Remove(GetWorld().Get<RenderWorld>().meshRenderers, this);
}

void DirectionalLight::OnEnable() {
    RenderWorld::Add(GetWorld().Get<RenderWorld>().lights, this);
}
void DirectionalLight::OnDisable() {
    RenderWorld::Remove(GetWorld().Get<RenderWorld>().lights, this);
}

void PostProcessVolume::SetVignetteIntensity(float intensity) {
    vignetteIntensity = std::clamp(intensity, 0.0f, 1.0f);
}
void PostProcessVolume::OnEnable() {
    RenderWorld::Add(GetWorld().Get<RenderWorld>().volumes, this);
}
void PostProcessVolume::OnDisable() {
    RenderWorld::Remove(GetWorld().Get<RenderWorld>().volumes, this);
}

}  // namespace engine
