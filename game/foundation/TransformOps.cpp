/*
 * Changes one component of a transform's position, scale or Euler angles, and also resets a pose
 * or lists children. The single-axis setters go through Replace, which reads the whole vector,
 * overwrites one entry and writes the vector back.
 */
#include "game/foundation/TransformOps.h"

namespace game::TransformExtension {
namespace {

// get and set are pointers to Transform members, and axis is 0, 1 or 2 for x, y or z. Both must
// name the same property in the same space: reading Position but writing SetLocalPosition would
// store world values as local ones.
template <class Get, class Set>
void Replace(engine::Transform& transform, int axis, float value, Get get, Set set) {
    glm::vec3 v = (transform.*get)();
    // v is a copy, so the transform is unchanged until set runs: (1, 2, 3) with axis 1 and value 9
    // is written back as (1, 9, 3).
    v[axis] = value;
    (transform.*set)(v);
}

}  // namespace

void Reset(engine::Transform& transform) {
    // glm::quat's constructor takes w first, so this is the identity. Scale is not passed and has
    // to be reset separately if needed.
    transform.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void SetX(engine::Transform& t, float x) {
    Replace(t, 0, x, &engine::Transform::Position, &engine::Transform::SetPosition);
}
void SetY(engine::Transform& t, float y) {
    Replace(t, 1, y, &engine::Transform::Position, &engine::Transform::SetPosition);
}
void SetZ(engine::Transform& t, float z) {
    Replace(t, 2, z, &engine::Transform::Position, &engine::Transform::SetPosition);
}

void SetLocalX(engine::Transform& t, float x) {
    Replace(t, 0, x, &engine::Transform::LocalPosition, &engine::Transform::SetLocalPosition);
}
void SetLocalY(engine::Transform& t, float y) {
    Replace(t, 1, y, &engine::Transform::LocalPosition, &engine::Transform::SetLocalPosition);
}
void SetLocalZ(engine::Transform& t, float z) {
    Replace(t, 2, z, &engine::Transform::LocalPosition, &engine::Transform::SetLocalPosition);
}

void SetLocalScaleX(engine::Transform& t, float x) {
    Replace(t, 0, x, &engine::Transform::LocalScale, &engine::Transform::SetLocalScale);
}
void SetLocalScaleY(engine::Transform& t, float y) {
    Replace(t, 1, y, &engine::Transform::LocalScale, &engine::Transform::SetLocalScale);
}
void SetLocalScaleZ(engine::Transform& t, float z) {
    Replace(t, 2, z, &engine::Transform::LocalScale, &engine::Transform::SetLocalScale);
}

void SetLocalEulerX(engine::Transform& t, float degrees) {
    // The two kept angles are the ones LocalEulerAngles reports now. Several Euler triples can
    // describe one rotation, so do not count on them being the numbers set earlier.
    Replace(t, 0, degrees, &engine::Transform::LocalEulerAngles, &engine::Transform::SetLocalEulerAngles);
}
void SetLocalEulerY(engine::Transform& t, float degrees) {
    Replace(t, 1, degrees, &engine::Transform::LocalEulerAngles, &engine::Transform::SetLocalEulerAngles);
}
void SetLocalEulerZ(engine::Transform& t, float degrees) {
    Replace(t, 2, degrees, &engine::Transform::LocalEulerAngles, &engine::Transform::SetLocalEulerAngles);
}

std::vector<engine::Transform*> GetChildren(const engine::Transform& transform) {
    return transform.Children();
}

}  // namespace game::TransformExtension
