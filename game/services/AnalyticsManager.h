#pragma once

#include "engine/core/Component.h"
#include "game/services/AnalyticsData.h"

namespace game {

class EventsAnalyticsProvider;
class LevelProgressionHolder;

// The analytics service of the game states and the advertising provider.
class AnalyticsManager : public engine::Component {
public:
    static constexpr const char* TypeName = "AnalyticsManager";

    void Inject(engine::Container& container) override;

    void TrackStartLevelProgression();
    void TrackFinishLevelProgression(LevelResult result, float progress);
    void TrackAdsAvailable(const AdData& data);
    void TrackAdsStarted(const AdData& data);
    void TrackAdsWatch(const AdData& data);
    // A level's events wait in the queue from its start until its result is on screen (or it is left),
    // so no play frame exports; this sends them.
    void ExportHeldEvents();

protected:
    void OnCreate() override;

private:
    EventsAnalyticsProvider* Provider();

    LevelProgressionHolder* _levelProgressionHolder = nullptr;
    EventsAnalyticsProvider* _eventsAnalyticsProvider = nullptr;
};

}  // namespace game
