#pragma once
// What the framework asks of the tutorial and the rating prompts, which stand above it: the
// guide installs these when it is made, the rating prompt when one goes on stage. Until then no
// tutorial runs and no prompt is shown.

#include "Base/Hook.h"

class BaseSubScene;

namespace GuideHooks {

// True while the tutorial runs (toasts wait, the back key does nothing).
extern Hook<bool()> guideRunning;
// True while a rating prompt is on stage.
extern Hook<bool()> ratingPromptShown;
// A sub-scene left the stage: the tutorial must not point at it any more.
extern Hook<void(BaseSubScene*)> subSceneLeft;

} // namespace GuideHooks
