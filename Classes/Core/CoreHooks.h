#pragma once
// The view's side of the hooks that handlers and the message dispatch call: the scene change,
// the dialog clean-up and the requesting overlay, all through the view controller. The app
// installs them at launch; game test fixtures install the same.

void installCoreHooks();
