#pragma once

namespace engine {

class SceneObject;
class NavGeometry;

// Pours the level's static solid colliders under `root` into a bake: boxes as boxes, triangle meshes as
// they are, spheres and capsules as the boxes around them. Triggers, disabled colliders, inactive objects
// and colliders that belong to a body (anything that can move) are left out.
void AddStaticColliders(SceneObject& root, NavGeometry& geometry);

}  // namespace engine
