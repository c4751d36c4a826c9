#pragma once
// The monkey: a seed's moves played over the logged-in game as a player and a server make them
// (dialogs opened from the registry, controls pressed and tapped, drags, the back key, building
// slots and tiles tapped, requests answered mostly soundly, pushes, time, scene changes, the
// connection dropped and restored). Every step is printed ("monkey seed S step N: <move>") and
// checked as the sweep checks a form: every node placed and scaled finitely, texts and nodes
// bounded, its processor time bounded. The steps are played three times from the inner city;
// after each pass everything is closed, an empty sub-scene entered and time let pass. What the
// first two passes made once and keep (caches, services) stays; the third may leave no more
// objects alive that neither the scene nor a cache holds than the second did, nor more
// listeners, subscriptions or timers.

#include <memory>
#include <string>
#include <vector>

#include <json/json.h>

#include "Core/Dialog/DialogRegistry.h"
#include "Dialogs/DialogSweep.h"
#include "Dialogs/HostileReplies.h"
#include "Dialogs/MonkeyMoves.h"
#include "Dialogs/SweepPlay.h"
#include "common/LeaveCounters.h"

class BaseDialog;

namespace engine {
class Node;
}

namespace varnhelm::test {

// The forms the monkey's answers and pushes take when hostile: the sweep's, but the long lists,
// whose cost belongs to the sweep.
const std::vector<HostileVariant>& monkeyForms();

class MonkeyFixture : public DialogSweepFixture {
protected:
    struct Pick {
        DialogRegistry::Entry entry;
        DialogRow row;
    };

    void SetUp() override;
    void TearDown() override;

    // Plays the listed steps of the seed's moves and then the seed's end; the faults, each naming
    // its step. The steps stop at the first step with a fault.
    std::vector<std::string> play(const StepList& list);

    // What the monkey opens: every dialog with a row, unless a test narrows it.
    std::vector<Pick> dialogs;
    // Touches and taps only while a dialog is open: the scene's own controls and grounds stay
    // untouched, so that only the opened dialogs are played.
    bool touchesDialogsOnly = false;

private:
    struct Held {
        std::size_t objects = 0;
        std::size_t actions = 0;
        LeaveCounts counts;
    };

    // One pass over the steps from the inner city; false when a step faulted or ended the game.
    bool playSteps(const StepList& list, const std::vector<Move>& moves, const char* pass);
    void playMove(const Move& move);
    static bool isTouch(MoveKind kind);
    // The top dialog, or the running scene when none is open: re-found at every step.
    engine::Node* target();
    void enterScene(int citySceneType);
    void feedWorld();
    void tapSlot(int index);
    void tapTile(int index);
    void feed(Json::Value reply, const CatalogueReply& which);
    void fault(const std::string& text) { m_faults.push_back(text); }
    // Closes everything, enters an empty sub-scene, answers and lets time pass, then counts.
    Held settle();
    std::vector<std::string> leftBehind(const Held& before, const Held& after);
    const HostileVariant& form(int index) const;

    std::unique_ptr<RequestAnswers> m_answers;
    std::vector<std::string> m_faults;
    bool m_fingerDown = false;
    bool m_dropped = false;
    int m_salt = 0;
};

} // namespace varnhelm::test
