/*
 * Keeps one pose per transform in a map keyed by address, and writes it back on request. Saves
 * funnel through Store and loads through Find, which also checks that the entry still belongs to
 * the transform asked about. An entry does not record whether it is world or local, so a pose must
 * be loaded in the space it was saved in. Loading leaves the entry in place, so one save can serve
 * many loads.
 */
#include "game/foundation/TransformSaver.h"

namespace game {

void TransformSaver::Store(engine::Transform& transform, const glm::vec3& position,
                           const glm::quat& rotation) {
    // Creates the entry or reuses the old one, so a second save overwrites the first.
    Entry& entry = _saved[&transform];
    entry.target = &transform;
    entry.values = TransformValues{position, rotation};
}

void TransformSaver::Save(engine::Transform& transform) {
    Store(transform, transform.Position(), transform.Rotation());
}

void TransformSaver::Save(std::span<engine::Transform* const> transforms) {
    for (engine::Transform* transform : transforms) {
        // Null elements are skipped, so a list with gaps is accepted.
        if (transform != nullptr) {
            Save(*transform);
        }
    }
}

void TransformSaver::SaveLocal(engine::Transform& transform) {
    Store(transform, transform.LocalPosition(), transform.LocalRotation());
}

void TransformSaver::SaveLocal(std::span<engine::Transform* const> transforms) {
    for (engine::Transform* transform : transforms) {
        if (transform != nullptr) {
            SaveLocal(*transform);
        }
    }
}

const TransformSaver::TransformValues* TransformSaver::Find(const engine::Transform& transform) const {
    auto found = _saved.find(&transform);
    // The key is only an address; the reference must also still lead to this transform, or a
    // newcomer at a reused address would receive a stranger's pose.
    if (found == _saved.end() || found->second.target.Get() != &transform) {
        return nullptr;
    }
    return &found->second.values;
}

void TransformSaver::Load(engine::Transform& transform) const {
    if (const TransformValues* values = Find(transform)) {
        transform.SetPosition(values->Position);
        transform.SetRotation(values->Rotation);
    }
}

void TransformSaver::Load(std::span<engine::Transform* const> transforms) const {
    for (engine::Transform* transform : transforms) {
        if (transform != nullptr) {
            Load(*transform);
        }
    }
}

void TransformSaver::LoadLocal(engine::Transform& transform) const {
    if (const TransformValues* values = Find(transform)) {
        transform.SetLocalPosition(values->Position);
        transform.SetLocalRotation(values->Rotation);
    }
}

void TransformSaver::LoadLocal(std::span<engine::Transform* const> transforms) const {
    for (engine::Transform* transform : transforms) {
        if (transform != nullptr) {
            LoadLocal(*transform);
        }
    }
}

}  // namespace game
