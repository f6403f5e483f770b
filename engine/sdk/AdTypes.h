#pragma once

#include <string>
#include <utility>

#include "engine/core/Fields.h"

namespace engine {

// What the ad network tells about an advert in its notifications.
struct AdInfo {
    std::string adUnitId;
    // The placement the show was asked for (empty when none was given or the ad was not shown yet).
    std::string placement;
    std::string networkName;
    double revenue = 0.0;
};

struct AdError {
    std::string code;  // the name of the error code
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

template <>
struct EnumNames<BannerPosition> {
    static constexpr std::pair<BannerPosition, const char*> values[] = {
        {BannerPosition::TopLeft, "TopLeft"},         {BannerPosition::TopCenter, "TopCenter"},
        {BannerPosition::TopRight, "TopRight"},       {BannerPosition::Centered, "Centered"},
        {BannerPosition::BottomLeft, "BottomLeft"},   {BannerPosition::BottomCenter, "BottomCenter"},
        {BannerPosition::BottomRight, "BottomRight"},
    };
};

}  // namespace engine
