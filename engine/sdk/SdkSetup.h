#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ContentDatabase;
class World;

// Command-line overrides of the SDK stand-ins.
struct SdkOptions {
    std::optional<float> adsFailRate;                   // --ads-fail-rate P (0..1)
    std::optional<float> adsLatency;                    // --ads-latency SECONDS
    bool adsAutoClose = false;                          // --ads-auto-close
    std::optional<std::filesystem::path> analyticsOut;  // --analytics-out FILE
};

// Reads the SDK flag at args[index] (and its value, moving `index` onto it). False when args[index] is
// not an SDK flag; a flag with a missing or bad value sets `outError` and returns true.
bool ParseSdkOption(const std::vector<std::string>& args, std::size_t& index, SdkOptions& options,
                    std::string& outError);
// The usage lines of those flags.
std::string SdkUsageText();

// The content id of the ad network's settings.
inline constexpr const char* AdNetworkSettingsId = "settings/AdNetwork";

// Puts the SDK stand-ins on the world: the ad network configured from the content's settings and the
// overrides, the analytics sink with its queue in `dataDir` exporting to --analytics-out (or
// analytics.jsonl in `dataDir`), and haptics (which never probe devices when `headless`).
void InstallSdk(World& world, const ContentDatabase* content, const SdkOptions& options,
                const std::filesystem::path& dataDir, bool headless);

}  // namespace engine
