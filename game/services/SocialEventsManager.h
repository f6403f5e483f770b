#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/sdk/AnalyticsEvent.h"
#include "game/services/AttemptsInfo.h"

namespace game {

class DataSaver;

enum class SocialEventType {
    StartGame = 0,
    LevelComplete = 1,
    BannerShown = 2,
    InterstitialShown = 3,
    OmcShown = 4
};

// The hooks of a social-network analytics back end the game does not ship with: event names are looked
// up and parameter maps built, but nothing is sent. The attempts counter works as in
// AnalyticsManagerOld, on the stored progress the container binds.
class SocialEventsManager : public engine::Component {
public:
    static constexpr const char* TypeName = "SocialEventsManager";

    // Shared by every instance.
    static const std::map<SocialEventType, std::string>& EventNames();
    // The name for `type`; empty for a value outside the table.
    static std::string EventNameOf(SocialEventType type);
    static engine::AnalyticsParameters CharacterSelectedParameters(const std::string& gender);

    void Inject(engine::Container& container) override;

    void Initialize() {}
    void OnApplicationPause(bool) {}
    void SendEvent(SocialEventType type);
    void CharacterSelected(const std::string& gender);
    void GenderChanged(const std::string&) {}
    void LevelComplete(int) {}
    void LogLevelCompleteExtendedEvent(int, int) {}

    void OnLose(int goals);
    AttemptsInfo GetAttemptsInfo() const;
    void SetAttemptsInfo(const AttemptsInfo& info);

private:
    // Without it the counter reads as zero and is not kept.
    DataSaver* _saver = nullptr;
};

}  // namespace game
