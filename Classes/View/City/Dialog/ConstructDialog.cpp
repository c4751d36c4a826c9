/*
 * Opens the right dialog for an empty slot and fills the list of kinds for its ground. openForSlot
 * stores the position, shows the dialog and hands over the ground kind. The request waits for
 * onShowDidEnd, and onResponse builds the rows from the reply. The chosen position stays in
 * GameController, where the detail panel picks it up when a build is sent.
 */
#include "View/City/Dialog/ConstructDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/BuildingMessages.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "View/City/Dialog/BuildItem.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/City/Dialog/ConstructDetailDialog.h"
#include "View/Guide/GuideManager.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/GeneralTitleBar.h"
#include "Core/Layout/UISoundButton.h"
#include "base/Log.h"
#include "ui/ListView.h"

using namespace BuildingDialogUtil;

namespace {

constexpr float kScrollToTopSeconds = 0.3f;

} // namespace

void ConstructDialog::openForSlot(int groundKind, int x, int y, bool wallSlot) {
    // Stored before either dialog opens, because the build request later takes its coordinates and
    // ground from here.
    GameController::getInstance()->setSelectedBuildPosition(groundKind, x, y);
    ViewController* view = ViewController::getInstance();
    if (wallSlot) {
        ConstructDetailDialog* detail = ConstructDetailDialog::create();
        if (!detail) return;
        view->showDialog(detail);
        detail->prepareShowWall(ConstructDetailDialog::kWallGround);
        return;
    }
    ConstructDialog* list = create();
    if (!list) return;
    view->showDialog(list);
    // Has to run before the slide-in ends: onShowDidEnd sends m_inner, and without this call it
    // would ask for the default ground kind 1.
    list->prepareShow(groundKind);
}

bool ConstructDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    // Z order -1 puts the backdrop behind the layout, while kTitleBarZ lifts the title bar above
    // it.
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kBackHeight), -1);

    m_titleBar = GeneralTitleBar::create();
    m_list = widgetAt<engine::ui::ListView>(layout, "listview_buildings");
    if (!foundAll("ConstructDialog", kLayoutFile, {m_titleBar, m_list})) return false;
    m_titleBar->setPositionY(kTitleBarY);
    m_titleBar->setText(text("city_construct_txt_valid_list"));
    m_titleBar->toggleInAppPurchaseBtn(false);
    m_titleBar->getButtonBack()->addTouchEventListener(this, &ConstructDialog::onButtonClick);
    addChild(m_titleBar, kTitleBarZ);
    // The tutorial drives the list itself.
    if (GuideManager::getInstance()->isGuideState()) m_list->setTouchEnabled(false);
    return true;
}

void ConstructDialog::onEnter() {
    SlideDialog::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(ScrollListToTop, this,
                                                                           &ConstructDialog::onScrollToTop);
}

void ConstructDialog::onExit() {
    // The base drops the reply listener and the event subscription.
    SlideDialog::onExit();
}

void ConstructDialog::prepareShow(int inner) {
    // Only stores the kind. Calling it again after the request has gone out does not load another
    // list.
    m_inner = inner;
}

void ConstructDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    // The listener goes in before the request is sent, so the reply cannot find nobody waiting.
    GameController::getInstance()->addResponseEventListener("Building", "allValid", this, &ConstructDialog::onResponse,
                                                            true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Building::AllValidRequest>(m_inner, DataManager::getInstance()->getCurrentCityId()));
}

void ConstructDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // An error, an empty message or a reply of another type leaves the rows as they are.
    if (isError || !message) return;
    auto* reply = dynamic_cast<Protocol::Building::AllValidResponse*>(message.get());
    if (!reply) return;
    // A further reply replaces the rows instead of adding to them.
    m_list->removeAllItems();
    triggerGuideSignal("load_construction_list_complete");
    // Counts the available rows placed so far and is also the index for the next one. For A
    // available, B with canUpgrade 2 and C available, A goes to 0, B to the end and C to 1, giving
    // A, C, B. An item that cannot be created does not advance it.
    int available = 0;
    const std::size_t shown = RowBound::rowsShown(reply->buildings.size(), "ConstructDialog");
    engine::ui::ListView::LayoutHold hold(m_list);
    for (std::size_t i = 0; i < shown; ++i) {
        const BuildingInfo& info = reply->buildings[i];
        BuildItem* item = BuildItem::create();
        if (!item) continue;
        // Kinds that cannot be built here go last; the others stay together in server order.
        if (info.canUpgrade == 2) {
            m_list->pushBackCustomItem(item);
        } else {
            m_list->insertCustomItem(item, available++);
        }
        item->prepareShow(info);
    }
}

void ConstructDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    // Only the release of the back button closes the dialog; earlier touch phases do nothing.
    if (event == engine::ui::TouchEventType::ENDED && sender == m_titleBar->getButtonBack()) hideDialog();
}

void ConstructDialog::onScrollToTop(LogicTriggerEvent, int, const TriggerArgs&) {
    m_list->scrollToTop(kScrollToTopSeconds, true);
}

// The same type id is what ConstructDetailPanel passes to getDialogOf to close this list after a
// build.
VH_REGISTER_DIALOG(ConstructDialog, ConstructDialog::kDialogType)
