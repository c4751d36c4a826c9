/*
 * Runs decideBackKey over a table of states and checks which action it picks for each. One helper
 * fills in the four dialog fields, the other raises a single flag on a copy of a state, so calls
 * can be nested to build a state with several flags.
 */
#include <gtest/gtest.h>

#include "Core/BackKeyRule.h"

namespace {

struct BackKeyCase {
    const char* what;
    BackKeyState state;
    BackKeyAction expected;
};

// Of the show states used in the table, only 1 lets the top dialog be hidden; 0 (still opening)
// and 2 (already hiding) give Nothing.
BackKeyState withDialogs(int count, bool anyBackable, int topState, bool topBackable) {
    BackKeyState s;
    s.dialogCount = count;
    s.anyDialogBackable = anyBackable;
    s.topDialogShowState = topState;
    s.topDialogBackable = topBackable;
    return s;
}

BackKeyState with(BackKeyState s, bool BackKeyState::*flag) {
    s.*flag = true;
    return s;
}

TEST(BackKey, FollowsTheRulesInOrder) {
    // On its own this state gives HideTopDialog. A row that adds one flag to it and expects
    // another action therefore proves that the flag is checked before the dialogs.
    const BackKeyState shownTop = withDialogs(1, true, 1, true);
    const BackKeyCase cases[] = {
        {"tutorial running", with(shownTop, &BackKeyState::guideRunning), BackKeyAction::Nothing},
        {"rating layer on the city", with(shownTop, &BackKeyState::scoreLayerShown), BackKeyAction::Nothing},
        {"native editing", with(shownTop, &BackKeyState::editing), BackKeyAction::Nothing},
        {"tutorial beats the quit dialog", with(with({}, &BackKeyState::quitDialogShown), &BackKeyState::guideRunning),
         BackKeyAction::Nothing},
        {"quit dialog up", with(shownTop, &BackKeyState::quitDialogShown), BackKeyAction::HideQuitDialog},
        {"no dialog", BackKeyState{}, BackKeyAction::ShowQuitDialog},
        {"only non-backable dialogs", withDialogs(2, false, 1, false), BackKeyAction::ShowQuitDialog},
        {"shown backable top", shownTop, BackKeyAction::HideTopDialog},
        {"lower backable, top not", withDialogs(2, true, 1, false), BackKeyAction::Nothing},
        {"top still opening", withDialogs(1, true, 0, true), BackKeyAction::Nothing},
        {"top already hiding", withDialogs(1, true, 2, true), BackKeyAction::Nothing},
    };
    for (const BackKeyCase& c : cases) {
        EXPECT_EQ(decideBackKey(c.state), c.expected) << c.what;
    }
}

} // namespace
