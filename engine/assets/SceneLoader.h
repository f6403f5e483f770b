#pragma once

#include <string_view>

namespace engine {

class World;
class Scene;
class ContentDatabase;
class Container;

// Loads a content scene into the world's active scene and brings it up in the order the game relies on:
// build every object, run the scene's installers (in hierarchy order), inject every component (inactive
// ones too), wake everything (OnCreate and OnEnable, lower execution order first), initialise the bound
// services in binding order, then every OnStart, all before the first frame. False if the scene is
// missing or broken (nothing of it is kept then).
bool LoadScene(World& world, ContentDatabase& content, std::string_view sceneId, Container& container);

// The second half of loading, for a scene whose objects are built and whose lifecycle is still held
// suspended once: installers, injection, wake, Initialize, OnStart. It lets go of that hold.
void BringUpScene(Scene& scene, Container& container);

}  // namespace engine
