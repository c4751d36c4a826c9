/*
 * Slides a shop page in or out sideways and ties the next step to the end of the movement. onShow
 * starts beside the page's place and ends in the subclass's prepareShow; onHide ends in onRemove,
 * which takes the page off its parent. Both first stop the actions still running, so a page that
 * is turned round follows just the latest slide.
 */
#include "View/Shop/TradeUserPageBase.h"

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "Util/ResourceName.h"
#include "View/Widget/CommonDialogBack.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"

void TradeUserPageBase::onExit() {
    Layout::onExit();
    // The cast to const void* gives the address of the whole object, whichever base the pointer
    // came through.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
}

engine::ui::Widget* TradeUserPageBase::addBackAndLayout(const char* layoutFile, float backHeight) {
    if (auto* back = CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, backHeight))
        addChild(back, -1);
    engine::ui::Widget* root = MyGUIReader::shareReader()->widgetFromJsonFile(layoutFile);
    if (root) addChild(root);
    return root;
}

void TradeUserPageBase::onShow(TradeUserPageDirection direction) {
    const float y = getPositionY();
    setPositionX(direction == TradeUserPageToLeft ? kSlideWidth : -kSlideWidth);
    stopAllActions();
    runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideDuration, engine::Point(0, y))),
        engine::CallFunc::create([this]() { prepareShow(); }), nullptr));
}

void TradeUserPageBase::onHide(TradeUserPageDirection direction) {
    // Set before the slide starts, so isLeaving() is true during the whole movement.
    m_leaving = true;
    const float y = getPositionY();
    const float x = direction == TradeUserPageToLeft ? -kSlideWidth : kSlideWidth;
    stopAllActions();
    runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideDuration, engine::Point(x, y))),
        engine::CallFunc::create([this]() { onRemove(); }), nullptr));
}

void TradeUserPageBase::onRemove() { removeFromParentAndCleanup(true); }
