/*
 * Filters each message by level, then passes it to an in-memory record, the console or both. The
 * two outputs have separate switches, so silencing one leaves the other working. The level kept
 * here decides alone what gets through, and the spdlog logger beneath accepts everything.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Trace:
            return spdlog::level::trace;
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Off:
            return spdlog::level::off;
    }
    return spdlog::level::info;
}

}  // namespace

Log::Log(std::string name)
    : logger_(std::make_shared<spdlog::logger>(std::move(name),
                                               std::make_shared<spdlog::sinks::stderr_color_sink_mt>())) {
    logger_->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    // spdlog loggers start at info, which would swallow debug messages that level_ lets through.
    logger_->set_level(spdlog::level::trace);
}

Log::~Log() = default;

void Log::Write(LogLevel level, std::string_view text) {
    // Off is the highest value and so passes any threshold; it is a setting, not a level for
    // messages.
    if (!Passes(level) || level == LogLevel::Off) {
        return;
    }
    if (capture_) {
        captured_.push_back(LogRecord{level, std::string(text)});
    }
    if (console_) {
        // The text goes in as an argument, so braces in it are not parsed as format fields.
        logger_->log(ToSpd(level), "{}", text);
    }
}

void Log::SetLevel(LogLevel level) {
    level_ = level;
}

void Log::SetCapture(bool capture) {
    capture_ = capture;
}

bool Log::HasCaptured(std::string_view fragment) const {
    for (const auto& record : captured_) {
        if (record.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
