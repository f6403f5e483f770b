#pragma once

#include <utility>

#include "engine/core/Fields.h"

namespace game {

// The shop's unlock button: shown but not pressable (coins short), pressable, or gone (all owned).
enum class ShopButtonState : int { Locked = 0, Unlocked = 1, Hidden = 2 };

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::ShopButtonState> {
    static constexpr std::pair<game::ShopButtonState, const char*> values[] = {
        {game::ShopButtonState::Locked, "Locked"},
        {game::ShopButtonState::Unlocked, "Unlocked"},
        {game::ShopButtonState::Hidden, "Hidden"}};
};
}  // namespace engine
