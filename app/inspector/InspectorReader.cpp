/*
 * Turns the text references in an edited value into scene objects, template roots or assets.
 * Errors are prefixed with the keys and indices entered so far, so each Enter needs its Leave.
 */
#include "app/inspector/InspectorReader.h"

#include "engine/assets/ContentDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace app {

void InspectorReader::Error(const std::string& message) {
    std::string where;
    for (const std::string& token : tokens_) {
        where += "/" + token;
    }
    // Inside "position" then index 1, "bad" becomes "/position/1: bad".
    errors_.push_back(where.empty() ? message : where + ": " + message);
}

engine::SceneObject* InspectorReader::ResolveObject(std::string_view path) {
    if (!path.empty() && path[0] == '@') {
        return content_.Template(path.substr(1));
    }
    return world_.ActiveScene().Find(path);
}

engine::Asset* InspectorReader::ResolveAsset(std::string_view id) {
    return content_.FindAsset(id);
}

}  // namespace app
