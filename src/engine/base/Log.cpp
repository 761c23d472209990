/*
 * Sends each log line to one spdlog logger and then to every live LogCapture. The state is a
 * single LogState built on first use. Its logger writes to a distributing sink, and the console
 * and the file are switched by adding or removing sinks there, so the logger itself is never
 * replaced. The state's mutex guards the sink pointers and the list of captures, while each
 * capture guards its own lines with a second mutex, taken after the first when a line is recorded.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks;
    std::shared_ptr<spdlog::sinks::sink> console;
    std::shared_ptr<spdlog::sinks::sink> file;
    std::vector<LogCapture*> captures;
};

LogState& State() {
    // A static local is initialised once even when several threads log first, so this needs no
    // lock.
    static LogState* state = [] {
        auto* s = new LogState();  // lives for the process: logging may happen during static destruction
        s->sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
        s->console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        s->sinks->add_sink(s->console);
        s->logger = std::make_shared<spdlog::logger>("sinkhole", s->sinks);
        s->logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        s->logger->set_level(spdlog::level::info);
        // Warnings and errors are flushed at once; info lines may wait in the file's buffer until
        // then.
        s->logger->flush_on(spdlog::level::warn);
        return s;
    }();
    return *state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::OpenFile(const std::filesystem::path& dataDirectory) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The old sink goes first, so a second call moves the output instead of writing to both files.
    if (state.file) state.sinks->remove_sink(state.file);
    state.file.reset();
    try {
        // The true argument empties an existing player.log when it is opened.
        state.file = std::make_shared<spdlog::sinks::basic_file_sink_mt>((dataDirectory / "player.log").string(),
                                                                         true);
        state.sinks->add_sink(state.file);
    } catch (const spdlog::spdlog_ex& error) {
        // This goes straight to the logger, because Write would lock state.mutex, which this
        // thread already holds.
        state.logger->error("cannot open player.log in {}: {}", dataDirectory.string(), error.what());
    }
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Removing first keeps an enabled console from being added twice, which would print each line
    // twice.
    state.sinks->remove_sink(state.console);
    if (enabled) state.sinks->add_sink(state.console);
}

void Log::Write(LogLevel level, const std::string& message) {
    LogState& state = State();
    // The sinks do their own locking, so this runs outside the mutex, which is needed only for the
    // captures below.
    state.logger->log(ToSpdlog(level), message);
    std::lock_guard lock(state.mutex);
    for (LogCapture* capture : state.captures) capture->Record(level, message);
}

LogCapture::LogCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
}

// Taking the state's mutex waits for a Write that is using the list, so no line is recorded into a
// destroyed capture.
LogCapture::~LogCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, this);
}

void LogCapture::Record(LogLevel level, const std::string& text) {
    std::lock_guard lock(mutex);
    lines.push_back({level, text});
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex);
    return lines;
}

int LogCapture::Count(LogLevel level, const std::string& text) const {
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& line) {
        return line.level == level && line.text == text;
    }));
}

bool LogCapture::ContainsSubstring(LogLevel level, const std::string& part) const {
    std::lock_guard lock(mutex);
    return std::any_of(lines.begin(), lines.end(), [&](const Line& line) {
        return line.level == level && line.text.find(part) != std::string::npos;
    });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
}

}  // namespace engine
