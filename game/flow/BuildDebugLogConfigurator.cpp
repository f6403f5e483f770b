/*
 * Chooses the log level at compile time: a build that defines NDEBUG gets Error, any other gets
 * Trace.
 */
#include "game/flow/BuildDebugLogConfigurator.h"

namespace game {

engine::LogLevel BuildDebugLogConfigurator::FilterFor(bool debugBuild) {
    return debugBuild ? engine::LogLevel::Trace : engine::LogLevel::Error;
}

void BuildDebugLogConfigurator::Configure(engine::Log& log) {
#ifdef NDEBUG
    log.SetLevel(FilterFor(false));
#else
    log.SetLevel(FilterFor(true));
#endif
}

}  // namespace game
