#pragma once

#include <spdlog/spdlog.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The game's log: info, warning and error lines to standard error and, once a data directory is known, to
// player.log in it. Safe to call from any thread. Standard output stays free for the run summary.
class Log {
public:
    // Adds the file sink. Console output is on from the start; call again to move the file.
    static void OpenFile(const std::filesystem::path& dataDirectory);
    static void SetConsoleEnabled(bool enabled);

    template <class... Args>
    static void Info(spdlog::format_string_t<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(spdlog::format_string_t<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(spdlog::format_string_t<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogLevel level, const std::string& message);
};

// Records every line logged while it lives; tests read it to check fixed log lines.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    int Count(LogLevel level, const std::string& text) const;
    bool Contains(LogLevel level, const std::string& text) const { return Count(level, text) > 0; }
    bool ContainsSubstring(LogLevel level, const std::string& part) const;
    void Clear();

private:
    friend class Log;
    void Record(LogLevel level, const std::string& text);

    mutable std::mutex mutex;
    std::vector<Line> lines;
};

}  // namespace engine
