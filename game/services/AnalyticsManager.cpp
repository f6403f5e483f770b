/*
 * Ties the level records to their export. Starting or finishing an attempt first updates the
 * progression holder, then passes the record it built to the events provider on the same object;
 * advert records go straight to the provider. A start leaves the provider holding its export, and
 * the hold lasts until ExportHeldEvents, a Leave finish or the next start.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/core/Container.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/services/EventsAnalyticsProvider.h"
#include "game/services/LevelProgressionHolder.h"

namespace game {

void AnalyticsManager::Inject(engine::Container& container) {
    _levelProgressionHolder = container.Resolve<LevelProgressionHolder>();
}

void AnalyticsManager::OnCreate() {
    _eventsAnalyticsProvider = Object().GetComponent<EventsAnalyticsProvider>();
}

// The pointer is looked up once, in OnCreate, so a provider missing then is logged as an error at
// every call that needs it, and the caller drops the event.
EventsAnalyticsProvider* AnalyticsManager::Provider() {
    if (_eventsAnalyticsProvider == nullptr) {
        GetWorld().GetLog().Error("AnalyticsManager: no EventsAnalyticsProvider on '{}'", Object().Name());
    }
    return _eventsAnalyticsProvider;
}

void AnalyticsManager::TrackStartLevelProgression() {
    if (_levelProgressionHolder == nullptr) {
        return;
    }
    _levelProgressionHolder->StartGame();
    if (EventsAnalyticsProvider* provider = Provider()) {
        // Sends what an earlier attempt left queued and lifts the hold, so the start event itself
        // goes out at once; only then does the new hold begin.
        provider->ReleaseExport();
        provider->TrackStartLevelProgression(_levelProgressionHolder->StartLevelProgressionData);
        provider->HoldExport();
    }
}

void AnalyticsManager::TrackFinishLevelProgression(LevelResult result, float progress) {
    if (_levelProgressionHolder == nullptr) {
        return;
    }
    _levelProgressionHolder->FinishGame(result, progress);
    if (EventsAnalyticsProvider* provider = Provider()) {
        provider->TrackFinishLevelProgression(_levelProgressionHolder->FinishLevelProgressionData);
        if (result == LevelResult::Leave) {
            provider->ReleaseExport();  // the level is gone, and with it the reason to wait
        }
    }
}

void AnalyticsManager::ExportHeldEvents() {
    if (EventsAnalyticsProvider* provider = Provider()) {
        provider->ReleaseExport();
    }
}

void AnalyticsManager::TrackAdsAvailable(const AdData& data) {
    if (EventsAnalyticsProvider* provider = Provider()) {
        provider->TrackAdsAvailable(data);
    }
}

void AnalyticsManager::TrackAdsStarted(const AdData& data) {
    if (EventsAnalyticsProvider* provider = Provider()) {
        provider->TrackAdsStarted(data);
    }
}

void AnalyticsManager::TrackAdsWatch(const AdData& data) {
    if (EventsAnalyticsProvider* provider = Provider()) {
        provider->TrackAdsWatch(data);
    }
}

}  // namespace game
