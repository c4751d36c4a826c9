#pragma once
// The view calls made from below the view: the handlers' scene change and dialog clean-up, and
// the requesting overlay of the message dispatch. The view installs the real functions at
// start (installCoreHooks); until then each does nothing.

#include "Base/Hook.h"

namespace ViewHooks {

// The city scene, after a new role was created.
extern Hook<void()> gotoInCityScene;
// Whether a dialog of the type is open now.
extern Hook<bool(int dialogType)> isDialogShown;
extern Hook<void()> removeAllDialogs;
// The overlay that shows while a request waits for its reply.
extern Hook<void()> showRequesting;
extern Hook<void()> hideRequesting;

} // namespace ViewHooks
