#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/sdk/AnalyticsEvent.h"
#include "engine/sdk/AnalyticsExporter.h"
#include "engine/sdk/AnalyticsQueue.h"

namespace engine {

class Log;
class World;

// The analytics service: events go into the durable queue at once (offline first), and Flush hands the
// queued ones to the exporter, oldest first. An event is exported once: the queue drops events only after
// the exporter confirmed them, and the exporter skips what it already holds. When the exporter fails the
// events stay queued for the next flush and the failure is logged.
class AnalyticsSink {
public:
    // Events per hand-over to the exporter.
    static constexpr std::size_t BatchSize = 256;

    // A queue in memory and no exporter: events wait until one is set (tests, tools).
    explicit AnalyticsSink(World& world);
    AnalyticsSink(Log& log, std::unique_ptr<AnalyticsQueue> queue,
                  std::unique_ptr<AnalyticsExporter> exporter);
    ~AnalyticsSink();
    AnalyticsSink(const AnalyticsSink&) = delete;
    AnalyticsSink& operator=(const AnalyticsSink&) = delete;

    // False when the event could not be queued (logged).
    bool ReportEvent(std::string_view name, const AnalyticsParameters& parameters);
    // True when the queue is empty afterwards.
    bool Flush();

    // Also numbers the queue's later events above what the exporter already holds.
    void SetExporter(std::unique_ptr<AnalyticsExporter> exporter);
    AnalyticsExporter* Exporter() const { return exporter_.get(); }
    AnalyticsQueue& Queue() { return *queue_; }

private:
    Log& log_;
    std::unique_ptr<AnalyticsQueue> queue_;
    std::unique_ptr<AnalyticsExporter> exporter_;
};

}  // namespace engine
