/*
 * Shows a hero with one of two buttons and sends the matching request. Appointing and resigning
 * use the same message and differ only in the hero id. The reply changes nothing in the row, so
 * its buttons switch only when prepareShow is called again.
 */
#include "View/Army/AppointHeroItem.h"

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/GameController.h"
#include "Protocol/OfficeMessages.h"
#include "Service/HandlerHooks.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"

namespace {
constexpr const char* kOwner = "AppointHeroItem";
}

bool AppointHeroItem::init() {
    if (!initRow(kLayoutFile, kOwner, true)) return false;
    m_assign = WidgetLookup::widgetAt<engine::ui::Button>(this, "btn_assign", kOwner);
    m_resign = WidgetLookup::widgetAt<engine::ui::Button>(this, "btn_resign", kOwner);
    if (!m_assign || !m_resign) return false;
    m_assign->addTouchEventListener(this, &AppointHeroItem::onButtonClick);
    m_resign->addTouchEventListener(this, &AppointHeroItem::onButtonClick);
    return true;
}

void AppointHeroItem::prepareShow(const MemHero* hero) {
    if (!hero) return;
    showHero(*hero);
    // Visibility and touch are set together, so exactly one of the two buttons can be seen and
    // pressed.
    const bool chief = m_hero.state == HeroStateCityChief;
    m_resign->setVisible(chief);
    m_resign->setTouchEnabled(chief);
    m_assign->setVisible(!chief);
    m_assign->setTouchEnabled(!chief);
}

void AppointHeroItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_assign) {
        sendChief(m_hero.hid);
        HandlerHooks::triggerGuideSignal(GuideSignal::TOUCH_ASSIGN_BUTTON);
    } else if (sender == m_resign) {
        // Id 0 asks for a city without a chief.
        sendChief(0);
    }
}

void AppointHeroItem::sendChief(int hid) {
    GameController::getInstance()->addResponseEventListener("Office", "setCityChief", this,
                                                            &AppointHeroItem::onResponse, true,
                                                            BuildingDialogUtil::kReplyTimeoutMillis);
    // The city comes from the hero's own record, so the row needs no city id from the dialog.
    BuildingDialogUtil::send(std::make_shared<Protocol::Office::SetCityChiefRequest>(m_hero.cid, hid));
}

void AppointHeroItem::onResponse(bool, std::shared_ptr<AppMessage>) {}

void AppointHeroItem::onExit() {
    // Casting to void this way gives the address of the complete object, the same whichever base
    // class the call comes through, so it works as a key for the cleanup.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    HeroRowBase::onExit();
}
