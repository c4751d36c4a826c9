#pragma once
// Small null-safe steps the city bars take on their widgets and skeletal buttons, their
// brightness pulse, and the server clock they count against.

#include <algorithm>
#include <limits>
#include <string>

#include "Core/GameController.h"
#include "View/Widget/ChangeBrightnessAction.h"
#include "View/Widget/SpineButton.h"
#include "actions/ActionComposite.h"
#include "base/RealToInt.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Text.h"

namespace BarWidgets {

inline double now() { return GameController::getInstance()->getCurrentTimeSeconds(); }

// Whole seconds until the time, never below 0.
inline int secondsUntil(double when) { return engine::realToIntClamped(when - now(), 0, std::numeric_limits<int>::max()); }

inline void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

inline bool isShown(const engine::Node* node) { return node && node->isVisible(); }

inline void setText(engine::ui::Text* label, const std::string& text) {
    if (label) label->setText(text);
}

inline engine::SkeletonAnimation* skeletonOf(SpineButton* button) {
    return button ? dynamic_cast<engine::SkeletonAnimation*>(button->getVirtualRenderer()) : nullptr;
}

inline void resetPose(engine::SkeletonAnimation* skeleton) {
    if (!skeleton) return;
    skeleton->setToSetupPose();
    skeleton->clearTracks();
}

// A brightness that goes from one value to another and back, for ever.
inline engine::Action* brightnessPulse(float duration, float from, float to) {
    return engine::RepeatForever::create(engine::Sequence::create(ChangeBrightnessAction::create(duration, from, to),
                                                                  ChangeBrightnessAction::create(duration, to, from)));
}

inline void play(engine::SkeletonAnimation* skeleton, int track, const char* name, bool loop) {
    if (skeleton) skeleton->setAnimation(track, name, loop);
}

} // namespace BarWidgets
