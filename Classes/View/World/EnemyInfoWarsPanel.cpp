/*
 * Lists the player's wars and keeps the countdown in each row running. The panel asks the server
 * for the wars, sorts the reply into m_wars and adjusts the list to that size; onItemShow then
 * fills a row from the entry with the same index. Rows tick once a second and raise
 * EnemyWarCountdownEnded when their time is up, and the panel answers that trigger, like
 * WarDeclared, by asking again. Entering the scene only registers the triggers, so prepareShow has
 * to be called for the first request. The detail button opens a separate popup with its own
 * layout.
 */
#include "View/World/EnemyInfoWarsPanel.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Protocol/ReportMessages.h"
#include "Service/LogicMessageController.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/ListRows.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
constexpr int64_t kReplyTimeoutMillis = 20000;
constexpr float kTickSeconds = 1.f;
constexpr int kDeclaring = 0;
constexpr int kInWar = 1;

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
long long nowSeconds() { return static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds()); }
} // namespace

// ---- a row ----

bool EnemyInfoWarItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_user = child<engine::ui::Text>("lbl_user");
    m_union = child<engine::ui::Text>("lbl_union");
    m_state = child<engine::ui::Text>("lbl_state");
    m_time = child<engine::ui::Text>("lbl_time");
    m_redBack = child<engine::ui::ImageView>("img_red_back");
    // The widgets are checked once here, so prepareShow and updatePerSecond can use the pointers
    // without testing them.
    if (!m_user || !m_union || !m_state || !m_time || !m_redBack) return false;
    m_redBack->setEnabled(false);
    return true;
}

void EnemyInfoWarItem::onEnter() {
    WorldLayout::onEnter();
    schedule(schedule_selector(EnemyInfoWarItem::updatePerSecond), kTickSeconds);
}

void EnemyInfoWarItem::onExit() {
    unschedule(schedule_selector(EnemyInfoWarItem::updatePerSecond));
    WorldLayout::onExit();
}

// Copies the war and works from the copy, so the caller's entry may go away while the row keeps
// ticking. A null war leaves the row as it was.
void EnemyInfoWarItem::prepareShow(const MemDeclareWar* war) {
    if (!war) return;
    m_war = *war;
    m_counting = true;
    // The row names the opponent: when the war's uid is the player's own, the other side is in the
    // another fields, otherwise it is in the my fields.
    const bool mine = m_war.uid == DataManager::getInstance()->getUser()->uid;
    const std::string& name = mine ? m_war.anotherName : m_war.myName;
    const std::string& unionName = mine ? m_war.anotherUnion : m_war.myUnion;
    const std::string& unionTag = mine ? m_war.anotherUnionTag : m_war.myUnionTag;
    m_user->setText(name);
    // An opponent without a union shows two dashes; tag AB with name Wolves gives [AB]Wolves.
    m_union->setText(unionName.empty() ? "--" : "[" + unionTag + "]" + unionName);
    // Any state but kDeclaring is drawn as under way, though the panel's onResponse passes on only
    // the two states named above.
    const bool inWar = m_war.state != kDeclaring;
    m_redBack->setEnabled(inWar);
    m_state->setText(text(inWar ? "enemyinfo_war_state_inwar" : "enemyinfo_war_state_declaringwar"));
    m_time->setText(TimeUtil::getDurationStringSeconds(SaturatingMath::subtract(m_war.endtime, nowSeconds())));
}

// Works out the time left from the end time at each tick instead of counting a number down, so a
// late tick corrects itself.
void EnemyInfoWarItem::updatePerSecond(float) {
    if (!m_counting) return;
    const long long left = SaturatingMath::subtract(m_war.endtime, nowSeconds());
    // With an end time of 1000, a tick at 999 leaves 1 and still draws, while a tick at 1000
    // leaves 0 and goes on to the end. The label is not redrawn then and keeps its last text.
    if (left >= 1) {
        m_time->setText(TimeUtil::getDurationStringSeconds(left));
        return;
    }
    // Cleared before the trigger goes out, so one countdown raises it once. Clearing it afterwards
    // would stop a countdown that a listener had just restarted through prepareShow.
    m_counting = false;
    GameController::getInstance()->getLogicMessageController()->trigger(EnemyWarCountdownEnded);
}

// ---- the tab ----

bool EnemyInfoWarsPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    auto* holder = child<engine::ui::Widget>("panel_wars");
    m_detail = child<engine::ui::Button>("btn_detail");
    m_list = DynamicAnimateVListView::create();
    EnemyInfoWarItem* model = EnemyInfoWarItem::create();
    if (!holder || !m_detail || !m_list || !model) return false;
    m_list->setSize(holder->getSize());
    holder->addChild(m_list);
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &EnemyInfoWarsPanel::onItemShow);
    // The empty panel is optional, so its absence does not fail init as a missing list or button
    // does.
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyleDark);
        empty->setTitleContent(text("enemyinfo_war_empty_title"), text("enemyinfo_war_empty_content"));
    }
    m_detail->addTouchEventListener(this, &EnemyInfoWarsPanel::onButtonClick);
    return true;
}

void EnemyInfoWarsPanel::onEnter() {
    WorldLayout::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    bus->regTrigger(WarDeclared, this, &EnemyInfoWarsPanel::onTriggerEvent);
    bus->regTrigger(EnemyWarCountdownEnded, this, &EnemyInfoWarsPanel::onTriggerEvent);
}

void EnemyInfoWarsPanel::prepareShow() {
    // Nothing reads "empty" while the list is on its way.
    m_list->setEmptyPanelEnabled(false);
    // The listener is in place before the request leaves, so the reply finds its handler.
    GameController::getInstance()->addResponseEventListener(Protocol::Report::GetUserInWarResponse::kType,
                                                            Protocol::Report::GetUserInWarResponse::kAction, this,
                                                            &EnemyInfoWarsPanel::onResponse, true, kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::make_shared<Protocol::Report::GetUserInWarRequest>());
}

void EnemyInfoWarsPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::Report::GetUserInWarResponse*>(message.get());
    // A null message also ends here, since casting a null pointer gives null. After an error or a
    // reply of another type the old wars and rows stay.
    if (isError || !reply) return;
    m_list->setEmptyPanelEnabled(true);
    m_wars.clear();
    // Taken from the reply as it came, so a war that is still being declared also sets the flag.
    DataManager::getInstance()->setIsWar(!reply->warList.empty());
    // One pass for each state puts the wars under way first and keeps the server's order within a
    // state: states 0, 1, 0 come out as entries 1, 0, 2. A null entry or one with any other state
    // is dropped.
    for (int state : {kInWar, kDeclaring}) {
        for (const auto& war : reply->warList)
            if (war && war->state == state) m_wars.push_back(*war);
    }
    // m_wars must be complete before the rows are adjusted, because onItemShow reads from it.
    ListRows::sync(m_list, static_cast<int>(m_wars.size()));
}

void EnemyInfoWarsPanel::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    auto* row = dynamic_cast<EnemyInfoWarItem*>(widget);
    if (!row || index < 0 || index >= static_cast<int>(m_wars.size())) return;
    row->prepareShow(&m_wars[static_cast<std::size_t>(index)]);
}

// Either trigger leads to a full reload rather than an edit of m_wars, so the order and the war
// flag are worked out again from the server's list.
void EnemyInfoWarsPanel::onTriggerEvent(LogicTriggerEvent, int, const TriggerArgs&) { prepareShow(); }

void EnemyInfoWarsPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || sender != m_detail) return;
    EnemyInfoWarsIntroductionDialog* intro = EnemyInfoWarsIntroductionDialog::create();
    if (!intro) return;
    intro->prepareShow();
    // Set before the dialog is shown, so that its opening animation can start at the button.
    intro->setEnterAnimateOriginPosition(m_detail->getWorldPosition());
    ViewController::getInstance()->showDialog(intro);
}

// ---- the introduction ----

bool EnemyInfoWarsIntroductionDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    const char* owner = "EnemyInfoWarsIntroductionDialog";
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_back/btn_close", owner);
    if (!m_close) return false;
    // A missing label is skipped and the popup still opens; only the close button is required, as
    // without it this class offers no way to close.
    for (const char* path : {"img_back/lbl_intro_1", "img_back/lbl_intro_2"})
        if (auto* label = WidgetLookup::widgetAt<engine::ui::Text>(root, path, owner)) label->setHtmlEnabled(true);
    m_close->addTouchEventListener(this, &EnemyInfoWarsIntroductionDialog::onButtonClick);
    return true;
}

void EnemyInfoWarsIntroductionDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

VH_REGISTER_DIALOG(EnemyInfoWarsIntroductionDialog, EnemyInfoWarsIntroductionDialog::kDialogType)
