#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/levels/UnlockItemProgressionData.h"

namespace game {

class DataSaver;

// The meter that every win advances towards the next unlockable gun item.
class UnlockItemProgression : public engine::Component {
public:
    static constexpr const char* TypeName = "UnlockItemProgression";

    // ItemsUnlocked on a fresh device.
    int defaultUnlockedCount = 0;
    // Wins for the 1st, 2nd, ... item unlocked by play; the last entry repeats for every later item.
    std::vector<int> stepsToUnlock;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    int ItemsUnlocked() const { return _progressionData.ItemsUnlocked; }
    int Step() const { return _progressionData.Step; }
    int CurrentStepsToUnlock() const;
    // Truncated whole percent of the meter.
    int ProgressionPercent() const;
    // Step / CurrentStepsToUnlock at the last refresh, 0..1.
    float ProgressionPercentNormalized() const { return _progressionPercentNormalized; }

    void RefreshPercent();
    // Counts a win and stores the meter; true when this win unlocked an item.
    bool UpdateProgression();

protected:
    void OnCreate() override;

private:
    // Bound by the gameplay scene; without it the meter starts fresh and is not kept.
    DataSaver* _saver = nullptr;
    UnlockItemProgressionData _progressionData;
    float _progressionPercentNormalized = 0.0f;
};

}  // namespace game
