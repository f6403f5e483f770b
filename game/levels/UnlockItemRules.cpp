/*
 * Pure functions over the unlock count, plus one that reads and rewrites the stored list of owned
 * indices through the saver.
 */
#include "game/levels/UnlockItemRules.h"

#include <cmath>
#include <optional>

#include "game/common/DataSaver.h"
#include "game/levels/IndicesList.h"

namespace game::UnlockItemRules {

// With 5 items and an offset of 0, a count of 5 passes the sum test but fails itemsUnlocked <
// itemCount, which keeps items[5] from being read.
bool HasItems(int itemsUnlocked, int unlockedCount, int itemCount) {
    return itemsUnlocked + unlockedCount <= itemCount && itemsUnlocked >= 0 && itemsUnlocked < itemCount;
}

bool SaveUnlockedItem(DataSaver& saver, std::string_view listKey, int itemsUnlocked, int unlockedCount) {
    // A raised count of 3 with an offset of 1 gives index 2.
    const int index = itemsUnlocked - unlockedCount;
    if (index < 0) {
        return false;
    }
    IndicesList list = saver.Get<IndicesList>(listKey).value_or(IndicesList({0}));
    if (list.Contains(index)) {
        return false;
    }
    list.Add(index);
    saver.Save(listKey, list);
    return true;
}

std::string PercentText(float value) {
    // The small bias keeps a float product such as 0.29f * 100 = 28.999998 from showing one percent short.
    const double percent = std::floor(static_cast<double>(value) * 100.0 + 1e-4);
    return std::to_string(static_cast<int>(percent)) + "%";
}

}  // namespace game::UnlockItemRules
