/*
 * Defines the hooks, giving each its qualified name as a string.
 */
#include "Core/GuideHooks.h"

namespace GuideHooks {

Hook<bool()> guideRunning("GuideHooks::guideRunning");
Hook<bool()> ratingPromptShown("GuideHooks::ratingPromptShown");
Hook<void(BaseSubScene*)> subSceneLeft("GuideHooks::subSceneLeft");

} // namespace GuideHooks
