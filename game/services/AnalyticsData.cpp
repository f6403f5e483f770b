/*
 * Turns level results and advert types into the names analytics reports, and builds advert
 * records.
 */
#include "game/services/AnalyticsData.h"

#include "engine/sdk/NetworkReachability.h"

namespace game {

const char* NameOf(LevelResult result) {
    switch (result) {
        case LevelResult::Lose:
            return "Lose";
        case LevelResult::Leave:
            return "Leave";
        // Win shares the final return with values outside the enum.
        case LevelResult::Win:
            break;
    }
    return "Win";
}

const char* NameOf(AdType type) {
    return type == AdType::REWARDED ? "REWARDED" : "INTERSTITIAL";
}

// The type is written game::AdType because the member AdType hides the enum's name inside the
// struct.
AdData::AdData(game::AdType type, std::string placement, std::string result)
    : AdData(NameOf(type), std::move(placement), std::move(result), engine::IsInternetReachable()) {}

}  // namespace game
