#pragma once

#include <glm/glm.hpp>

#include "game/common/LobbyGunPartType.h"

namespace engine {
class SceneObject;
}

namespace game {

class GunPart;

// The box a model's primitives fill, in the model's own space (every primitive spans the unit cube).
struct ModelBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool empty = true;

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
};

ModelBounds MeasureModel(const engine::SceneObject& model);

// Makes a catalogue's lobby model ready to be laid out: what the model lacks is made from its shape, so
// a catalogue model can be plain art. A part component of its kind (ammunition hides once attached), a
// box collider around it so a finger can pick it, and, on a gun body, the points where the aim, the
// power and the muzzle go (on top, in the middle, at the front end) and the lobby gun that fires the test
// volley. What the model already carries is kept.
GunPart& PrepareGunPartModel(engine::SceneObject& model, LobbyGunPartType type);

}  // namespace game
