#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsEvent.h"

namespace engine {

// Where flushed analytics events go. Export must be idempotent by event id: the sink may hand over again
// events the exporter already delivered (the process died before the queue heard back), and the
// exporter skips any whose id it already holds.
class AnalyticsExporter {
public:
    virtual ~AnalyticsExporter() = default;
    // `events` are in id order. On success every one of them is delivered durably and `outDeliveredThrough`
    // is the last id; on failure nothing of this call counts and `outProblem` says why.
    virtual bool Export(const std::vector<QueuedEvent>& events, std::int64_t& outDeliveredThrough,
                        std::string& outProblem) = 0;
    // The last id the destination already holds (0 for none), so a replaced queue can number its
    // events above it; false with `outProblem` when it cannot be read.
    virtual bool LastDeliveredId(std::int64_t& outId, std::string& outProblem) {
        (void)outProblem;
        outId = 0;
        return true;
    }
    // Names the destination in log messages.
    virtual std::string Describe() const = 0;
};

}  // namespace engine
