/*
 * Keeps a running tally of attempts, goals and time as one stored record. Each update saves the
 * record whole, and nothing is cached between calls.
 */
#include "game/services/AnalyticsManagerOld.h"

#include <cmath>
#include <limits>

#include "game/common/DataSaver.h"

namespace game {
namespace {

// Counters stop at the int limits instead of wrapping.
int SaturatingAdd(int a, int b) {
    // Summed in a wider type so that overflow can be seen: 2147483647 + 1 gives 2147483648, which
    // comes back as 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (sum < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(sum);
}

}  // namespace

AttemptsInfo AnalyticsManagerOld::GetAttemptsInfo(const DataSaver& saver) {
    return saver.Get<AttemptsInfo>(AttemptsKey).value_or(AttemptsInfo{});
}

void AnalyticsManagerOld::SetAttemptsInfo(DataSaver& saver, const AttemptsInfo& info) {
    saver.Save(AttemptsKey, info);
}

void AnalyticsManagerOld::OnLose(DataSaver& saver, int goals) {
    AttemptsInfo info = GetAttemptsInfo(saver);
    info.Attempts = SaturatingAdd(info.Attempts, 1);
    info.Goals = SaturatingAdd(info.Goals, goals);
    SetAttemptsInfo(saver, info);
}

// Overwrites the whole record, so CompleteTime is zeroed along with the counters; the level and
// goal arguments are not used.
void AnalyticsManagerOld::LevelComplete(DataSaver& saver, int, int) {
    SetAttemptsInfo(saver, AttemptsInfo{});
}

void AnalyticsManagerOld::SaveCompleteTime(DataSaver& saver, float seconds) {
    if (!std::isfinite(seconds)) {
        return;  // would spoil the record for good
    }
    AttemptsInfo info = GetAttemptsInfo(saver);
    info.CompleteTime += seconds;
    // Two finite floats can still add up to infinity.
    if (!std::isfinite(info.CompleteTime)) {
        info.CompleteTime = std::numeric_limits<float>::max();
    }
    SetAttemptsInfo(saver, info);
}

}  // namespace game
