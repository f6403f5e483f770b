#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/common/GunPartsSet.h"
#include "game/lobby/GunPart.h"
#include "game/lobby/LobbyGunHolder.h"
#include "game/units/PointsArray.h"

namespace game {

class DataSaver;
class ILevelsManager;
class IndicesList;

// Lays out the assembly step by step, one catalogue a step: the parts on the place-point grid, owned
// ones as movable models, the others as locked placeholders that open the shop (from level 2) when
// tapped. After a part has been attached the next step follows, or the assembly is finished.
class GunPartsLoader : public engine::Component {
public:
    static constexpr const char* TypeName = "GunPartsLoader";
    // The grid the place points are arranged on: two rows, x and z of its corners, three to a row at least.
    static constexpr int Rows = 2;
    static constexpr glm::vec2 GridStart{-1.1f, 0.65f};
    static constexpr glm::vec2 GridEnd{1.1f, -0.83f};
    static constexpr int TargetInRow = 3;

    // Designer.
    int partsUnlocked = 1;
    int totalPartsCount = 0;
    engine::Ref<engine::SceneObject> lockedPart;
    engine::Ref<PointsArray> placePoints;
    engine::Ref<LobbyGunHolder> lobbyGunHolder;
    std::vector<GunPartsSet*> steps;
    std::vector<engine::Ref<engine::SceneObject>> effects;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    engine::Event<>& Finished() { return _finished; }
    engine::Event<>& PartPlaced() { return _partPlaced; }

    GunPartsSet* CurrentStep() const;
    int CurrentStepIndex() const { return _currentStepIndex; }
    const std::vector<engine::Ref<GunPart>>& Parts() const { return _parts; }

    void Refresh();
    void Reload();
    void Clear() { ClearStep(false); }
    void LoadStep();
    // With `skipSelectedPart` the part just attached to the gun is kept.
    void ClearStep(bool skipSelectedPart);
    void NextStep();
    void SetShowShopAction(std::function<void(LobbyGunPartType)> action) {
        _showShopAction = std::move(action);
    }
    void ShowEffects() { SetEffectsActive(true); }
    void HideEffects() { SetEffectsActive(false); }

    // The indices owned in `set`: as stored, or the first `partsUnlocked` (at least part 0) when nothing is.
    IndicesList OwnedIndices(const GunPartsSet& set) const;

protected:
    void OnEnable() override;

private:
    // A catalogue that is empty or larger than the grid is named once, when the scene is put together.
    void CheckSteps() const;
    void SetEffectsActive(bool active);
    void LayOutLocked(engine::Transform& point, const GunPartsSet& step);
    void ArrangeActivePoints();

    ILevelsManager* _levelsManager = nullptr;
    DataSaver* _saver = nullptr;
    int _currentStepIndex = 0;
    std::vector<engine::Ref<GunPart>> _parts;
    std::function<void(LobbyGunPartType)> _showShopAction;
    engine::Signal<> _finished{"GunPartsLoader.Finished"};
    engine::Signal<> _partPlaced{"GunPartsLoader.PartPlaced"};
};

}  // namespace game
