#pragma once

#include <spdlog/logger.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Trace, Debug, Info, Warning, Error, Off };

struct LogRecord {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// A world's log: spdlog underneath, with an optional in-memory capture so tests can read what was said.
class Log {
public:
    explicit Log(std::string name = "longshot");
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    void Write(LogLevel level, std::string_view text);

    // Messages below the level are dropped (release builds pass errors only).
    void SetLevel(LogLevel level);
    LogLevel Level() const { return level_; }
    bool Passes(LogLevel level) const { return level >= level_; }

    // Keeps every message that passes the filter (also while the console is silenced).
    void SetCapture(bool capture);
    const std::vector<LogRecord>& Captured() const { return captured_; }
    void ClearCaptured() { captured_.clear(); }
    bool HasCaptured(std::string_view fragment) const;

    // Silences the console while still capturing (tests that expect errors).
    void SetConsole(bool enabled) { console_ = enabled; }

private:
    std::shared_ptr<spdlog::logger> logger_;
    LogLevel level_ = LogLevel::Info;
    bool capture_ = false;
    bool console_ = true;
    std::vector<LogRecord> captured_;
};

}  // namespace engine
