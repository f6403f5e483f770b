/*
 * Names social events and logs them at debug level instead of sending them, and forwards attempt
 * records to AnalyticsManagerOld together with the resolved saver.
 */
#include "game/services/SocialEventsManager.h"

#include "engine/core/Container.h"
#include "engine/core/World.h"
#include "game/common/DataSaver.h"
#include "game/services/AnalyticsManagerOld.h"

namespace game {

const std::map<SocialEventType, std::string>& SocialEventsManager::EventNames() {
    static const std::map<SocialEventType, std::string> names = {
        {SocialEventType::StartGame, "game_start"},
        {SocialEventType::LevelComplete, "level_achieved"},
        {SocialEventType::BannerShown, "banner_shown"},
        {SocialEventType::InterstitialShown, "ad_shown_interstitial"},
        {SocialEventType::OmcShown, "omc_shown"},
    };
    return names;
}

std::string SocialEventsManager::EventNameOf(SocialEventType type) {
    const auto& names = EventNames();
    const auto it = names.find(type);
    // A type without an entry gives an empty string, so callers need not handle a failed lookup.
    return it == names.end() ? std::string() : it->second;
}

// Static and apart from CharacterSelected, so the parameters can be built without an instance or a
// world.
engine::AnalyticsParameters SocialEventsManager::CharacterSelectedParameters(const std::string& gender) {
    return {{"Gender", gender}};
}

void SocialEventsManager::Inject(engine::Container& container) {
    _saver = container.Resolve<DataSaver>();
}

void SocialEventsManager::SendEvent(SocialEventType type) {
    GetWorld().GetLog().Debug("social event '{}' not sent: no social back end", EventNameOf(type));
}

void SocialEventsManager::CharacterSelected(const std::string& gender) {
    const engine::AnalyticsParameters parameters = CharacterSelectedParameters(gender);
    GetWorld().GetLog().Debug("character selection {} not sent: no social back end",
                              engine::ParametersToJson(parameters));
}

void SocialEventsManager::OnLose(int goals) {
    // The attempt records are kept through the saver. Without one, this call and SetAttemptsInfo
    // do nothing.
    if (_saver != nullptr) {
        AnalyticsManagerOld::OnLose(*_saver, goals);
    }
}

AttemptsInfo SocialEventsManager::GetAttemptsInfo() const {
    // A missing saver yields a default AttemptsInfo, so the result alone does not show whether
    // anything was stored.
    return _saver != nullptr ? AnalyticsManagerOld::GetAttemptsInfo(*_saver) : AttemptsInfo{};
}

void SocialEventsManager::SetAttemptsInfo(const AttemptsInfo& info) {
    if (_saver != nullptr) {
        AnalyticsManagerOld::SetAttemptsInfo(*_saver, info);
    }
}

}  // namespace game
