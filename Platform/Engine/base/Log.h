#pragma once
// The engine's one log call: a printf-style line, no levels. Tests capture the lines.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same for a ready line.
void logLine(const std::string& line);

// Where lines go: stderr by default; a test may capture them instead.
using LogSink = std::function<void(const std::string&)>;
void setLogSink(LogSink sink);

// A capture for tests: everything logged while it lives, in order.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    // A copy: other threads may log meanwhile.
    std::vector<std::string> lines() const;
    bool contains(const std::string& fragment) const;
    void clear();

private:
    void add(const std::string& line);

    mutable std::mutex m_mutex; // guards m_lines
    std::vector<std::string> m_lines;
};

} // namespace engine
