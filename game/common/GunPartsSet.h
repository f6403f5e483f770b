#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "game/common/LobbyGunPartType.h"

namespace game {

class GunPartData;

// The catalogue of one part kind, in its fixed order: a part is known everywhere by its index here.
class GunPartsSet : public engine::Asset {
public:
    static constexpr const char* TypeName = "GunPartsSet";

    // Where the indices of the owned parts of this catalogue are stored.
    std::string listKey;
    LobbyGunPartType Type = LobbyGunPartType::Gun;
    std::vector<GunPartData*> parts;

    void Reflect(engine::Fields& fields) override;
    // Every catalogue needs a part 0: it is what the player starts with and what bad stored data falls
    // back to.
    void CheckContent(std::vector<engine::AssetProblem>& outProblems) const override;

    int Count() const { return static_cast<int>(parts.size()); }
    // An index outside the catalogue is a bug: it asserts in debug builds and gives nothing otherwise.
    GunPartData* operator[](int index) const;
};

}  // namespace game
