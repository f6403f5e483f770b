/*
 * Defines the kinds of advert and the text name that belongs to each.
 */
#pragma once

#include <utility>

#include "engine/core/Fields.h"

namespace game {

enum class AdvertisingType { None = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };

}  // namespace game

namespace engine {

// Pairs each enumerator with its name by hand, so a kind added to the enum needs a row here too.
template <>
struct EnumNames<game::AdvertisingType> {
    static constexpr std::pair<game::AdvertisingType, const char*> values[] = {
        {game::AdvertisingType::None, "None"},
        {game::AdvertisingType::Banner, "Banner"},
        {game::AdvertisingType::Interstitial, "Interstitial"},
        {game::AdvertisingType::Rewarded, "Rewarded"},
    };
};

}  // namespace engine
