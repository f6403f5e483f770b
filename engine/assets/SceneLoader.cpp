/*
 * Loads a scene synchronously into the active scene and holds the wake-up sequence that background
 * loading shares. Components are injected before the lifecycle resumes, so their hooks can rely on
 * what was injected.
 */
#include "engine/assets/SceneLoader.h"

#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/SceneBuild.h"
#include "engine/core/Container.h"
#include "engine/core/World.h"

namespace engine {

void BringUpScene(Scene& scene, Container& container) {
    std::vector<IInstaller*> installers;
    scene.FindComponents(installers, true);
    for (IInstaller* installer : installers) {
        installer->InstallBindings(container);
    }
    container.InjectScene(scene);
    container.InjectConstructed();
    scene.ResumeLifecycle();
    container.InitializeAll();
    scene.RunPendingStarts();
}

bool LoadScene(World& world, ContentDatabase& content, std::string_view sceneId, Container& container) {
    Scene& scene = world.ActiveScene();
    scene.SuspendLifecycle();  // held for BringUpScene
    bool ok = false;
    {
        // The inner scope destroys the build, and with it the build's own hold, leaving just the
        // one taken above for BringUpScene or the failure path to release.
        SceneBuild build(content, sceneId, scene);
        while (!build.Step(SceneBuild::Everything)) {
        }
        ok = build.Ok();
    }
    if (!ok) {
        scene.ResumeLifecycle();
        scene.Clear();
        return false;
    }
    BringUpScene(scene, container);
    return true;
}

}  // namespace engine
