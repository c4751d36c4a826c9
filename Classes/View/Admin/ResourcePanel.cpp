/*
 * Shows a city's resource production as two pages side by side and slides between them.
 * prepareShow sends the request for the current city, onResponse copies the reply into m_info, and
 * both pages are handed a pointer to that one copy. A view-detail event from a list row picks the
 * resource and slides the breakdown in; the back button slides the list back. A GoodsUsed trigger
 * runs prepareShow again while the panel is in the scene.
 */
#include "View/Admin/ResourcePanel.h"

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/CityMessages.h"
#include "Service/ServiceHooks.h"
#include "View/Admin/ResourceDetailPanel.h"
#include "View/Admin/ResourceInfoItem.h"
#include "View/Admin/ResourceInfoPanel.h"
#include "View/Widget/WidgetLookup.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "ui/Button.h"

namespace {

const char* const kOwner = "ResourcePanel";
constexpr long long kReplyTimeoutMillis = 20000;

} // namespace

bool ResourcePanel::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    engine::ui::Widget* content = WidgetLookup::childAt(this, "pageview_border/panel_content", kOwner);
    m_infoPanel = ResourceInfoPanel::create();
    m_detailPanel = ResourceDetailPanel::create();
    // Checked before anything is attached, because the reply handler and the slides use both pages
    // without a null test.
    if (!content || !m_infoPanel || !m_detailPanel) return false;
    m_infoPanel->setPosition(engine::Point(0, 0));
    // The breakdown starts just right of the list: with a list 640 wide it stands at x = 640.
    m_detailPanel->setPosition(engine::Point(m_infoPanel->getSize().width, 0));
    content->addChild(m_infoPanel);
    content->addChild(m_detailPanel);
    m_detailPanel->getBackButton()->addTouchEventListener(this, &ResourcePanel::onDetailBackButtonClick);
    for (ResourceInfoItem* item : m_infoPanel->getItems())
        item->addViewDetailListener(this, &ResourcePanel::onViewDetailEvent);
    return true;
}

void ResourcePanel::onEnter() {
    Layout::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(GoodsUsed, this,
                                                                           &ResourcePanel::onTriggerEvent);
}

void ResourcePanel::onExit() {
    // The cast to const void* gives the address of the whole object, whichever base class the
    // pointer is seen through.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

void ResourcePanel::prepareShow() {
    GameController::getInstance()->addResponseEventListener("City", "getCityProduct", this, &ResourcePanel::onResponse,
                                                            true, kReplyTimeoutMillis);
    ServiceHooks::sendRequest(
        std::make_shared<Protocol::City::GetCityProductRequest>(DataManager::getInstance()->getCurrentCityId()));
}

void ResourcePanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::City::GetCityProductResponse*>(message.get());
    // A failed or foreign reply leaves m_info and both pages as they were; a null message also
    // ends here, since its cast gives null.
    if (isError || !reply) return;
    m_info = reply->productInfo;
    // Both pages are refilled where they stand.
    m_infoPanel->prepareShow(&m_info);
    m_detailPanel->prepareShow(m_detailPanel->getCurrentResourceType(), &m_info);
}

void ResourcePanel::onViewDetailEvent(ResourceInfoItem*, ResourceType type) {
    // A type outside 0..4 still slides, to the resource the breakdown already holds.
    if (ResourceTypes::isResourceType(type)) m_detailPanel->prepareShow(type, &m_info);
    scrollToDetailPanel(kSlideSeconds);
}

void ResourcePanel::onDetailBackButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED) scrollToInfoPanel(kSlideSeconds);
}

// With a list 640 wide the list goes to -640 and the breakdown to 0; the way back sets 0 and 640.
void ResourcePanel::scrollToDetailPanel(float seconds) { slide(seconds, -m_infoPanel->getSize().width, 0.f); }

void ResourcePanel::scrollToInfoPanel(float seconds) { slide(seconds, 0.f, m_infoPanel->getSize().width); }

void ResourcePanel::slide(float seconds, float infoX, float detailX) {
    // No duration means a jump: the positions are set at once and touch stays as it is.
    if (seconds <= 0.f) {
        m_infoPanel->setPosition(engine::Point(infoX, 0));
        m_detailPanel->setPosition(engine::Point(detailX, 0));
        return;
    }
    // Must come before the new moves: it stops a slide still running together with its closing
    // scrollEnd, which would otherwise turn touch on in the middle of this one.
    scrollStart();
    m_infoPanel->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, engine::Point(infoX, 0)),
                                                    engine::CallFunc::create([this] { scrollEnd(); }), nullptr));
    m_detailPanel->runAction(engine::MoveTo::create(seconds, engine::Point(detailX, 0)));
}

void ResourcePanel::scrollStart() {
    for (engine::ui::Widget* page : {static_cast<engine::ui::Widget*>(m_infoPanel),
                                     static_cast<engine::ui::Widget*>(m_detailPanel)}) {
        page->setTouchEnabled(false);
        page->stopAllActions();
    }
}

void ResourcePanel::scrollEnd() {
    m_infoPanel->setTouchEnabled(true);
    m_detailPanel->setTouchEnabled(true);
}

void ResourcePanel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == GoodsUsed) prepareShow();
}
