/*
 * Runs after each frame to note whether the awaited scene has been reached and to move a pending
 * scene load one step on. A finished switch is reported on `out`; a failed load returns false,
 * which tells the caller to end the run.
 */
#include "app/SceneWatch.h"

#include <ostream>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/SceneLoading.h"
#include "engine/core/World.h"

namespace app {

bool SceneWatch::AfterFrame(engine::World& world, std::ostream& out, std::ostream& err) {
    // Checked before this step's switch: the scene must have run the frame that just ended.
    if (untilScene_ && world.ActiveScene().Name() == *untilScene_) {
        // Only noted here: the loading step below still runs, and the caller asks Reached
        // afterwards.
        reached_ = true;
    }
    switch (engine::AdvanceSceneLoading(world)) {
        case engine::SceneLoadingStep::Activated:
            // The switch is already done at this point, so this is the new scene's name.
            out << "longshot: now in " << world.ActiveScene().Name() << " (after frame "
                << world.GetTime().FrameCount() << ")\n";
            break;
        case engine::SceneLoadingStep::Failed:
            // The database may be absent, in which case only the general message is printed.
            if (const auto* content = world.Find<engine::ContentDatabase>()) {
                for (const auto& error : content->Errors()) {
                    err << error.ToString() << "\n";
                }
            }
            err << "longshot: the next scene could not be loaded\n";
            return false;
        case engine::SceneLoadingStep::Idle:
        case engine::SceneLoadingStep::Loading:
            break;
    }
    return true;
}

}  // namespace app
