/*
 * Stamps events with the current time, stores them in the queue, and moves them to the exporter in
 * batches when Flush is called. Flush repeats read, filter, export and commit; each commit raises
 * the queue's mark, so the next read starts after it.
 */
#include "engine/sdk/AnalyticsSink.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AnalyticsSink::AnalyticsSink(World& world)
    : AnalyticsSink(world.GetLog(), AnalyticsQueue::OpenInMemory(&world.GetLog()), nullptr) {}

// SetExporter uses both the log and the queue, so it runs in the body, once they are initialized.
AnalyticsSink::AnalyticsSink(Log& log, std::unique_ptr<AnalyticsQueue> queue,
                             std::unique_ptr<AnalyticsExporter> exporter)
    : log_(log), queue_(std::move(queue)) {
    SetExporter(std::move(exporter));
}

void AnalyticsSink::SetExporter(std::unique_ptr<AnalyticsExporter> exporter) {
    exporter_ = std::move(exporter);
    if (exporter_ == nullptr) {
        return;
    }
    std::int64_t last = 0;
    std::string problem;
    if (!exporter_->LastDeliveredId(last, problem)) {
        log_.Error("analytics: cannot read what {} holds ({}); events may be numbered below it",
                   exporter_->Describe(), problem);
        return;
    }
    // If the destination holds ids up to 500 and the queue is new, its next event becomes 501.
    queue_->KeepIdsAbove(last);
}

AnalyticsSink::~AnalyticsSink() = default;

bool AnalyticsSink::ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
    // Wall-clock time can jump backwards, so the order of events rests on their ids and not on
    // this value.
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
        std::vector<QueuedEvent> readable;
        readable.reserve(batch.size());
        std::string problem;
        for (const QueuedEvent& event : batch) {
            if (Decodable(event, problem)) {
                readable.push_back(event);
            } else {
                log_.Error("analytics: queued event {} cannot be read ({}); dropping it", event.id, problem);
            }
        }
        std::int64_t delivered = 0;
        // Export is not called when no row of the batch was readable. On failure nothing is
        // committed, so unreadable rows stay too and are logged again at the next flush.
        if (!readable.empty() && !exporter_->Export(readable, delivered, problem)) {
            log_.Error("analytics: cannot export {} event(s) to {} ({}); they stay queued", readable.size(),
                       exporter_->Describe(), problem);
            return false;
        }
        // Unreadable rows after the last delivered one go with it; nothing else counts as delivered.
        if (readable.empty() || delivered == readable.back().id) {
            // Take rows 10, 11 and 12 with 12 unreadable: a delivery through 11 is raised to 12,
            // so the bad row is dropped as well. A delivery through 10 stays at 10, and 11 and 12
            // remain queued.
            delivered = batch.back().id;
        }
        // Going on after a failed commit would read and export the same batch again without end.
        if (!queue_->Commit(delivered)) {
            // Delivered but still queued: the exporter skips them next time.
            return false;
        }
        if (delivered < batch.back().id) {
            // A partial delivery: the rest waits for the next flush rather than spinning here.
            return false;
        }
    }
}

}  // namespace engine
