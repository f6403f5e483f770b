/*
 * Turns the player's level counter into a place in the catalogue: a set, a level within it and
 * that level's template. Initialize must run first, since it reads the counter and the two stored
 * draw states and drops what the catalogue cannot serve. NextLevel, SetLevel and the debug steps
 * move the counter and go through LoadLevel, which counts through the sets while the counter is
 * inside the catalogue and follows the settings' end selection beyond it. What the non-repeating
 * and random-location draws have used up is saved, so a restart continues from there.
 */
#include "game/levels/LevelsManager.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/common/DataSaver.h"
#include "game/foundation/ArrayExtension.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsSet.h"
#include "game/levels/SeededDraw.h"

namespace game {

void LevelsManager::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, settings);
}

void LevelsManager::Inject(engine::Container& container) {
    _saver = container.Resolve<DataSaver>();
}

void LevelsManager::Initialize() {
    if (_saver == nullptr) {
        GetWorld().GetLog().Error("LevelsManager: no stored progress to read; starting from level 1");
    }
    // The counter is 1-based; a stored value below that is as unreadable as text.
    _level = _saver != nullptr ? _saver->GetIntProperty(LevelKey, 1) : 1;
    if (_level < 1) {
        _level = 1;
    }
    _isNewLevel = true;
    _totalGamesPlayed = _saver != nullptr ? _saver->GetIntProperty(TotalGamesCountKey, 0) : 0;
    if (_totalGamesPlayed < 0) {
        GetWorld().GetLog().Error("stored games count {} is negative; counting from 0", _totalGamesPlayed);
        _totalGamesPlayed = 0;
    }
    // Read before the stored draw states, because the checks below compare them with the size of
    // the catalogue.
    _totalLevels = settings != nullptr ? settings->TotalLevels() : 0;

    _availableLevelsList.reset();
    if (_saver != nullptr) {
        _availableLevelsList = _saver->Get<IndicesList>(LevelsLoopKey);
    }
    if (_availableLevelsList) {
        // A catalogue that shrank in an update leaves positions that no longer exist: forget them.
        std::erase_if(_availableLevelsList->_indices,
                      [this](int position) { return position < 0 || position >= _totalLevels; });
        // A list emptied by the filter counts as none stored, so the next check can start a full
        // one for a player past the catalogue.
        if (_availableLevelsList->Count() == 0) {
            _availableLevelsList.reset();
        }
    }
    if (!_availableLevelsList && _level > _totalLevels) {
        ResetAvailableLevels();
    }

    _randomSetData.reset();
    if (_saver != nullptr) {
        _randomSetData = _saver->Get<RandomSetsData>(RandomSetDataKey);
    }
    if (_randomSetData && !RandomSetDataFits(*_randomSetData)) {
        GetWorld().GetLog().Error(
            "stored random-location state names no level of the catalogue; drawing afresh");
        _randomSetData.reset();
    }
    if (!_randomSetData && _level > _totalLevels) {
        CreateRandomSetData();
    }
    // Last, because the selection may draw from the list and the random-location state prepared
    // above.
    LoadLevel();
}

bool LevelsManager::RandomSetDataFits(const RandomSetsData& data) const {
    const int sets = settings != nullptr ? settings->SetCount() : 0;
    // A set index of -1 means no set is drawn yet. The level index has no upper check here, since
    // LoadRandomLocation takes one past the set's end as a finished set.
    return data.CurrentSetIndex >= -1 && data.CurrentSetIndex < sets && data.CurrentLevelIndex >= 0;
}

void LevelsManager::NextLevel() {
    // Saturates: the counter only has to keep growing past the catalogue, never wrap to negative.
    _level = _level < std::numeric_limits<int>::max() ? _level + 1 : _level;
    StoreLevel();
    _isNewLevel = true;
    // Runs after the counter has grown and before LoadLevel, which reads the advanced position to
    // decide whether the current location is finished.
    NextRandomLevelLocation();
    LoadLevel();
}

void LevelsManager::SetLevel(int level) {
    // Raised to at least 1 but not capped: a number past the catalogue is stored as it is and
    // resolved by the end selection.
    _level = std::max(level, 1);
    StoreLevel();
    LoadLevel();
}

void LevelsManager::NextDebugLevel() {
    _isNewLevel = true;
    // Wraps inside the catalogue, 40 of 40 going to 1. The debug steps do not store the counter,
    // so the next Initialize reads the last saved one.
    _level = _level + 1 > _totalLevels ? 1 : _level + 1;
    LoadLevel();
}

void LevelsManager::PreviousDebugLevel() {
    _level = _level - 1 < 1 ? _totalLevels : _level - 1;
    LoadLevel();
}

void LevelsManager::IncrementTotalGamesPlayed() {
    _totalGamesPlayed += _totalGamesPlayed < std::numeric_limits<int>::max() ? 1 : 0;
    if (_saver != nullptr) {
        _saver->SaveProperty(TotalGamesCountKey, _totalGamesPlayed);
    }
}

LevelInfo* LevelsManager::GetInfo(int number) const {
    if (settings == nullptr || number < 1 || number > _totalLevels) {
        return nullptr;
    }
    // Takes whole sets off the number until it falls inside one. With sets of 10 and 15 levels,
    // number 12 leaves 2 after the first set and gives index 1 of the second.
    int remaining = number;
    for (int set = 0; set < settings->SetCount(); ++set) {
        const int count = settings->LevelCount(set);
        if (remaining <= count) {
            return settings->Set(set)->Level(remaining - 1);
        }
        remaining -= count;
    }
    return nullptr;
}

// Sets the position directly instead of going through LoadLevel, so it also works on an empty
// catalogue, where the template becomes null. The stored draw states are left as they are.
void LevelsManager::ResetLevel() {
    _setIndex = 0;
    _levelIndex = 0;
    _level = 1;
    _levelNumber = 1;
    const LevelsSet* first = settings != nullptr ? settings->Set(0) : nullptr;
    _info = first != nullptr ? first->Level(0) : nullptr;
    StoreLevel();
}

LevelsSet* LevelsManager::CurrentSet() const {
    return settings != nullptr ? settings->Set(_setIndex) : nullptr;
}

int LevelsManager::NextSetIndex() const {
    const int count = settings != nullptr ? settings->SetCount() : 0;
    // Wraps to the first set after the last: with 4 sets, index 3 is followed by 0.
    return count > 0 ? (_setIndex + 1) % count : 0;
}

LevelsSet* LevelsManager::NextSet() const {
    return settings != nullptr ? settings->Set(NextSetIndex()) : nullptr;
}

int LevelsManager::LevelsLoopCalculated() const {
    // Full passes already made through the catalogue: with 40 levels, counters 1 to 40 give 0 and
    // 41 gives 1.
    return _totalLevels > 0 ? (_level - 1) / _totalLevels : 0;
}

bool LevelsManager::IsRandomLevel() const {
    return settings != nullptr && settings->LevelsEndSelection != LevelsEndSelection::Loop;
}

bool LevelsManager::TryGetCurrentLevelLabels(LevelLabels& outLabels) const {
    const LevelInfo* info = Info();
    if (info == nullptr) {
        return false;
    }
    outLabels = info->Labels();
    return true;
}

void LevelsManager::StoreLevel() {
    if (_saver != nullptr) {
        _saver->SaveProperty(LevelKey, _level);
    }
}

bool LevelsManager::HasPlayableCatalogue() const {
    // The first set must have levels of its own, as LoadRandomLocation falls back to it. A
    // positive total also keeps LoadLevel's remainders from dividing by zero.
    return settings != nullptr && settings->SetCount() > 0 && settings->LevelCount(0) > 0 && _totalLevels > 0;
}

bool LevelsManager::SetIsPlayable(int setIndex) const {
    return settings != nullptr && settings->LevelCount(setIndex) > 0;
}

void LevelsManager::LoadLevel() {
    if (!HasPlayableCatalogue()) {
        return;
    }
    if (_level <= _totalLevels) {
        LoadLevelByNumber(_level);
        return;
    }
    switch (settings->LevelsEndSelection) {
        case LevelsEndSelection::Loop:
            // Shifted to 0-based for the remainder and back again: with 40 levels, 41 gives 1 and
            // 80 gives 40, where a plain remainder would give 0.
            LoadLevelByNumber((_level - 1) % _totalLevels + 1);
            break;
        case LevelsEndSelection::RandomLevel:
            // The seed comes from the counter alone: with 40 levels, 41 and 81 both pass seed 1.
            LoadLevelByNumber(SeededDraw(_level % _totalLevels, _totalLevels) + 1);
            break;
        case LevelsEndSelection::RandomNotRepeatLevel:
            LoadRandomNotRepeatLevel();
            break;
        case LevelsEndSelection::RandomLocation:
            LoadRandomLocation();
            break;
    }
}

void LevelsManager::LoadLevelByNumber(int number) {
    // Outside the catalogue the previous position stays, as it does past the last set.
    if (number < 1 || number > _totalLevels) {
        return;
    }
    int remaining = number;
    for (int set = 0; set < settings->SetCount(); ++set) {
        const int count = settings->LevelCount(set);
        if (remaining <= count) {
            _setIndex = set;
            _levelIndex = remaining - 1;
            break;
        }
        remaining -= count;
    }
    SelectSetLevel(_setIndex, _levelIndex);
}

void LevelsManager::SelectSetLevel(int setIndex, int levelIndex) {
    _setIndex = setIndex;
    _levelIndex = levelIndex;
    // The catalogue number is worked out again from the position, because a random location
    // arrives here without one. Index 1 in a set with 10 levels before it is number 12.
    _levelNumber = levelIndex + 1 + settings->LevelsBefore(setIndex);
    const LevelsSet* set = settings->Set(setIndex);
    _info = set != nullptr ? set->Level(levelIndex) : nullptr;
}

void LevelsManager::LoadRandomNotRepeatLevel() {
    if (!_availableLevelsList || _availableLevelsList->Count() == 0) {
        ResetAvailableLevels();
    }
    IndicesList& available = *_availableLevelsList;
    const int position = SeededDraw(_level, available.Count());
    // The list holds 0-based positions and LoadLevelByNumber takes 1-based numbers. The entry has
    // to be read before RemoveAt, which shifts the ones after it.
    LoadLevelByNumber(available[position] + 1);
    available.RemoveAt(position);
    // Refilled as soon as the last entry is used, so the saved list is a full one and not an empty
    // one. ResetAvailableLevels does its own saving.
    if (available.Count() == 0) {
        ResetAvailableLevels();
    } else if (_saver != nullptr) {
        _saver->Save(LevelsLoopKey, available);
    }
}

void LevelsManager::ResetAvailableLevels() {
    _availableLevelsList = IndicesList(ArrayExtension::CreateIntArrayFromRange(0, _totalLevels));
    if (_saver != nullptr) {
        _saver->Save(LevelsLoopKey, *_availableLevelsList);
    }
}

void LevelsManager::CreateRandomSetData() {
    const int setCount = settings != nullptr ? settings->SetCount() : 0;
    _randomSetData = RandomSetsData(settings != nullptr ? settings->skipSets : 0, setCount);
    StoreRandomSetData();
}

void LevelsManager::StoreRandomSetData() {
    if (_saver != nullptr && _randomSetData) {
        _saver->Save(RandomSetDataKey, *_randomSetData);
    }
}

// Plays a drawn set from its first level to its last, then draws another from the sets left in
// this cycle. Until the set is finished, a call changes nothing and selects the stored position
// again.
void LevelsManager::LoadRandomLocation() {
    const auto setFinished = [this](const RandomSetsData& data) {
        return data.CurrentLevelIndex >= settings->LevelCount(data.CurrentSetIndex);
    };
    // A new cycle needs both no sets left to draw and the last drawn set finished. The index is
    // tested before setFinished, because -1 names no set.
    if (!_randomSetData || (_randomSetData->AvailableSets.Count() == 0 &&
                            _randomSetData->CurrentSetIndex >= 0 && setFinished(*_randomSetData))) {
        CreateRandomSetData();
    }
    RandomSetsData* data = &*_randomSetData;
    if (data->CurrentSetIndex == -1 || setFinished(*data)) {
        // Stored data can name sets the catalogue no longer has; such draws are skipped. Every set gets
        // one chance per cycle, so this ends: a fresh cycle always holds a drawable set or degenerates
        // to set 0, which a playable catalogue has.
        const int attempts = settings->SetCount() + 2;
        bool drawn = false;
        for (int attempt = 0; attempt < attempts && !drawn; ++attempt) {
            if (data->AvailableSets.Count() == 0) {
                CreateRandomSetData();
                data = &*_randomSetData;
            }
            const int position = data->AvailableSets.RandomIndex(GetWorld().GetRandom());
            data->CurrentSetIndex = data->AvailableSets[position];
            data->AvailableSets.RemoveAt(position);
            data->CurrentLevelIndex = 0;
            // A set without levels is already off the list at this point, so the next attempt
            // cannot pick that same entry again.
            drawn = SetIsPlayable(data->CurrentSetIndex);
        }
        if (!drawn) {
            // The level index is already 0 from the last attempt, so this selects the first level
            // of the first set, which HasPlayableCatalogue has checked.
            data->CurrentSetIndex = 0;
        }
        StoreRandomSetData();
    }
    SelectSetLevel(data->CurrentSetIndex, data->CurrentLevelIndex);
}

void LevelsManager::NextRandomLevelLocation() {
    if (_level <= _totalLevels || !_randomSetData) {
        return;
    }
    // May step one past the end: in a set of 10 levels, index 9 becomes 10, which
    // LoadRandomLocation takes as the sign to draw the next set.
    _randomSetData->CurrentLevelIndex += 1;
    StoreRandomSetData();
}

}  // namespace game
