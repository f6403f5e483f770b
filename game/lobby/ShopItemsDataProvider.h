#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/common/GunPartsSet.h"
#include "game/levels/IndicesList.h"
#include "game/ui/LoadShopCellData.h"

namespace game {

// The catalogue behind one shop tab.
class AShopItemsDataProvider : public engine::Component {
public:
    virtual const std::string& ListKey() const = 0;
    virtual int ItemsCount() const = 0;
    virtual engine::SceneObject* GetItemPresentation(int index) const = 0;
    virtual std::vector<LoadShopCellData> CreateLoadCellData(const IndicesList& unlockedIndices) const = 0;
};

// A gun-part catalogue on sale: aims or powers, whose parts carry their shop pictures.
class GunPartsShopItemsDataProvider : public AShopItemsDataProvider {
public:
    static constexpr const char* TypeName = "GunPartsShopItemsDataProvider";

    // Designer.
    std::string Title;
    GunPartsSet* itemsSet = nullptr;

    void Reflect(engine::Fields& fields) override;
    void CheckContent(std::vector<std::string>& outProblems) const override;

    const std::string& ListKey() const override;
    int ItemsCount() const override { return itemsSet != nullptr ? itemsSet->Count() : 0; }
    // An aim's scope object; nothing for other parts.
    engine::SceneObject* GetItemPresentation(int index) const override;
    std::vector<LoadShopCellData> CreateLoadCellData(const IndicesList& unlockedIndices) const override;
};

}  // namespace game
