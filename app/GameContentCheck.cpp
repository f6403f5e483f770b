/*
 * Looks for gaps that would stop the game from being played and adds each to the content
 * database's error list, so the caller learns the result from there. It goes on after a fault, so
 * one run lists them all.
 */
#include "app/GameContentCheck.h"

#include <string>
#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "game/flow/GameLoader.h"
#include "game/levels/LevelsSet.h"

namespace app {

void CheckGameContent(engine::ContentDatabase& content, const char* startScene, bool needStartScenes) {
    for (const char* scene : {startScene, game::GameLoader::GameSceneId}) {
        // With needStartScenes false, both scenes may be absent without an error.
        if (needStartScenes && !content.HasScene(scene)) {
            content.AddError(engine::ContentError{std::string(scene) + ".json", "",
                                                  "the game cannot start without this scene"});
        }
    }
    std::vector<game::LevelsSet*> sets;
    content.FindAssets(sets);
    for (const game::LevelsSet* set : sets) {
        const std::string file = set->Id() + ".json";
        for (int index = 0; index < set->Count(); ++index) {
            // A JSON pointer into the set's file, counted from zero: the first level is
            // "/levels/0".
            const std::string pointer = "/levels/" + std::to_string(index);
            const game::LevelInfo* level = set->Level(index);
            if (level == nullptr) {
                content.AddError(engine::ContentError{file, pointer, "the level is missing"});
                // The camera test below would dereference the null level.
                continue;
            }
            // Without both cameras the player can neither aim nor shoot, and the level never ends.
            if (!level->shootingCameras.defaultCamera || !level->shootingCameras.zoomCamera) {
                content.AddError(engine::ContentError{
                    file, pointer, "the level '" + level->Object().Name() + "' lacks a shooting camera"});
            }
        }
    }
}

}  // namespace app
