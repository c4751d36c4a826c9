/*
 * Turns a seed into a repeatable list of moves, and finds out which of its steps make the game
 * fail. drawMoves gives step N its place in the seed's sequence, so a step list, written and read
 * as text by formatStepList and parseStepList, is enough to name a run. childReports hands each
 * list to a child process through the environment, waits for the children and boils each one's
 * output down to a single fault line, empty for a pass. shrinkSteps knows nothing of processes: it
 * only calls the test it is given, which may be failsInAChild.
 */
#include "Dialogs/MonkeyMoves.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. Handing it to posix_spawn gives the child this
// process's other settings too.
extern char** environ;

namespace varnhelm::test {
namespace {

struct KindRow {
    MoveKind kind;
    const char* name;
    // How often a player's day holds it, against the others.
    int weight;
};

// Presses and answers most, as a player and a server make them; scene changes, the back key and
// time often enough to meet slides, delayed clicks and replies of another screen.
constexpr KindRow kKinds[] = {
    {MoveKind::Open, "open dialog", 9},     {MoveKind::Press, "press control", 18},
    {MoveKind::TapControl, "tap control", 10}, {MoveKind::Drag, "drag from control", 4},
    {MoveKind::Confirm, "confirm", 4},      {MoveKind::Cancel, "cancel", 3},
    {MoveKind::Back, "back key", 5},        {MoveKind::TapPoint, "tap point", 3},
    {MoveKind::FingerDown, "finger down on control", 2}, {MoveKind::FingerMove, "finger move to point", 2},
    {MoveKind::FingerUp, "finger up at point", 2}, {MoveKind::TapSlot, "tap building slot", 6},
    {MoveKind::TapTile, "tap tile", 4},     {MoveKind::Answer, "answer pending requests", 12},
    {MoveKind::Push, "push reply", 4},      {MoveKind::Frames, "frames", 6},
    {MoveKind::Seconds, "seconds", 3},      {MoveKind::Hour, "an hour", 1},
    {MoveKind::Day, "a day", 1},            {MoveKind::Scene, "scene", 4},
    {MoveKind::Drop, "connection dropped", 1}, {MoveKind::Restore, "connection restored", 1},
};

// A kind without a row is described as the table's first one, so every new MoveKind needs a row of
// its own.
const KindRow& rowOf(MoveKind kind) {
    for (const KindRow& row : kKinds)
        if (row.kind == kind) return row;
    return kKinds[0];
}

// One in five answers and pushes comes in a hostile form.
int drawForm(std::mt19937& engine, int forms) {
    // The check of forms comes first because a range of 0 to -1 is not allowed. With 30 forms, a
    // first draw of 0 picks a form from 0 to 29; 1 to 4 give -1, the sound form.
    if (forms <= 0 || std::uniform_int_distribution<int>(0, 4)(engine) != 0) return -1;
    return std::uniform_int_distribution<int>(0, forms - 1)(engine);
}

// A file that cannot be opened reads as "", which reportOf then takes for a failure, as the pass
// mark is absent.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "in <function> <file:line>" of the first frame after `from` whose file is the game's or the
// engine's, or "".
std::string firstOwnFrame(const std::string& output, std::size_t from) {
    // Frames are recognised by their line start, a newline, four spaces and "#".
    for (std::size_t at = output.find("\n    #", from); at != std::string::npos; at = output.find("\n    #", at + 1)) {
        const std::size_t end = output.find('\n', at + 1);
        const std::string frame = output.substr(at + 1, end - at - 1);
        if (frame.find("Classes/") == std::string::npos && frame.find("Platform/") == std::string::npos) {
            // The next line is no frame, so this stack is over. Going on would take a frame from a
            // later stack, such as the freeing one, for this one.
            if (end == std::string::npos || output.compare(end, 6, "\n    #") != 0) return "";
            continue;
        }
        const std::size_t in = frame.find(" in ");
        return in == std::string::npos ? frame : frame.substr(in + 1);
    }
    return "";
}

// The last step the child printed, the kind of a sanitizer's fault and the frames of the game or
// engine where it was read and where it was freed.
std::string sanitizerLine(const std::string& output, std::size_t at) {
    std::string line = output.substr(at, output.find('\n', at) - at);
    // "ERROR: AddressSanitizer: heap-use-after-free on address 0x..." becomes "ERROR:
    // AddressSanitizer: heap-use-after-free".
    const std::size_t on = line.find(" on address");
    if (on != std::string::npos) line = line.substr(0, on);
    const std::string where = firstOwnFrame(output, at);
    if (!where.empty()) line += " " + where;
    const std::size_t freed = output.find("freed by thread", at);
    if (freed != std::string::npos) line += ", freed " + firstOwnFrame(output, freed);
    // Searching backwards from the fault finds the step that was being played when it struck,
    // since each step is printed as a line of its own.
    const std::size_t step = output.rfind("monkey seed ", at);
    if (step != std::string::npos) line = output.substr(step, output.find('\n', step) - step) + ": " + line;
    return line;
}

// The first line naming the fault: the monkey's own, a sanitizer's, or GoogleTest's failure.
std::string faultLine(const std::string& output) {
    // The marks are tried by rank, not by their place in the output: a memory error is reported
    // even when a monkey fault was printed before it.
    for (const char* mark : {"ERROR: AddressSanitizer", "runtime error:"}) {
        const std::size_t at = output.find(mark);
        if (at != std::string::npos) return sanitizerLine(output, at);
    }
    for (const char* mark : {"ERROR: LeakSanitizer", "monkey fault", "Failure"}) {
        const std::size_t at = output.find(mark);
        if (at == std::string::npos) continue;
        // npos on either side means that the line is the output's first or last; the substr below
        // allows for both.
        const std::size_t from = output.rfind('\n', at);
        const std::size_t to = output.find('\n', at);
        return output.substr(from == std::string::npos ? 0 : from + 1,
                             to == std::string::npos ? std::string::npos : to - (from == std::string::npos ? 0 : from + 1));
    }
    return "failed without a fault line";
}

std::string selfPath() {
    char path[4096];
    // readlink writes no terminating zero, so the string is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

// A pid of -1 means that no process was started and there is nothing to wait for.
struct Child {
    pid_t pid = -1;
    std::string log;
};

// The replay case in a child with the list in its setting, its output in a file of its own.
Child spawnReplay(const StepList& list, int index) {
    Child child;
    // The pid keeps drivers running side by side apart, the index the children of one driver.
    child.log = "/tmp/varnhelm-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(index) + ".log";
    // The shell sets the variable for this one command and redirects its output. The list holds
    // only digits, colons, commas and dashes, so the quotes around it hold.
    const std::string command = std::string(kReplaySetting) + "='" + formatStepList(list) + "' '" + selfPath() +
                                "' --gtest_filter=" + kReplayCase + " >'" + child.log + "' 2>&1";
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    // posix_spawn returns its error instead of setting errno, and may leave the pid unspecified,
    // hence the reset.
    if (::posix_spawn(&child.pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        child.pid = -1;
    return child;
}

// "" when the child passed, else its fault line.
std::string reportOf(const Child& child, int status) {
    const std::string output = readFile(child.log);
    std::remove(child.log.c_str());
    // Exit status 0 is not enough: a skipped case, or a filter that matches nothing, also exits
    // with 0 but passes 0 tests.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && output.find("[  PASSED  ] 1 test") != std::string::npos)
        return "";
    return faultLine(output);
}

} // namespace

std::string describe(const Move& move) {
    std::string text = rowOf(move.kind).name;
    switch (move.kind) {
    case MoveKind::Open:
    case MoveKind::Press:
    case MoveKind::TapControl:
    case MoveKind::FingerDown:
    case MoveKind::TapSlot:
    case MoveKind::TapTile:
    case MoveKind::Frames:
    case MoveKind::Seconds:
    case MoveKind::Scene:
        text += " " + std::to_string(move.a);
        break;
    case MoveKind::TapPoint:
    case MoveKind::FingerMove:
    case MoveKind::FingerUp:
        // One number holds a whole point of the 720 by 1280 screen: 1000 is x 280, y 1.
        text += " " + std::to_string(move.a % 720) + "," + std::to_string(move.a / 720 % 1280);
        break;
    case MoveKind::Drag:
        text += " " + std::to_string(move.a) + " to " + std::to_string(move.b % 720) + "," +
                std::to_string(move.b / 720 % 1280);
        break;
    case MoveKind::Push:
        text += " " + std::to_string(move.a);
        break;
    default:
        break;
    }
    if (move.kind == MoveKind::Answer || move.kind == MoveKind::Push)
        text += move.b < 0 ? " soundly" : " in form " + std::to_string(move.b);
    return text;
}

std::vector<Move> drawMoves(unsigned seed, int count, int forms) {
    std::mt19937 engine(seed);
    int total = 0;
    for (const KindRow& row : kKinds) total += row.weight;
    std::vector<Move> moves;
    for (int i = 0; i < count; ++i) {
        // The pick walks down the table, taking off each weight it passes: 30 less 9 for open and
        // 18 for press leaves 3, below 10, so it taps a control. Being below the total, it cannot
        // run past the last row.
        int pick = std::uniform_int_distribution<int>(0, total - 1)(engine);
        const KindRow* row = kKinds;
        while (pick >= row->weight) pick -= (row++)->weight;
        Move move;
        move.kind = row->kind;
        // Every move draws the same count of values, so a new kind changes no other step's.
        move.a = std::uniform_int_distribution<int>(0, 720 * 1280 - 1)(engine);
        // Drawn for every kind and kept only for a drag.
        const int point = std::uniform_int_distribution<int>(0, 720 * 1280 - 1)(engine);
        const int form = drawForm(engine, forms);
        if (move.kind == MoveKind::Drag) move.b = point;
        if (move.kind == MoveKind::Answer || move.kind == MoveKind::Push) move.b = form;
        moves.push_back(move);
    }
    return moves;
}

StepList allSteps(unsigned seed, int count) {
    StepList list;
    list.seed = seed;
    for (int i = 0; i < count; ++i) list.steps.push_back(i);
    return list;
}

bool parseStepList(const std::string& text, StepList& out) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    // Cleared before the parts are read, so a list refused further down leaves out partly filled;
    // use it only after true.
    out = StepList{};
    out.seed = static_cast<unsigned>(std::strtoul(text.substr(0, colon).c_str(), nullptr, 10));
    std::stringstream parts(text.substr(colon + 1));
    std::string part;
    while (std::getline(parts, part, ',')) {
        // Empty parts are passed over: "17:3,,8" reads as steps 3 and 8.
        if (part.empty()) continue;
        const std::size_t dash = part.find('-');
        const int first = std::atoi(part.substr(0, dash).c_str());
        const int last = dash == std::string::npos ? first : std::atoi(part.substr(dash + 1).c_str());
        if (first < 0 || last < first) return false;
        for (int step = first; step <= last; ++step) out.steps.push_back(step);
    }
    // A seed without steps, "17:", is refused.
    return !out.steps.empty();
}

std::string formatStepList(const StepList& list) {
    std::string text = std::to_string(list.seed) + ":";
    // Each turn writes one run: 3, 8, 9, 10 gives "3", then "8-10". Steps are kept in their given
    // order, which is also how parseStepList reads them.
    for (std::size_t i = 0; i < list.steps.size();) {
        std::size_t end = i;
        while (end + 1 < list.steps.size() && list.steps[end + 1] == list.steps[end] + 1) ++end;
        if (i) text += ",";
        text += std::to_string(list.steps[i]);
        if (end > i) text += "-" + std::to_string(list.steps[end]);
        i = end + 1;
    }
    return text;
}

// The best list is replaced only by one that fails, so the result fails as long as the given list
// does; that one is not tried here. With 64 steps failing on 7 and 30, the second half goes first,
// then neither half of 0-31 can, then of its quarters 8-15 goes.
StepList shrinkSteps(const StepList& failing, const std::function<bool(const StepList&)>& fails, int trials) {
    StepList best = failing;
    std::size_t chunks = 2;
    while (best.steps.size() > 1 && trials > 0) {
        const std::size_t size = best.steps.size();
        // Rounded up, so the chunks cover every step: 7 steps in 2 chunks are cut as 4 and 3.
        const std::size_t chunk = (size + chunks - 1) / chunks;
        bool cut = false;
        for (std::size_t from = 0; from < size && trials > 0; from += chunk) {
            StepList without = best;
            without.steps.erase(without.steps.begin() + static_cast<std::ptrdiff_t>(from),
                                without.steps.begin() + static_cast<std::ptrdiff_t>(std::min(size, from + chunk)));
            --trials;
            if (without.steps.empty() || !fails(without)) continue;
            best = without;
            // One chunk is gone, so one fewer keeps the chunk size about the same for the next
            // round.
            chunks = std::max<std::size_t>(2, chunks - 1);
            cut = true;
            break;
        }
        if (cut) continue;
        // Single steps have been tried and none could go, or the trials ran out; finer chunks do
        // not exist.
        if (chunk == 1) break;
        chunks = std::min(size, chunks * 2);
    }
    return best;
}

bool failsInAChild(const StepList& list, std::string& report) {
    // A child that could not be started has a report as well, and so counts as failed.
    report = childReports({list}, 1).front();
    return !report.empty();
}

std::vector<std::string> childReports(const std::vector<StepList>& lists, int jobs) {
    // Indexed like the lists, whatever order the children finish in.
    std::vector<std::string> reports(lists.size());
    std::vector<std::pair<Child, std::size_t>> running;
    std::size_t next = 0;
    while (next < lists.size() || !running.empty()) {
        // At least one child runs even for a jobs value of 0 or less; otherwise the loop would
        // never move on.
        while (next < lists.size() && static_cast<int>(running.size()) < std::max(1, jobs)) {
            Child child = spawnReplay(lists[next], static_cast<int>(next));
            if (child.pid < 0)
                reports[next] = "could not start a child";
            else
                running.emplace_back(child, next);
            ++next;
        }
        if (running.empty()) continue;
        int status = 0;
        // Waits for whichever child ends first, including children of this process started
        // elsewhere; their pids are not in the running list and are passed over below.
        const pid_t done = ::waitpid(-1, &status, 0);
        if (done < 0) {
            // Nothing is left to wait for, so each remaining list gets a report: an empty one
            // would read as a pass.
            for (const auto& lost : running) reports[lost.second] = "its child was lost";
            running.clear();
            continue;
        }
        auto it = std::find_if(running.begin(), running.end(), [&](const auto& r) { return r.first.pid == done; });
        if (it == running.end()) continue;
        reports[it->second] = reportOf(it->first, status);
        running.erase(it);
    }
    return reports;
}

} // namespace varnhelm::test
