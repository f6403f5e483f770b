#pragma once

#include "engine/core/Log.h"

namespace game {

// Runs once at start-up, before the first scene: debug builds log everything, release builds errors only.
class BuildDebugLogConfigurator {
public:
    static void Configure(engine::Log& log);
    // The filter a build of the given kind uses.
    static engine::LogLevel FilterFor(bool debugBuild);
};

}  // namespace game
