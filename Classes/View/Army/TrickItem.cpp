/*
 * Shows one trick as a row and answers touches on it. The use button hands the trick id to the
 * open TrickDialog, in one case after a confirmation; a touch elsewhere on the row opens a detail
 * dialog. City tricks ask the server for the city's buffer before that dialog opens, while troop
 * tricks look the troop up in DataManager and open at once. prepareShow has to run before a touch,
 * since both paths use the trick and troop id it stores.
 */
#include "View/Army/TrickItem.h"

#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Dialog/PopupDialog.h"
#include "Core/Dialog/WarningDialogManager.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/BufferMessages.h"
#include "Protocol/GoodsMessages.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "View/Army/CityTrickDetailDialog.h"
#include "View/Army/TrickDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/TroopTrickView.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
constexpr const char* kOwner = "TrickItem";
// Ids above this act on troops; the others are city tricks kept as city buffers.
constexpr int kLastCityTrick = 9;

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
} // namespace

bool TrickItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_name = WidgetLookup::widgetAt<engine::ui::Text>(this, "lbl_name", kOwner);
    m_cost = WidgetLookup::widgetAt<engine::ui::Text>(this, "img_back/lbl_count", kOwner);
    m_use = WidgetLookup::widgetAt<engine::ui::Button>(this, "img_back/btn_use", kOwner);
    m_iconPanel = WidgetLookup::childAt(this, "img_back/pnl_icon", kOwner);
    // The other methods use these pointers without checking them, so a layout that lacks one of
    // them must fail here.
    if (!m_name || !m_cost || !m_use || !m_iconPanel) return false;
    m_face = TrickFace::create();
    if (!m_face) return false;
    m_face->setFaceSize(m_iconPanel->getSize());
    m_iconPanel->addChild(m_face);
    // The row and its button share one handler, which tells them apart by the sender.
    setTouchEnabled(true);
    addTouchEventListener(this, &TrickItem::onButtonClick);
    m_use->setTouchEnabled(true);
    m_use->addTouchEventListener(this, &TrickItem::onButtonClick);
    return true;
}

void TrickItem::onEnter() {
    Layout::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(GoodsBought, this,
                                                                           &TrickItem::onTriggerEvent);
}

void TrickItem::onExit() {
    // The trigger and the response listeners name this row as their target, so they are taken off
    // when it leaves the scene. The controller is only touched while it exists.
    if (GameController::hasInstance()) {
        GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
        GameController::getInstance()->removeResponseEventListener(this);
    }
    // The cast to const void* gives the address of the complete object, which can differ from a
    // base class pointer to the same row.
    if (WarningDialogManager::hasInstance()) WarningDialogManager::getInstance()->onTargetExit(dynamic_cast<const void*>(this));
    Layout::onExit();
}

// Keeps its own copy of the trick, so the caller's object need not outlive the call. The parchment
// count is stored but not compared with the cost: the use button is lit either way.
void TrickItem::prepareShow(int parchmentCount, const MemTrickInfo& trick, int troopId) {
    m_parchmentCount = parchmentCount;
    m_trick = trick;
    m_troopId = troopId;
    m_name->setText(trick.name);
    m_cost->setText("x" + std::to_string(trick.cost));
    m_face->refresh(trick.id);
    WidgetLookup::setLit(m_use, true);
}

// World position of the middle of the icon, from which the detail dialogs start their opening
// animation. A panel of 80 by 60 gives the local point (40, 30) before the conversion.
engine::Point TrickItem::iconCentre() const {
    const engine::Size size = m_iconPanel->getSize();
    return m_iconPanel->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

void TrickItem::showDetail() {
    // Id 9 still takes the city path and id 10 is the first to take the troop path.
    if (m_trick.id <= kLastCityTrick) {
        // The listener is registered before the request goes out, so it is in place when the reply
        // comes. The dialog itself is opened in onResponse.
        GameController::getInstance()->addResponseEventListener("Buffer", "getCityBufferByType", this,
                                                                &TrickItem::onResponse, true,
                                                                BuildingDialogUtil::kReplyTimeoutMillis);
        ServiceHooks::sendRequest(std::make_shared<Protocol::Buffer::GetCityBufferByTypeRequest>(
            DataManager::getInstance()->getCurrentCityId(), m_trick.id));
        return;
    }
    BaseDialog* dialog = DialogRegistry::create(DialogTypes::kTroopTrickDetail);
    auto* view = dynamic_cast<TroopTrickView*>(dialog);
    if (!view) return;
    if (auto* popup = dynamic_cast<PopupDialog*>(dialog)) popup->setEnterAnimateOriginPosition(iconCentre());
    ViewController::getInstance()->showDialog(dialog);
    // Looks for this trick among those already on the troop. The pointer refers to the entry in
    // the troop's own trickList, not to a copy; it stays null when the troop is not found or does
    // not carry the trick.
    const MemTroopTrick* acting = nullptr;
    if (const MemReportTroop* troop = DataManager::getInstance()->getTroopQueue(m_troopId))
        for (const MemTroopTrick& trick : troop->trickList)
            if (trick.trickId == m_trick.id) {
                acting = &trick;
                break;
            }
    // A trick in effect is shown from its entry on the troop, any other from the plain trick data
    // of this row.
    if (acting)
        view->prepareShow(acting);
    else
        view->prepareShow(m_trick);
}

// Listeners for both the city buffer and the goods request lead here. The cast lets only the city
// buffer reply open a dialog; errors and other replies end without a visible change.
void TrickItem::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    auto* reply = dynamic_cast<Protocol::Buffer::GetCityBufferByTypeResponse*>(message.get());
    if (!reply) return;
    CityTrickDetailDialog* detail = CityTrickDetailDialog::create();
    if (!detail) return;
    detail->setEnterAnimateOriginPosition(iconCentre());
    ViewController::getInstance()->showDialog(detail);
    // An end time of 0 means that the reply holds no running buffer, so the row's own trick data
    // is shown instead.
    if (reply->cityBuffer.endtime != 0)
        detail->prepareShow(reply->cityBuffer);
    else
        detail->prepareShow(m_trick);
}

// The purchase arguments are not read: whichever goods were bought, the row asks for the parchment
// goods again.
void TrickItem::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event != GoodsBought) return;
    GameController::getInstance()->addResponseEventListener("Goods", "getSingleGoods", this, &TrickItem::onResponse,
                                                            true, BuildingDialogUtil::kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::make_shared<Protocol::Goods::GetSingleGoodsRequest>(TrickDialog::kParchmentGoodsId));
}

// The cast goes through the dialog found by its type; when no TrickDialog is open, nothing
// happens.
void TrickItem::doUseTrick() {
    if (auto* dialog = ViewController::getInstance()->getDialogOf<TrickDialog>(TrickDialog::kDialogType))
        dialog->useTrick(m_trick.id);
}

void TrickItem::onWaringDialogEvent(engine::Ref*, WarningDialogEventType event) {
    if (event == WarningDialogEventConfirm) doUseTrick();
}

void TrickItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender != m_use) {
        showDetail();
        return;
    }
    const MemUser* user = DataManager::getInstance()->getUser();
    // Both conditions must hold: user state 2 with trick 9 asks first, while state 2 with trick 8,
    // or another state with trick 9, goes straight to doUseTrick. So does a missing user.
    if (user && user->state == kUnderProtectionState && m_trick.id == kProtectionBreakingTrick) {
        CommonWarningDialog* warning = CommonWarningDialog::create();
        if (!warning) return;
        warning->prepareShow(text("start_troop_under_protect_good_title"), text("declarewar_under_protect_good_content"),
                             false, true);
        // Control returns to doUseTrick only through the confirm event; any other answer drops the
        // request.
        warning->setEventCallFunc(this, &TrickItem::onWaringDialogEvent);
        ViewController::getInstance()->showDialog(warning);
        return;
    }
    doUseTrick();
}
