#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Remembers poses of transforms so they can be put back later (a level's props after a replay, say).
// World and local saves share one entry per transform; the last save wins.
class TransformSaver {
public:
    struct TransformValues {
        glm::vec3 Position{0.0f};
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void Save(engine::Transform& transform);
    void Save(std::span<engine::Transform* const> transforms);
    void SaveLocal(engine::Transform& transform);
    void SaveLocal(std::span<engine::Transform* const> transforms);

    // World position, then rotation, from the entry; transforms without one are left alone.
    void Load(engine::Transform& transform) const;
    void Load(std::span<engine::Transform* const> transforms) const;
    void LoadLocal(engine::Transform& transform) const;
    void LoadLocal(std::span<engine::Transform* const> transforms) const;

    // The saved pose, or nullptr when the transform has none (or is not the one that was saved).
    const TransformValues* Find(const engine::Transform& transform) const;

private:
    struct Entry {
        engine::Ref<engine::Transform> target;  // guards against a new transform at a reused address
        TransformValues values;
    };

    void Store(engine::Transform& transform, const glm::vec3& position, const glm::quat& rotation);

    std::unordered_map<const engine::Transform*, Entry> _saved;
};

}  // namespace game
