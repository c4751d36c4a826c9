/*
 * Runs a two-page dialog for one field tile, with the overall page and a single troop's detail
 * page side by side in one content panel. Troop rows call viewTroop and kickBackTroop, buttons
 * come in through onButtonClick, and game events through onTriggerEvent between onEnter and
 * onExit. Requests to the server go out through WorldRequest, while the troop list and gathering
 * view change only when a trigger event arrives. m_showingDetail records the target page of the
 * last slide, so it changes before the movement ends.
 */
#include "View/World/FieldTileInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Protocol/CityMessages.h"
#include "Service/LogicMessageController.h"
#include "Service/TriggerArgs.h"
#include "Util/LocalizationManager.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/FieldOverallInfoPanel.h"
#include "View/World/FieldTroopDetailPanel.h"
#include "View/World/StartTroopManager.h"
#include "View/World/WorldRequest.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "ui/Button.h"

namespace {
const char* const kOwner = "FieldTileInfoDialog";
// Each event here has its case in onTriggerEvent; one added to this list without a case would fall
// to the default and do nothing.
const LogicTriggerEvent kEvents[] = {GatherStarted,        GatherEnded,       CityCreatedFromLand, TroopQueueRemoved,
                                     FieldTroopKickedBack, TroopQueueChanged, WarDeclared};
std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
} // namespace

bool FieldTileInfoDialog::init() {
    if (!TileInfoDialog::init()) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    auto* close = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_close", kOwner);
    engine::ui::Widget* content = WidgetLookup::childAt(root, "pageview_border/panel_content", kOwner);
    m_overall = FieldOverallInfoPanel::create();
    m_detail = FieldTroopDetailPanel::create();
    // Checked before any use, since the lines below and the later methods use both pages without
    // testing them.
    if (!close || !content || !m_overall || !m_detail) return false;
    content->addChild(m_overall);
    content->addChild(m_detail);
    // All four buttons share one handler, which tells them apart by pointer or by widget name.
    for (engine::ui::Button* button :
         {close, m_detail->getButtonBack(), m_overall->getButtonGiveUp(), m_overall->getButtonDispatch()})
        button->addTouchEventListener(this, &FieldTileInfoDialog::onButtonClick);
    // A duration of zero places the pages at once, without actions, so the detail page starts just
    // right of the overall page.
    scrollToOverallInfo(0.f);
    return true;
}

void FieldTileInfoDialog::onEnter() {
    TileInfoDialog::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event : kEvents) bus->regTrigger(event, this, &FieldTileInfoDialog::onTriggerEvent);
}

void FieldTileInfoDialog::onExit() {
    // The controller may already be gone when the dialog leaves during shutdown, and getInstance
    // is reached only if it still exists. Both registrations name this dialog as target, so they
    // are taken back before it goes away.
    if (GameController::hasInstance()) {
        GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
        GameController::getInstance()->removeResponseEventListener(this);
    }
    TileInfoDialog::onExit();
}

void FieldTileInfoDialog::prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city) {
    TileInfoDialog::prepareShow(grid, city);
    // The overall page is fed from the dialog's own m_grid and m_city, not from the arguments, so
    // the base call has to come first.
    m_overall->prepareShow(&m_grid, m_city.get());
    scrollToOverallInfo(0.25f);
}

bool FieldTileInfoDialog::isOwnField() const { return m_overall->isOwnField(); }

// Moves both pages to the given x positions. With a page width of 600, the overall view is (0,
// 600) and the detail view is (-600, 0), so the pages keep one width between them.
void FieldTileInfoDialog::slideTo(float overallX, float detailX, float duration) {
    const engine::Point overallAt(overallX, 0);
    const engine::Point detailAt(detailX, 0);
    // A slide still running would fight with the new one. Stopping it also drops its pending
    // scrollEnd, which is why both paths below call or schedule their own; otherwise touch would
    // stay off.
    m_overall->stopAllActions();
    m_detail->stopAllActions();
    if (duration <= 0.f) {
        m_overall->setPosition(overallAt);
        m_detail->setPosition(detailAt);
        scrollEnd();
        return;
    }
    scrollStart();
    // Only the overall page's sequence carries the callback, as both moves last equally long and
    // one scrollEnd turns touch on for both pages.
    m_overall->runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(duration, overallAt)),
        engine::CallFunc::create([this] { scrollEnd(); })));
    m_detail->runAction(engine::EaseExponentialOut::create(engine::MoveTo::create(duration, detailAt)));
}

void FieldTileInfoDialog::scrollToOverallInfo(float duration) {
    m_showingDetail = false;
    slideTo(0.f, m_overall->getSize().width, duration);
}

void FieldTileInfoDialog::scrollToDetailInfo(float duration) {
    m_showingDetail = true;
    // Any positive duration is replaced by kDetailSlideSeconds, so viewTroop's 0.25 becomes 0.5
    // seconds; zero still means an immediate jump.
    slideTo(-m_overall->getSize().width, 0.f, duration > 0.f ? kDetailSlideSeconds : duration);
}

void FieldTileInfoDialog::scrollStart() {
    m_overall->setTouchEnabled(false);
    m_detail->setTouchEnabled(false);
}

void FieldTileInfoDialog::scrollEnd() {
    m_overall->setTouchEnabled(true);
    m_detail->setTouchEnabled(true);
}

// The detail page is filled before the slide starts, so it never comes into view with the previous
// troop. The first argument is not used.
void FieldTileInfoDialog::viewTroop(bool, const MemReportTroop& troop) {
    m_detail->prepareShow(isOwnField(), &troop);
    scrollToDetailInfo(0.25f);
}

// The player's own troop is called back, and another player's is kicked back. Without a city to
// compare with, the kick-back request is sent. The list is left alone here: the row goes when
// TroopQueueRemoved, FieldTroopKickedBack or TroopQueueChanged reports the troop.
void FieldTileInfoDialog::kickBackTroop(const MemReportTroop& troop) {
    const MemCity* city = DataManager::getInstance()->getCity();
    if (city && troop.troop.uid == city->uid) {
        WorldRequest::send(this, std::make_shared<Protocol::City::CallBackFieldTroopRequest>(troop.troop.id),
                           &FieldTileInfoDialog::onResponse);
    } else {
        WorldRequest::send(this, std::make_shared<Protocol::City::KickBackFieldTroopRequest>(troop.troop.id),
                           &FieldTileInfoDialog::onResponse);
    }
}

void FieldTileInfoDialog::onWaringDialogEvent(engine::Ref*, WarningDialogEventType event) {
    // Anything but a confirmation is ignored, and so is a dialog whose tile id is 0, as there is
    // no field to discard.
    if (event != WarningDialogEventConfirm || getTileId() == 0) return;
    WorldRequest::send(this, std::make_shared<Protocol::City::DiscardFieldRequest>(m_grid.ownercid, m_grid.wid),
                       &FieldTileInfoDialog::onResponse);
}

void FieldTileInfoDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // Only a successful discard closes the dialog; replies to the call-back and kick-back requests
    // pass through without effect here.
    if (!isError && dynamic_cast<Protocol::City::DiscardFieldResponse*>(message.get())) hideDialog();
}

void FieldTileInfoDialog::dropTroop(int troopId) {
    // Troops that were not listed leave the page as it is, so events about troops elsewhere do not
    // throw the player out of the detail page.
    if (m_overall->removeTroopFromView(troopId)) scrollToOverallInfo(0.f);
}

void FieldTileInfoDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    switch (event) {
    case CityCreatedFromLand: hideDialog(); break;
    case TroopQueueRemoved: dropTroop(args.getInt(0)); break;
    case FieldTroopKickedBack:
        if (auto* troop = args.getPointer<MemReportTroop>(0)) dropTroop(troop->troop.id);
        break;
    case TroopQueueChanged: {
        auto* troop = args.getPointer<MemReportTroop>(0);
        if (!troop) break;
        // The detail page keeps its own copy of the troop, so it has to be filled again when the
        // changed troop is the one on view.
        if (m_showingDetail && m_detail->getReportTroop().troop.id == troop->troop.id)
            m_detail->prepareShow(isOwnField(), troop);
        // refreshTroopView is called first for its effect as well as its result: it updates the
        // row and tells whether the troop is listed. A listed troop in state 0 or 1 is then taken
        // off the list, after a jump back to the overall page.
        if (m_overall->refreshTroopView(troop) && (troop->troop.state == 0 || troop->troop.state == 1)) {
            scrollToOverallInfo(0.f);
            m_overall->removeTroopFromView(troop->troop.id);
        }
        break;
    }
    case WarDeclared:
        if (!isOwnField()) hideDialog();
        break;
    case GatherStarted: {
        auto* info = args.getPointer<MemGatherInfo>(0);
        // Gathering events are compared by tile id, because they can concern a field other than
        // the one shown.
        if (info && info->wid == m_grid.wid) m_overall->gatherStart(info);
        break;
    }
    case GatherEnded:
        if (args.getInt(0) == m_grid.wid) m_overall->gatherEnd();
        break;
    default: break;
    }
}

void FieldTileInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Only the end of a touch counts, so the begin and move events of the same tap do not trigger
    // the action again.
    if (type != engine::ui::TouchEventType::ENDED) return;
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!widget) return;
    if (widget == m_detail->getButtonBack()) {
        scrollToOverallInfo(0.25f);
        return;
    }
    const std::string name = widget->getName();
    if (name == "btn_close") {
        hideDialog();
    } else if (name == "btn_giveup") {
        if (CommonWarningDialog* warning = CommonWarningDialog::create()) {
            // Nothing is sent yet; the discard request goes out from onWaringDialogEvent once the
            // player confirms.
            warning->prepareShow(text("worning_giveup_wild_title"), text("worning_giveup_wild_content"), true, true);
            warning->setEventCallFunc(this, &FieldTileInfoDialog::onWaringDialogEvent);
            ViewController::getInstance()->showDialog(warning);
        }
    } else if (name == "btn_dispatch") {
        StartTroopManager::getInstance()->startTroop(DataManager::getInstance()->getCurrentCityId(),
                                                     StartTroopOrderDispatch, getTileId());
        instantHideDialog();
    }
}

VH_REGISTER_SHARED_DIALOG(FieldTileInfoDialog, TileInfoDialog::kDialogType)
