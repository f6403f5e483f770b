/*
 * Turns a set of gun parts into what a shop tab needs: the key its owned list is stored under, the
 * number of parts and one cell description per part. A part's position in the set is its identity
 * throughout, shared by the owned indices and the cells. Without a set, the catalogue acts as an
 * empty one.
 */
#include "game/lobby/ShopItemsDataProvider.h"

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/common/GunPartData.h"

namespace game {
namespace {

// ListKey returns a reference, so the key given when there is no set has to outlive the call.
const std::string NoKey;

}  // namespace

void GunPartsShopItemsDataProvider::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, Title);
    LONGSHOT_FIELD(fields, itemsSet);
}

void GunPartsShopItemsDataProvider::CheckContent(std::vector<std::string>& outProblems) const {
    if (itemsSet == nullptr) {
        outProblems.emplace_back("a shop tab's catalogue needs its parts (\"itemsSet\")");
        return;
    }
    for (int index = 0; index < itemsSet->Count(); ++index) {
        // A null entry fails this cast too, so it is reported in the same way.
        if (dynamic_cast<const IShopItem*>((*itemsSet)[index]) == nullptr) {
            outProblems.push_back(fmt::format("part {} of '{}' cannot be sold: it has no shop pictures",
                                              index, itemsSet->Id()));
        }
    }
}

const std::string& GunPartsShopItemsDataProvider::ListKey() const {
    return itemsSet != nullptr ? itemsSet->listKey : NoKey;
}

engine::SceneObject* GunPartsShopItemsDataProvider::GetItemPresentation(int index) const {
    if (itemsSet == nullptr || index < 0 || index >= itemsSet->Count()) {
        return nullptr;
    }
    const auto* aim = dynamic_cast<const AimGunPartData*>((*itemsSet)[index]);
    return aim != nullptr ? aim->gameplayAim.Get() : nullptr;
}

std::vector<LoadShopCellData> GunPartsShopItemsDataProvider::CreateLoadCellData(
    const IndicesList& unlockedIndices) const {
    std::vector<LoadShopCellData> cells;
    if (itemsSet == nullptr) {
        return cells;
    }
    for (int index = 0; index < itemsSet->Count(); ++index) {
        LoadShopCellData cell;
        cell.IsLocked = !unlockedIndices.Contains(index);
        if (const auto* item = dynamic_cast<const IShopItem*>((*itemsSet)[index])) {
            cell.Icon = item->CellIcon();
            cell.PreviewSprite = item->PreviewSprite();
        } else {
            GetWorld().GetLog().Error("[Shop] Part {} of '{}' is not a shop item", index, itemsSet->Id());
        }
        // Added even for a part that is not a shop item, with its pictures left unset: skipping it
        // would shift later cells away from their catalogue indices.
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace game
