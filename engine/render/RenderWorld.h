#pragma once

#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class MeshRenderer;
class ParticleSystem;
class SpatterSet;
class TrailRenderer;
class DirectionalLight;
class PostProcessVolume;

// What there is to draw: every enabled camera, renderer, effect, light and volume of the world. Components
// add themselves when enabled and leave when disabled, so the renderer never walks the scene. Holds no GL,
// so it exists headless too.
class RenderWorld {
public:
    template <class T>
    static void Add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) {
            list.push_back(item);
        }
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }

    std::vector<Camera*> cameras;
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<TrailRenderer*> trails;
    std::vector<SpatterSet*> spatters;
    std::vector<DirectionalLight*> lights;
    std::vector<PostProcessVolume*> volumes;
};

}  // namespace engine
