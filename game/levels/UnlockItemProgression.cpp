#include "game/levels/UnlockItemProgression.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/common/DataSaver.h"

namespace game {

void UnlockItemProgression::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, defaultUnlockedCount, {0, 1e6});
    LONGSHOT_FIELD(fields, stepsToUnlock, {1, 1e6});
}

void UnlockItemProgression::Inject(engine::Container& container) {
    _saver = container.Resolve<DataSaver>();
}

void UnlockItemProgression::OnCreate() {
    UnlockItemProgressionData fresh;
    fresh.ItemsUnlocked = defaultUnlockedCount;
    // Not stored until the first win changes it.
    _progressionData = _saver != nullptr ? _saver->GetEncrypted(fresh) : fresh;
    if (_progressionData.Step < 0 || _progressionData.ItemsUnlocked < 0) {
        GetWorld().GetLog().Error("stored unlock progress ({} items, step {}) is negative; starting afresh",
                                  _progressionData.ItemsUnlocked, _progressionData.Step);
        _progressionData = fresh;
    }
    if (stepsToUnlock.empty()) {
        GetWorld().GetLog().Error("UnlockItemProgression: no stepsToUnlock; every win unlocks an item");
    }
}

int UnlockItemProgression::CurrentStepsToUnlock() const {
    if (stepsToUnlock.empty()) {
        return 1;
    }
    // A stored count below a since-raised default must not index before the first entry.
    const int unlockedByPlay = std::max(0, _progressionData.ItemsUnlocked - defaultUnlockedCount);
    const int last = static_cast<int>(stepsToUnlock.size()) - 1;
    return std::max(1, stepsToUnlock[static_cast<std::size_t>(std::min(unlockedByPlay, last))]);
}

int UnlockItemProgression::ProgressionPercent() const {
    return static_cast<int>(static_cast<float>(_progressionData.Step) /
                            static_cast<float>(CurrentStepsToUnlock()) * 100.0f);
}

void UnlockItemProgression::RefreshPercent() {
    const float ratio =
        static_cast<float>(_progressionData.Step) / static_cast<float>(CurrentStepsToUnlock());
    _progressionPercentNormalized = std::clamp(ratio, 0.0f, 1.0f);
}

bool UnlockItemProgression::UpdateProgression() {
    // Saturating: stored counters at the int limit must not wrap to negative.
    constexpr int Most = std::numeric_limits<int>::max();
    _progressionData.Step = _progressionData.Step < Most ? _progressionData.Step + 1 : Most;
    RefreshPercent();
    // At or past the goal: a stored step beyond a since-shortened goal still unlocks instead of never.
    if (_progressionData.Step >= CurrentStepsToUnlock()) {
        _progressionData.ItemsUnlocked += _progressionData.ItemsUnlocked < Most ? 1 : 0;
        _progressionData.Step = 0;
    }
    if (_saver != nullptr) {
        _saver->SaveEncrypted(_progressionData);
    }
    return _progressionData.Step == 0;
}

}  // namespace game
