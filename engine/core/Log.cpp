/*
 * Sends each message to one installed sink, or to stderr when there is none. LogCapture installs
 * itself as that sink, records entries under its own mutex, can pass them on to the sink it
 * displaced, and puts that one back when destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink s;
    return s;
}
LogLevel& StderrLevel() {
    static LogLevel l = LogLevel::Info;
    return l;
}
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "INFO";
        case LogLevel::Warning: return "WARNING";
        case LogLevel::Error: return "ERROR";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        // Copied under the lock and called after it is released, so a sink may itself log or
        // change the sink without deadlocking.
        sink = CurrentSink();
        if (!sink) {
            // The level filter applies to stderr alone; a sink receives every level.
            if (level >= StderrLevel()) {
                // The view need not end in a zero byte, so its length is passed explicitly.
                std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
            }
            return;
        }
    }
    sink(level, std::string(text));
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink prev = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return prev;
}

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(SinkMutex());
    StderrLevel() = level;
}

LogCapture::LogCapture(bool forward) : forward_(forward) {
    // The sink holds a pointer to this object, so the capture must stay at its address while
    // installed.
    previous_ = Log::SetSink([this](LogLevel level, const std::string& text) {
        {
            std::lock_guard lock(mutex_);
            entries_.push_back({level, text});
        }
        // Forwarded outside the lock, so the previous sink can query this capture.
        if (forward_) {
            if (previous_) previous_(level, text);
            else std::fprintf(stderr, "[%d] %s\n", static_cast<int>(level), text.c_str());
        }
    });
}

// Nested captures must be destroyed in reverse order, since each restores the sink it found.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, which stays valid while other threads keep logging.
    return entries_;
}

bool LogCapture::Contains(std::string_view needle) const {
    std::lock_guard lock(mutex_);
    for (auto& e : entries_)
        if (e.text.find(needle) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view needle) const {
    std::lock_guard lock(mutex_);
    for (auto& e : entries_)
        if (e.level == level && e.text.find(needle) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(std::string_view needle) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (auto& e : entries_)
        if (e.text.find(needle) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
