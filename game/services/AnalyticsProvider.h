#pragma once

#include "engine/core/Component.h"

namespace game {

enum class AnalyticsProgressionEventType { Started = 0, Completed = 1, Failed = 2 };

// The shape a progression-only analytics back end would take. Nothing in the game derives from it; the
// events the game sends go through EventsAnalyticsProvider.
class AnalyticsProvider : public engine::Component {
public:
    virtual void Initialize() = 0;
    virtual void TrackProgressionEvent(AnalyticsProgressionEventType type, int level) = 0;
};

}  // namespace game
