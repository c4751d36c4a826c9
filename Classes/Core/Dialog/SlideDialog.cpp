/*
 * Moves a dialog between its laid-out position and a point just beyond one screen edge.
 * onShowAnimate starts from that point and hideDialog ends there, both using offscreenPointFor.
 * The two runs share one tag, so a close replaces an unfinished opening, and their final callbacks
 * go on to the base class's steps.
 */
#include "Core/Dialog/SlideDialog.h"

#include "Base/AudioManager.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"

bool SlideDialog::init() {
    return initWithSlideDirection(SlideFromBottom, kDefaultDuration);
}

bool SlideDialog::initWithSlideDirection(DialogSlideDirection direction, float duration) {
    if (!BaseDialog::init()) return false;
    m_direction = direction;
    m_duration = duration;
    return true;
}

// The anchor decides how far the position must go. With a window 960 wide and a dialog 400 wide
// anchored at 0.5, the right side gives x 1160 and the left side -200, so the dialog's near edge
// just touches the screen edge. The result is used as a position in the parent, which must
// therefore share the window's origin and scale.
engine::Point SlideDialog::offscreenPointFor(const engine::Point& position) const {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size& size = getContentSize();
    const engine::Point& anchor = getAnchorPoint();
    switch (m_direction) {
    case SlideFromRight: return engine::Point(win.width + size.width * anchor.x, position.y);
    case SlideFromLeft: return engine::Point(-size.width * (1 - anchor.x), position.y);
    case SlideFromTop: return engine::Point(position.x, win.height + size.height * anchor.y);
    case SlideFromBottom:
    default: return engine::Point(position.x, -size.height * (1 - anchor.y));
    }
}

void SlideDialog::playSlideEffect(const char* file) {
    AudioManager::getInstance()->playEffect(file, 1.0f, 0.0f);
}

void SlideDialog::onShowAnimate() {
    // Must be read before the jump off screen, as it is the end point of the slide.
    const engine::Point laidOut = getPosition();
    setPosition(offscreenPointFor(laidOut));
    playSlideEffect(kSlideInSound);
    stopActionByTag(kAnimateTag);
    engine::Action* run = runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(m_duration, laidOut)),
        engine::CallFunc::create([this]() { onShowDidEnd(); })));
    run->setTag(kAnimateTag);
}

void SlideDialog::hideDialog() {
    const engine::Point end = offscreenPointFor(getPosition());
    beginHide();
    playSlideEffect(kSlideOutSound);
    // Also drops the onShowDidEnd of an opening that is still running.
    stopActionByTag(kAnimateTag);
    engine::Action* run = runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(m_duration, end)), engine::CallFunc::create([this]() {
            onHideDidEnd();
            instantHideDialog();
        })));
    run->setTag(kAnimateTag);
}
