#pragma once
// The monkey's moves: small values drawn from an engine seeded with the seed alone, each resolved
// against the scene of its step (the k-th control of the top dialog, modulo their count), so that
// any subset of a seed's steps plays the same way again. A seed and its steps are written
// "17:0-499" or "17:3,8-12"; a failing list is cut to a shorter one that still fails, each trial
// in a child process, so that a sanitizer's halt ends only the trial.

#include <functional>
#include <string>
#include <vector>

namespace varnhelm::test {

enum class MoveKind {
    Open,       // a: the dialog among the monkey's dialogs
    Press,      // a: the control, pressed through its own touch calls
    TapControl, // a: the control, tapped through the touch dispatcher
    Drag,       // a: the control it starts on, b: the point it ends at
    Confirm,
    Cancel,
    Back,
    TapPoint,   // a: the point
    FingerDown, // a: the control, held down until FingerUp
    FingerMove, // a: the point
    FingerUp,   // a: the point
    TapSlot,    // a: the building slot of the city's ground
    TapTile,    // a: the tile of the world's ground
    Answer,     // b: the form of the answers to the pending requests
    Push,       // a: the reply of the catalogue, b: its form
    Frames,     // a: 1 to 30 frames
    Seconds,    // a: 1 to 5 seconds in tenths
    Hour,
    Day,
    Scene,      // a: inner city, outer city or world
    Drop,       // the connection closes
    Restore,    // the connection opens again and the login is answered
};

// A form index below 0 is the sound form.
struct Move {
    MoveKind kind = MoveKind::Frames;
    int a = 0;
    int b = -1;
};

// "press control 17", "answer in form 3", ...
std::string describe(const Move& move);
// The seed's first `count` moves.
std::vector<Move> drawMoves(unsigned seed, int count, int forms);

struct StepList {
    unsigned seed = 0;
    std::vector<int> steps;
};
// Steps of a seed: "first to last".
StepList allSteps(unsigned seed, int count);
bool parseStepList(const std::string& text, StepList& out);
// Runs of consecutive steps are written as ranges.
std::string formatStepList(const StepList& list);

// Cuts the steps to a shorter list for which `fails` still holds (removing one chunk at a time,
// the chunks halved when none can go), within `trials` calls.
StepList shrinkSteps(const StepList& failing, const std::function<bool(const StepList&)>& fails, int trials);

// Plays the list in a child process running this binary's replay case; true when it failed.
// `report` gets the child's first fault or sanitizer line.
bool failsInAChild(const StepList& list, std::string& report);
// The same for many lists at once, at most `jobs` children at a time; one report per list,
// empty for those that passed.
std::vector<std::string> childReports(const std::vector<StepList>& lists, int jobs);

// The replay case and the setting it reads.
constexpr const char* kReplayCase = "MonkeyReplay.PlaysTheStepsOfTheSetting";
constexpr const char* kReplaySetting = "VARNHELM_MONKEY_REPLAY";

} // namespace varnhelm::test
