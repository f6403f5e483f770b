// Any bytes as the exported analytics file: new events are appended after it, each once, and the
// queue is emptied.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzScratch.h"
#include "engine/core/Log.h"
#include "engine/sdk/AnalyticsSink.h"
#include "engine/sdk/JsonLinesExporter.h"

// Writes the input as an existing export file, sends two events through a sink with an in-memory
// queue, and traps if the flush fails, the queue keeps anything, or the events are not found in
// order in a file ending with a newline.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Log* log = [] {
        auto* made = new engine::Log("fuzz");
        made->SetConsole(false);
        return made;
    }();
    static const std::filesystem::path folder = fuzz::ScratchFolder("analytics");
    const std::filesystem::path file = folder / engine::AnalyticsExportFileName;
    const std::string before(reinterpret_cast<const char*>(data), size);
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the exporter is made.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << before;
    (void)engine::JsonLinesExporter::IdOfLine(before);

    engine::AnalyticsSink sink(*log, engine::AnalyticsQueue::OpenInMemory(log),
                               std::make_unique<engine::JsonLinesExporter>(file));
    sink.ReportEvent("level_start", {{"level_number", 3}, {"name", std::string(before.substr(0, 8))}});
    sink.ReportEvent("level_finish", {{"result", true}});
    if (!sink.Flush() || sink.Queue().Count() != 0) {
        __builtin_trap();
    }
    // Both events are on their own lines at the end of the file.
    std::ifstream in(file, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searched from the end, because the input may contain the same text.
    const std::size_t last = after.rfind("\"event\":\"level_finish\"");
    const std::size_t first = after.rfind("\"event\":\"level_start\"");
    // back() is reached only when both were found, so the string is not empty there.
    if (last == std::string::npos || first == std::string::npos || first > last || after.back() != '\n') {
        __builtin_trap();
    }
    return 0;
}
