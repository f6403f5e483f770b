/*
 * Parses the SDK's command-line flags into SdkOptions and builds the ad network, analytics and
 * haptics on a World from them. ParseSdkOption handles one flag per call and stores a value only
 * once it has passed its checks. InstallSdk lays those overrides over the content's settings, so a
 * flag wins over the content.
 */
#include "engine/sdk/SdkSetup.h"

#include <charconv>
#include <cmath>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/World.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AnalyticsSink.h"
#include "engine/sdk/Haptics.h"
#include "engine/sdk/JsonLinesExporter.h"

namespace engine {
namespace {

// Requiring ptr == end refuses trailing text such as "0.5x". from_chars accepts "inf" and "nan",
// so isfinite refuses them; a NaN would otherwise slip through the callers' range tests, where
// both comparisons are false.
bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

}  // namespace

bool ParseSdkOption(const std::vector<std::string>& args, std::size_t& index, SdkOptions& options,
                    std::string& outError) {
    const std::string& flag = args[index];
    if (flag == "--ads-auto-close") {
        options.adsAutoClose = true;
        return true;
    }
    // Other flags leave here with `index` and `outError` untouched, so the caller can still treat
    // the argument as something else.
    if (flag != "--ads-fail-rate" && flag != "--ads-latency" && flag != "--analytics-out") {
        return false;
    }
    if (index + 1 >= args.size()) {
        outError = flag + " needs a value";
        return true;
    }
    // Moving `index` does not affect `flag`, a reference that stays on the earlier argument.
    const std::string& value = args[++index];
    if (flag == "--analytics-out") {
        if (value.empty()) {
            outError = "--analytics-out needs a file name";
            return true;
        }
        options.analyticsOut = std::filesystem::path(value);
        return true;
    }
    float number = 0.0f;
    if (!ParseFloat(value, number)) {
        outError = flag + " expects a number, got '" + value + "'";
        return true;
    }
    if (flag == "--ads-fail-rate") {
        if (number < 0.0f || number > 1.0f) {
            outError = "--ads-fail-rate must be between 0 and 1, got '" + value + "'";
            return true;
        }
        options.adsFailRate = number;
    } else {
        // Only --ads-latency can get here. Both bounds are accepted: 0 and 600 pass, 600.5 does
        // not.
        if (number < 0.0f || number > 600.0f) {
            outError = "--ads-latency must be between 0 and 600 seconds, got '" + value + "'";
            return true;
        }
        options.adsLatency = number;
    }
    return true;
}

std::string SdkUsageText() {
    return "  --ads-fail-rate P      ad loads fail with chance P (0..1)\n"
           "  --ads-latency SECONDS  delay before the ad network answers a load\n"
           "  --ads-auto-close       full-screen adverts close themselves after their countdown\n"
           "  --analytics-out FILE   analytics events go to FILE as JSON lines\n";
}

void InstallSdk(World& world, const ContentDatabase* content, const SdkOptions& options,
                const std::filesystem::path& dataDir, bool headless) {
    AdNetwork& network = world.Emplace<AdNetwork>(world);
    if (content != nullptr) {
        if (const auto* settings = content->Get<AdNetworkSettings>(AdNetworkSettingsId)) {
            network.Configure(settings->config);
        } else {
            world.GetLog().Warning("ad network: no {} in the content; using built-in behaviour",
                                   AdNetworkSettingsId);
        }
    }
    // Tests whether the flag was given, not its value, so an explicit 0 still overrides the
    // content. This follows Configure so that the content's settings do not replace it.
    if (options.adsFailRate) {
        network.Config().failRate = *options.adsFailRate;
    }
    if (options.adsLatency) {
        network.Config().loadLatency = *options.adsLatency;
    }
    if (options.adsAutoClose) {
        network.Config().autoClose = true;
    }

    // A relative --analytics-out is resolved against the working directory, not `dataDir`.
    const std::filesystem::path out = options.analyticsOut.value_or(dataDir / AnalyticsExportFileName);
    world.Adopt(std::make_unique<AnalyticsSink>(
        world.GetLog(), AnalyticsQueue::Open(dataDir / AnalyticsQueueFileName, world.GetLog()),
        std::make_unique<JsonLinesExporter>(out)));

    // Set straight after creation, because Haptics looks for a device once and ignores the setting
    // afterwards.
    world.Emplace<Haptics>().SetUseDevice(!headless);
}

}  // namespace engine
