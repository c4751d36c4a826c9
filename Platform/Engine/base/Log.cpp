/*
 * Formats a line and hands it to the current sink, or to stderr when there is none. LogCapture
 * makes itself the sink for its lifetime and stores lines under its own mutex, so they can be read
 * while other threads log.
 */
#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex g_sinkMutex;
LogSink g_sink;
}

void setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    g_sink = std::move(sink);
}

void logLine(const std::string& line) {
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    if (g_sink) {
        // Called with the sink lock held, so a sink must not log or change the sink.
        g_sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // This first pass only measures. It uses up its argument list, so the second pass needs the
    // untouched one.
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (needed > 0) {
        // One extra byte for the terminator, trimmed off again below.
        line.resize(static_cast<std::size_t>(needed) + 1);
        std::vsnprintf(&line[0], line.size(), format, args);
        line.resize(static_cast<std::size_t>(needed));
    }
    va_end(args);
    logLine(line);
}

// The sink holds the capture itself and changes under the sink's lock, so a thread logging at
// that moment reaches the older capture whole or not at all.
LogCapture::LogCapture() {
    setLogSink([this](const std::string& line) { add(line); });
}

LogCapture::~LogCapture() {
    // Waits for a line being delivered, so no thread is inside add() when the members go.
    setLogSink(nullptr);
}

void LogCapture::add(const std::string& line) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(line);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
}

bool LogCapture::contains(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::string& line : m_lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace engine
