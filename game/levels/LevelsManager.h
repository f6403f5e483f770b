#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Container.h"
#include "engine/core/Ref.h"
#include "game/common/ILevelsManager.h"
#include "game/levels/IndicesList.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsSettings.h"
#include "game/levels/RandomSetsData.h"

namespace game {

class DataSaver;
class LevelsSet;

// The player's ever-growing level counter and which catalogue level it plays: the catalogue in order
// first, then one of the end-of-catalogue modes. The counter and both cycle records are stored the
// moment they change; the selection itself is recomputed from them.
class LevelsManager : public engine::Component, public engine::IInitializable, public ILevelsManager {
public:
    static constexpr const char* TypeName = "LevelsManager";
    static constexpr const char* LevelKey = "LevelKey";
    static constexpr const char* TotalGamesCountKey = "TotalGamesCountKey";
    static constexpr const char* LevelsLoopKey = "LevelsLoopKey";
    static constexpr const char* RandomSetDataKey = "RandomSetDataKey";

    LevelsSettings* settings = nullptr;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;
    // Loads the stored progress and selects the level to play.
    void Initialize() override;

    // Advances and stores the counter after a win, then selects.
    void NextLevel();
    // Jumps to `level` (stored); values below 1 go to 1.
    void SetLevel(int level);
    // Developer stepping through the catalogue; not stored.
    void NextDebugLevel();
    void PreviousDebugLevel();
    void IncrementTotalGamesPlayed() override;
    // The template at catalogue number `number` (1-based), nothing outside the catalogue. Looking does
    // not change the selection: the developer level select browses with it.
    LevelInfo* GetInfo(int number) const;
    // Back to the first level of the catalogue (stored).
    void ResetLevel();
    void Reset() { _isNewLevel = false; }

    int Level() const override { return _level; }
    LevelInfo* Info() const { return _info.Get(); }
    int TotalLevels() const override { return _totalLevels; }
    int SetIndex() const { return _setIndex; }
    int LevelIndex() const { return _levelIndex; }
    int LevelNumber() const override { return _levelNumber; }
    int TotalGamesPlayed() const override { return _totalGamesPlayed; }
    bool IsNewLevel() const { return _isNewLevel; }
    LevelsSet* CurrentSet() const;
    int NextSetIndex() const;
    LevelsSet* NextSet() const;
    // Times the catalogue has been completed.
    int LevelsLoopCalculated() const;
    bool IsRandomLevel() const override;
    bool TryGetCurrentLevelLabels(LevelLabels& outLabels) const override;

    // The no-repeat cycle's unplayed catalogue positions and the random-location cycle, when they exist.
    const std::optional<IndicesList>& AvailableLevels() const { return _availableLevelsList; }
    const std::optional<RandomSetsData>& RandomSetData() const { return _randomSetData; }

private:
    void StoreLevel();
    bool HasPlayableCatalogue() const;

    void LoadLevel();
    void LoadLevelByNumber(int number);
    void LoadRandomNotRepeatLevel();
    void LoadRandomLocation();
    void SelectSetLevel(int setIndex, int levelIndex);
    void ResetAvailableLevels();
    void CreateRandomSetData();
    void StoreRandomSetData();
    void NextRandomLevelLocation();
    bool SetIsPlayable(int setIndex) const;

    // Bound by the gameplay scene; without it play starts at level 1 and nothing is kept.
    DataSaver* _saver = nullptr;
    int _level = 1;
    int _totalGamesPlayed = 0;
    int _totalLevels = 0;
    int _setIndex = 0;
    int _levelIndex = 0;
    int _levelNumber = 0;
    bool _isNewLevel = false;
    engine::Ref<LevelInfo> _info;
    std::optional<IndicesList> _availableLevelsList;
    std::optional<RandomSetsData> _randomSetData;
    // Stored state that points inside the catalogue; anything else would select no level at all.
    bool RandomSetDataFits(const RandomSetsData& data) const;
};

}  // namespace game
