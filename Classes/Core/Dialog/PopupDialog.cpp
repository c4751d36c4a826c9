/*
 * Animates a dialog's scale and position together, from the origin point to its laid-out place and
 * back. onShowAnimate and hideDialog run under one action tag, so starting either replaces the
 * other. Each ends in a callback that carries the base class's show or hide steps on.
 */
#include "Core/Dialog/PopupDialog.h"

#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"

namespace {
engine::ActionInterval* scaleAndMove(float duration, float scale, const engine::Point& position) {
    return engine::EaseExponentialOut::create(
        engine::Spawn::create(engine::ScaleTo::create(duration, scale), engine::MoveTo::create(duration, position)));
}
} // namespace

bool PopupDialog::init() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return initWithOriginPosition(engine::Point(win.width / 2, win.height / 2), kDefaultDuration);
}

bool PopupDialog::initWithOriginPosition(const engine::Point& origin, float duration) {
    if (!BaseDialog::init()) return false;
    m_origin = origin;
    m_duration = duration;
    return true;
}

engine::Point PopupDialog::originInParent() const {
    // The origin is in world coordinates but setPosition takes the parent's. Without a parent the
    // point is used unchanged.
    return getParent() ? getParent()->convertToNodeSpace(m_origin) : m_origin;
}

void PopupDialog::onShowAnimate() {
    // Read before the dialog is moved to the origin, because this is where the opening must end.
    const engine::Point laidOut = getPosition();
    setScale(0.f);
    setPosition(originInParent());
    stopActionByTag(kAnimateTag);
    engine::Action* run = runAction(
        engine::Sequence::create(scaleAndMove(m_duration, 1.f, laidOut), engine::CallFunc::create([this]() { onShowDidEnd(); })));
    run->setTag(kAnimateTag);
}

void PopupDialog::hideDialog() {
    beginHide();
    // Closing during the opening drops its pending onShowDidEnd, and the shrink starts from the
    // current scale and position.
    stopActionByTag(kAnimateTag);
    engine::Action* run = runAction(engine::Sequence::create(scaleAndMove(m_duration, 0.f, originInParent()),
                                                             engine::CallFunc::create([this]() {
                                                                 // The hook runs first, while the dialog has not yet
                                                                 // been taken off the stack.
                                                                 onHideDidEnd();
                                                                 instantHideDialog();
                                                             })));
    run->setTag(kAnimateTag);
}
