#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Fields.h"

namespace engine {

// How the local ad network behaves (content/settings/AdNetwork.json; the command line may override
// the latency, the failure rate and the auto-close). Error codes are the names the network reports.
struct AdNetworkConfig {
    // Seconds of real time from a request (initialise, load) to its answer.
    float initializeLatency = 0.2f;
    float loadLatency = 1.0f;
    // Chance that a load of a valid unit fails, 0..1.
    float failRate = 0.0f;
    // A failed load reports one of these, at random.
    std::vector<std::string> loadErrorCodes;
    std::string invalidAdUnitCode;
    std::string notReadyCode;
    std::string notInitializedCode;
    // Seconds a full-screen advert counts down before its close control appears (and a rewarded
    // advert grants its reward).
    float countdown = 5.0f;
    // Closes a full-screen advert as soon as its countdown ends (headless runs and the bot).
    bool autoClose = false;
    double revenuePerAdvert = 0.0;
    std::string rewardLabel;
    int rewardAmount = 1;
    // The house adverts shown, one picked at random per show.
    std::vector<std::string> houseAdverts;
    Color panelColor = Color::FromBytes(24, 28, 40);
    Color closeColor = Color::FromBytes(230, 70, 50);

    template <class F>
    void ReflectInto(F& fields) {
        LONGSHOT_FIELD(fields, initializeLatency, {0, 60});
        LONGSHOT_FIELD(fields, loadLatency, {0, 600});
        LONGSHOT_FIELD(fields, failRate, {0, 1});
        LONGSHOT_FIELD(fields, loadErrorCodes);
        LONGSHOT_FIELD(fields, invalidAdUnitCode);
        LONGSHOT_FIELD(fields, notReadyCode);
        LONGSHOT_FIELD(fields, notInitializedCode);
        LONGSHOT_FIELD(fields, countdown, {0, 120});
        LONGSHOT_FIELD(fields, autoClose);
        LONGSHOT_FIELD(fields, revenuePerAdvert, {0, 1000});
        LONGSHOT_FIELD(fields, rewardLabel);
        LONGSHOT_FIELD(fields, rewardAmount, {0, 1000000});
        LONGSHOT_FIELD(fields, houseAdverts);
        LONGSHOT_FIELD(fields, panelColor);
        LONGSHOT_FIELD(fields, closeColor);
    }
};

class AdNetworkSettings : public Asset {
public:
    static constexpr const char* TypeName = "AdNetworkSettings";

    AdNetworkConfig config;

    void Reflect(Fields& fields) override { config.ReflectInto(fields); }
};

}  // namespace engine
