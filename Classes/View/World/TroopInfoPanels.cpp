/*
 * Fills the three tabs of the troop information and the rows they list. A queue tab takes its
 * troops from the queue and draws them at once, then asks the server for the global setting that
 * its check box shows; the union tab can draw only when its reply has come. Replies reach
 * onResponse, which drops errors and messages of an unexpected type. Each kind of row works out
 * its own time, counting down to an end or up from a start.
 */
#include "View/World/TroopInfoPanels.h"

#include <set>

#include "Base/BundleData.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Net/AppMessage.h"
#include "Protocol/CityMessages.h"
#include "Protocol/ReportMessages.h"
#include "Service/LogicMessageController.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/WorldIds.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/World/TroopInfoUtil.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

constexpr int64_t kReplyTimeoutMillis = 20000;
constexpr int kInBattle = 3;
constexpr int kStationed = 4;
const char* const kLightSkeleton = "Animation/bs_shanguang.json";
const char* const kLightAtlas = "Animation/bs_shanguang.atlas";

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

// The downcast is unchecked, so only a queue panel may be passed. The member pointer names the
// base handler, but a call through it is virtual, so a guards panel gets the reply in its own
// onResponse.
void listen(const char* type, const char* action, TroopInfoTabPanel* panel,
            void (TroopInfoQueuePanel::*member)(bool, std::shared_ptr<AppMessage>)) {
    GameController::getInstance()->addResponseEventListener(type, action, static_cast<TroopInfoQueuePanel*>(panel),
                                                            member, true, kReplyTimeoutMillis);
}

} // namespace

// ---- rows ----

bool TroopInfoAttacksItem::init() {
    if (!initRow(kLayoutFile)) return false;
    m_type = child<engine::ui::ImageView>("imageview_type");
    m_light = engine::SkeletonAnimation::createWithFile(kLightSkeleton, kLightAtlas, 1.f);
    if (!m_type || !m_light) return false;
    m_light->setPosition(engine::Point(0, 1));
    m_view->addNode(m_light, 1000);
    return true;
}

void TroopInfoAttacksItem::prepareShow(int index, const MemReportTroop* troop) {
    TroopInfoRow::prepareShow(index, troop);
    const int state = m_troop.troop.state;
    // Both branches set the title and the light, so a row filled again with another troop keeps
    // neither from the one before.
    if (state == kInBattle) {
        m_view->setTitleText(text("troopinfo_btn_command"));
        m_light->setVisible(true);
        lightButton();
    } else {
        m_view->setTitleText(text("troopinfo_btn_view"));
        m_light->setToSetupPose();
        m_light->clearTracks();
        m_light->setVisible(false);
    }
    m_type->loadTexture(TroopInfoUtil::getTroopTypeImage(m_troop.troop.task));
    m_duration->setVisible(state != 2 && state != kInBattle);
    updateDuration();
}

void TroopInfoAttacksItem::lightButton() { m_light->setAnimation(0, "animation", true); }

// Counts down to endtime and stops at zero: with endtime 1000, time 940 gives 60 seconds and time
// 1010 gives 0 instead of -10.
void TroopInfoAttacksItem::updateDuration() {
    const long long left = SaturatingMath::subtract(m_troop.troop.endtime, nowSeconds());
    showDurationSeconds(left < 0 ? 0 : left);
}

void TroopInfoAttacksItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // A troop in battle opens the battle's strategy dialog instead of the row's usual action, and
    // the return keeps the base from handling the same tap as well.
    if (type == engine::ui::TouchEventType::ENDED && sender == m_view && m_troop.troop.state == kInBattle) {
        BundleData args;
        args.addInt("battleId", m_troop.troop.battleid);
        ViewController::getInstance()->openDialog(DialogTypes::kBattleStrategyControl, args);
        return;
    }
    TroopInfoRow::onButtonClick(sender, type);
}

bool TroopInfoGuardsItem::init() { return initRow(kLayoutFile); }

void TroopInfoGuardsItem::prepareShow(int index, const MemReportTroop* troop) {
    TroopInfoRow::prepareShow(index, troop);
    updateDuration();
}

// Counts up, from gatherStartTime while the troop gathers and from endtime otherwise. Gathering
// since 4400 shows 600 seconds at time 5000; a start still ahead of the clock shows 0.
void TroopInfoGuardsItem::updateDuration() {
    const long long since = SaturatingMath::subtract(
        nowSeconds(), m_troop.isGather != 0 ? m_troop.gatherStartTime : m_troop.troop.endtime);
    showDurationSeconds(since < 0 ? 0 : since);
}

bool TroopInfoUnionItem::init() {
    if (!initRow(kLayoutFile)) return false;
    m_userName = child<engine::ui::Text>("text_user_name");
    return m_userName != nullptr;
}

void TroopInfoUnionItem::prepareShow(int index, const MemReportTroop* troop) {
    TroopInfoRow::prepareShow(index, troop);
    m_userName->setText(m_troop.username);
    updateDuration();
}

// A stationed troop counts up from starttime, any other counts down to endtime. At time 160, a
// stationed troop with starttime 100 shows 60, and a moving one with endtime 200 shows 40.
void TroopInfoUnionItem::updateDuration() {
    if (m_troop.troop.state == kStationed) {
        showDurationSeconds(SaturatingMath::subtract(nowSeconds(), m_troop.troop.starttime));
    } else {
        const long long left = SaturatingMath::subtract(m_troop.troop.endtime, nowSeconds());
        showDurationSeconds(left < 0 ? 0 : left);
    }
}

// ---- the queue tabs ----

bool TroopInfoQueuePanel::initQueuePanel(const char* layoutFile, TroopInfoRow* model, const char* emptyKey,
                                         bool stationed) {
    if (!initPanel(layoutFile, model)) return false;
    m_stationed = stationed;
    m_checkBox = child<engine::ui::CheckBox>("checkbox_auto_giveup");
    if (!m_checkBox) return false;
    m_checkBox->addEventListenerCheckBox(this, &TroopInfoQueuePanel::onCheckBox);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyleDark);
        empty->setContentOnly(text(emptyKey));
    }
    return true;
}

void TroopInfoQueuePanel::onEnter() {
    TroopInfoTabPanel::onEnter();
    followQueue();
}

void TroopInfoQueuePanel::prepareShow() {
    // The queue is read before this method returns, so an empty list really means no troops and
    // its message may show right away. The check box follows later, with the setting's reply.
    m_list->setEmptyPanelEnabled(true);
    takeQueue(m_stationed);
    refill();
    ServiceHooks::sendRequest(std::make_shared<Protocol::City::GetGlobalSettingRequest>());
    listen("City", "getGlobalSetting", this, &TroopInfoQueuePanel::onResponse);
}

void TroopInfoQueuePanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // The cast gives null for a null message as well as for another reply type, so one test covers
    // both.
    auto* reply = dynamic_cast<Protocol::City::GetGlobalSettingRespons*>(message.get());
    if (isError || !reply) return;
    readSetting(reply->autoDiscardField != 0, reply->autoGather != 0);
}

void TroopInfoQueuePanel::onCheckBox(engine::Ref* sender, engine::ui::CheckBoxEventType type) {
    if (sender != m_checkBox) return;
    sendSetting(type == engine::ui::CheckBoxEventType::SELECTED);
}

bool TroopInfoAttacksPanel::init() {
    return initQueuePanel(kLayoutFile, TroopInfoAttacksItem::create(), "troopinfo_attack_empty_content", false);
}

// This tab's box stands for automatic gathering; the give-up flag is only remembered, so that
// sendSetting can pass it on unchanged.
void TroopInfoAttacksPanel::readSetting(bool autoDiscardField, bool autoGather) {
    m_checkBox->setSelectedState(autoGather);
    m_otherFlag = autoDiscardField;
}

// The request carries both flags, give-up first and gathering second. With give-up remembered as
// on, clearing the box sends 1, 0.
void TroopInfoAttacksPanel::sendSetting(bool selected) {
    ServiceHooks::sendRequest(std::make_shared<Protocol::City::SetGlobalSettingRequest>(m_otherFlag ? 1 : 0, selected ? 1 : 0));
}

bool TroopInfoGuardsPanel::init() {
    if (!initQueuePanel(kLayoutFile, TroopInfoGuardsItem::create(), "troopinfo_guard_empty_content", true)) return false;
    m_gatherAll = child<engine::ui::Button>("btn_gather_all");
    m_collectAll = child<engine::ui::Button>("btn_collect_all");
    if (!m_gatherAll || !m_collectAll) return false;
    m_gatherAll->addTouchEventListener(this, &TroopInfoGuardsPanel::onButtonClick);
    m_collectAll->addTouchEventListener(this, &TroopInfoGuardsPanel::onButtonClick);
    return true;
}

void TroopInfoGuardsPanel::readSetting(bool autoDiscardField, bool autoGather) {
    m_checkBox->setSelectedState(autoDiscardField);
    m_otherFlag = autoGather;
}

// The roles are swapped here: the box supplies the first flag and the remembered gathering flag
// the second. Ticking the box with gathering off sends 1, 0.
void TroopInfoGuardsPanel::sendSetting(bool selected) {
    ServiceHooks::sendRequest(std::make_shared<Protocol::City::SetGlobalSettingRequest>(selected ? 1 : 0, m_otherFlag ? 1 : 0));
}

void TroopInfoGuardsPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || (sender != m_gatherAll && sender != m_collectAll)) return;
    const bool start = sender == m_gatherAll;
    // The set sends a tile's grid id once even if several troops stand there. Starting picks
    // troops that don't gather, ending those that do: for a start, isGather 0 gives false != true
    // and is taken, while isGather 1 is left out. Tile ids are checked before they are converted.
    std::set<int> wids;
    for (const MemReportTroop& troop : m_troops)
        if ((troop.isGather != 0) != start && WorldIds::isValidTileId(troop.troop.targetcid))
            wids.insert(WorldIds::gridIdFromTileId(troop.troop.targetcid));
    const std::vector<int> list(wids.begin(), wids.end());
    if (start) {
        ServiceHooks::sendRequest(std::make_shared<Protocol::City::GatherAllFieldsStartRequest>(list));
        listen("City", "gatherAllFieldsStart", this, &TroopInfoQueuePanel::onResponse);
    } else {
        ServiceHooks::sendRequest(std::make_shared<Protocol::City::GatherAllFieldsEndRequest>(list));
        listen("City", "gatherAllFieldsEnd", this, &TroopInfoQueuePanel::onResponse);
    }
}

// One handler takes three replies, told apart by their action. After a gathering start or end the
// tab is loaded again, which also asks for the setting; that reply goes to the base and not to
// prepareShow, so the reload doesn't repeat itself.
void TroopInfoGuardsPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    const std::string action = message->getAction();
    if (action == "gatherAllFieldsStart" || action == "gatherAllFieldsEnd") {
        prepareShow();
    } else {
        TroopInfoQueuePanel::onResponse(isError, message);
    }
}

// ---- union troops ----

bool TroopInfoUnionPanel::init() {
    if (!initPanel(kLayoutFile, TroopInfoUnionItem::create())) return false;
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyleDark);
        empty->setTitleContent(text("troopinfo_union_empty_title"), text("troopinfo_union_empty_content"));
    }
    return true;
}

void TroopInfoUnionPanel::onEnter() {
    TroopInfoTabPanel::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(
        FieldTroopKickedBack, static_cast<TroopInfoTabPanel*>(this), &TroopInfoTabPanel::onTriggerEvent);
}

void TroopInfoUnionPanel::prepareShow() {
    // The troops aren't known until the reply, so the message for an empty list is held back;
    // otherwise it would claim there are none while the request runs. After an error it stays off.
    m_list->setEmptyPanelEnabled(false);
    ServiceHooks::sendRequest(std::make_shared<Protocol::Report::GetUnionTroopsRequest>());
    GameController::getInstance()->addResponseEventListener("Report", "getUnionTroops", this,
                                                            &TroopInfoUnionPanel::onResponse, true, kReplyTimeoutMillis);
}

void TroopInfoUnionPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::Report::GetUnionTroopsResponse*>(message.get());
    if (isError || !reply) return;
    m_list->setEmptyPanelEnabled(true);
    // The reply replaces the whole list, so an earlier answer leaves no doubles. Null entries are
    // skipped and the others copied.
    m_troops.clear();
    for (const auto& troop : reply->troops)
        if (troop) m_troops.push_back(*troop);
    refill();
}
