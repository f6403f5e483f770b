#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsExporter.h"

namespace engine {

// The analytics file inside the data directory when no other is chosen.
inline constexpr const char* AnalyticsExportFileName = "analytics.jsonl";

// Appends one JSON object per event to a file:
//   {"id":12,"event":"level_start","time":1718000000.25,"parameters":{"level_number":3,...}}
// The file itself records what was delivered: before appending, the last complete line's id is read
// back and events up to it are skipped; a torn last line (a crash mid-write) is cut off first. Each
// append is synced before Export returns.
class JsonLinesExporter : public AnalyticsExporter {
public:
    explicit JsonLinesExporter(std::filesystem::path file) : file_(std::move(file)) {}

    bool Export(const std::vector<QueuedEvent>& events, std::int64_t& outDeliveredThrough,
                std::string& outProblem) override;
    bool LastDeliveredId(std::int64_t& outId, std::string& outProblem) override;
    std::string Describe() const override { return file_.string(); }

    const std::filesystem::path& File() const { return file_; }

    // The line written for an event.
    static std::string LineOf(const QueuedEvent& event);
    // The id on a complete line, or nothing when the line is not one of ours.
    static std::optional<std::int64_t> IdOfLine(const std::string& line);

private:
    std::filesystem::path file_;
};

}  // namespace engine
