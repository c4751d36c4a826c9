#pragma once
// What a view object registered elsewhere with itself as the target: response listeners,
// game-event subscriptions and warning-dialog targets. The dialog bases drop all of them when
// the dialog leaves the stage, so no dialog can forget one and be called after it is gone.

namespace ListenerCleanup {

// target is the most-derived object's address (dynamic_cast<const void*>).
void removeAllListenersOf(const void* target);

// Warning dialogs hold their opener as a target; they forget it here.
void removeWarningTargetsOf(const void* target);

} // namespace ListenerCleanup
