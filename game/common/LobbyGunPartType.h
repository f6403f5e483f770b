#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Fields.h"

namespace game {

// The kinds of gun part. Only Gun, Aim and Power are stored, placed and sold; the other three are kinds
// without behaviour of their own.
enum class LobbyGunPartType : std::int32_t {
    Gun = 0,
    Aim = 1,
    Power = 2,
    Butt = 3,
    Magazine = 4,
    Barrel = 5
};

}  // namespace game

namespace engine {

template <>
struct EnumNames<game::LobbyGunPartType> {
    static constexpr std::pair<game::LobbyGunPartType, const char*> values[] = {
        {game::LobbyGunPartType::Gun, "Gun"},           {game::LobbyGunPartType::Aim, "Aim"},
        {game::LobbyGunPartType::Power, "Power"},       {game::LobbyGunPartType::Butt, "Butt"},
        {game::LobbyGunPartType::Magazine, "Magazine"}, {game::LobbyGunPartType::Barrel, "Barrel"},
    };
};

}  // namespace engine
