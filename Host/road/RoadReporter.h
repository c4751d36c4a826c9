#pragma once
// The road's report: one line a step, as a player would tell what is on screen (the sub-scene,
// the top dialog's class and its visible texts, and what the step itself looks at), between an
// opening line (what the road will do, where its servers run) and a closing verdict. Every line also goes to a journal, so the host can check afterwards that no
// secret was printed.

#include <string>
#include <vector>

namespace road {

class RoadReporter {
public:
    static constexpr const char* kPrefix = "road: ";

    // "main-road: <what it will do>", the road's first line.
    void opening(const std::string& road, const std::string& what);
    // "step 3 login-a: <what>"
    void step(int number, const std::string& name, const std::string& what);
    // A line within a step (the loading bar's ticks, the count-down's seconds).
    void detail(const std::string& name, const std::string& what);
    // The step that did not come, with what was on screen instead.
    void notReached(int number, const std::string& name, double seconds, const std::string& screen);
    // A closing check that held ("  check: <what>") or did not ("FAILED: <what>").
    void check(const std::string& what);
    void failed(const std::string& what);
    void finished(const std::string& road, int steps);
    // The road's last line: PASSED when every step was reached and every check held; otherwise
    // FAILED with the step not reached (missedStep, "step 3 login-a") or the first failure.
    void verdict(const std::string& road, int steps, int reached, const std::string& missedStep);
    // The verdict of a road that could not start.
    void notStarted(const std::string& road, const std::string& why);

    // What is on screen now: sub-scene, top dialog and its texts.
    static std::string screen();
    static std::string subSceneName();
    static std::string topDialogName();

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    void print(const std::string& line);

    std::vector<std::string> m_lines;
    int m_checksHeld = 0;
    int m_failures = 0;
    std::string m_firstFailure;
};

// Texts joined for a report line: ["a", "b"] gives "\"a\" \"b\"".
std::string quoted(const std::vector<std::string>& texts);

} // namespace road
