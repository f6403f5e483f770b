#include "engine/assets/SceneLoader.h"

#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/Container.h"
#include "engine/core/World.h"

namespace engine {

bool LoadScene(World& world, ContentDatabase& content, std::string_view sceneId, Container& container) {
    Scene& scene = world.ActiveScene();
    scene.SuspendLifecycle();
    if (!content.BuildScene(sceneId, scene)) {
        scene.ResumeLifecycle();
        scene.Clear();
        return false;
    }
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
    return true;
}

}  // namespace engine
