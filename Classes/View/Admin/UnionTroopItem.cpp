/*
 * Fills one list row from a troop record and turns taps on it into a detail dialog or a send-home
 * request. The row keeps its own record, from which the scheduled update keeps redrawing the time
 * stayed. A tap on the kick button first asks through a warning dialog, and a confirmed warning
 * sends the request. The server's reply is directed to the embassy dialog, not to the row.
 */
#include "View/Admin/UnionTroopItem.h"

#include "Core/Dialog/ListenerCleanup.h"
#include "Base/BundleData.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Service/ServiceHooks.h"
#include "Protocol/CityMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Dialog/BuildingFunctionDialog.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/TroopRecordView.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "UnionTroopItem";
int64_t nowSeconds() { return static_cast<int64_t>(GameController::getInstance()->getCurrentTimeSeconds()); }
} // namespace

bool UnionTroopItem::init() {
    if (!Layout::init()) return false;
    engine::ui::Widget* root = MyGUIReader::shareReader()->widgetFromJsonFile(kLayoutFile);
    if (!root) return false;
    addChild(root);
    setSize(root->getSize());
    m_kick = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_kick", kOwner);
    m_stay = WidgetLookup::widgetAt<engine::ui::Text>(root, "text_stay_duration", kOwner);
    m_arrive = WidgetLookup::widgetAt<engine::ui::Text>(root, "text_arrive_time", kOwner);
    m_userName = WidgetLookup::widgetAt<engine::ui::Text>(root, "text_user_name", kOwner);
    m_unionName = WidgetLookup::widgetAt<engine::ui::Text>(root, "text_union_name", kOwner);
    if (!m_kick || !m_stay || !m_arrive || !m_userName || !m_unionName) return false;
    setTouchEnabled(true);
    addTouchEventListener(this, &UnionTroopItem::onButtonClick);
    m_kick->addTouchEventListener(this, &UnionTroopItem::onButtonClick);
    scheduleUpdate();
    return true;
}

// The cast to const void* gives the start address of the complete object, whichever base class the
// call came through.
void UnionTroopItem::onExit() {
    Layout::onExit();
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
}

void UnionTroopItem::prepareShow(const MemReportTroop& troop) {
    m_troop = troop;
    m_userName->setText(troop.username);
    // The label named for the union shows the hero's name here. An empty name leaves the label's
    // present text in place.
    if (!troop.troop.heroname.empty()) m_unionName->setText(troop.troop.heroname);
    m_arrive->setText(TimeUtil::formatTimeSecondsToDate(troop.troop.endtime));
    // Draws the duration at once instead of leaving the layout's text until the next frame.
    update(0.f);
}

// Works from the clock rather than from the frame time, so nothing adds up between frames. With
// endtime 1000 and a clock of 1090 the label shows the duration of 90 seconds.
void UnionTroopItem::update(float) {
    m_stay->setText(TimeUtil::getDurationStringSeconds(SaturatingMath::subtract(nowSeconds(), m_troop.troop.endtime)));
}

void UnionTroopItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    ViewController* view = ViewController::getInstance();
    if (sender == m_kick) {
        CommonWarningDialog* warning = CommonWarningDialog::create();
        if (!warning) return;
        LocalizationManager* strings = LocalizationManager::getInstance();
        warning->prepareShow(strings->getString("ui_common_txt_kickback_title"),
                             strings->getString("ui_common_txt_kickback_content"), false, true);
        view->showDialog(warning);
        warning->setEventCallFunc(this, &UnionTroopItem::onKickWarningEvent);
    } else if (sender == this) {
        // The cast gives null when no dialog was opened or it is of another type; the record is
        // then not handed over.
        if (auto* detail = dynamic_cast<TroopRecordView*>(
                view->openDialogThenPrepare(DialogTypes::kTroopDetail, BundleData())))
            detail->prepareShow(m_troop);
    }
}

void UnionTroopItem::onKickWarningEvent(engine::Ref*, WarningDialogEventType event) {
    if (event != WarningDialogEventConfirm) return;
    auto request = std::make_shared<Protocol::City::KickBackFieldTroopRequest>(m_troop.troop.id);
    // The listener is registered before the request goes out, so the reply cannot come first.
    // Without an open embassy dialog the request is still sent, just with no listener for its
    // reply.
    if (auto* embassy = ViewController::getInstance()->getDialogOf<BuildingFunctionDialog>(DialogTypes::kEmbassy))
        GameController::getInstance()->addResponseEventListener(request->getType(), request->getAction(), embassy,
                                                                &BuildingFunctionDialog::onResponse, true,
                                                                BuildingFunctionDialog::kReplyTimeoutMillis);
    ServiceHooks::sendRequest(request);
}
