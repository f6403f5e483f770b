#pragma once

#include <string>
#include <string_view>

namespace game {

class DataSaver;

// The unlock meter's rules that its panel and the victory sequence share.
namespace UnlockItemRules {

// Whether an item of a set of `itemCount` is still to be worked towards. `unlockedCount` is the offset
// between the meter's count and an item's index in the set's unlocked list. The item shown is
// items[itemsUnlocked], so that index must lie inside the set too.
bool HasItems(int itemsUnlocked, int unlockedCount, int itemCount);

// Adds the item just unlocked (index itemsUnlocked - unlockedCount, the count already raised) to the
// set's list under `listKey`, starting from [0] when nothing is stored; an index already there (the shop
// sold it) leaves the list as it is. False when nothing was added.
bool SaveUnlockedItem(DataSaver& saver, std::string_view listKey, int itemsUnlocked, int unlockedCount);

// The whole percent of a 0..1 meter, truncated: 0.666 gives "66%".
std::string PercentText(float value);

}  // namespace UnlockItemRules
}  // namespace game
