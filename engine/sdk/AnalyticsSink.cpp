/*
 * Stamps reported events with the current time, stores them in the queue, and moves them in
 * batches to the exporter on request. Reporting never touches the exporter, so it works without
 * one. Flush repeats read, export and commit, and it is the commit that makes the next read start
 * at later events. The queue pointer must not be null, since it is used unchecked.
 */
#include "engine/sdk/AnalyticsSink.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AnalyticsSink::AnalyticsSink(World& world)
    : AnalyticsSink(world.GetLog(), AnalyticsQueue::OpenInMemory(&world.GetLog()), nullptr) {}

AnalyticsSink::AnalyticsSink(Log& log, std::unique_ptr<AnalyticsQueue> queue,
                             std::unique_ptr<AnalyticsExporter> exporter)
    : log_(log), queue_(std::move(queue)), exporter_(std::move(exporter)) {}

AnalyticsSink::~AnalyticsSink() = default;

bool AnalyticsSink::ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
    const double now =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return queue_->Push(name, parameters, now);
}

bool AnalyticsSink::Flush() {
    if (exporter_ == nullptr) {
        return queue_->Count() == 0;
    }
    for (;;) {
        const std::vector<QueuedEvent> batch = queue_->Pending(BatchSize);
        if (batch.empty()) {
            return true;
        }
        // The exporter sets this to the last id it holds, which may lie before the end of the
        // batch.
        std::int64_t delivered = 0;
        std::string problem;
        if (!exporter_->Export(batch, delivered, problem)) {
            log_.Error("analytics: cannot export {} event(s) to {} ({}); they stay queued", batch.size(),
                       exporter_->Describe(), problem);
            return false;
        }
        if (!queue_->Commit(delivered)) {
            // Delivered but still queued: the exporter skips them next time.
            return false;
        }
        // Full batches continue the loop: 600 events go out as 256, 256 and 88, and a fourth,
        // empty read ends it with true.
        if (delivered < batch.back().id) {
            // A partial delivery: the rest waits for the next flush rather than spinning here.
            return false;
        }
    }
}

}  // namespace engine
