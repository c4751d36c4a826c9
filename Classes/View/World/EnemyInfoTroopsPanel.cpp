/*
 * Turns a reply about enemy troops into a list of live rows and a detail dialog for one of them.
 * The tab sends its request when it is prepared and again on EnemyTroopsChanged, then hands a good
 * reply to its list page. That page copies the troops and fills rows by index. A row keeps its own
 * copy, rewrites its message once a second and, when tapped, passes that copy to a new detail
 * dialog, which copies it again. No holder therefore depends on the reply or on another widget
 * staying alive.
 */
#include "View/World/EnemyInfoTroopsPanel.h"

#include <algorithm>
#include <string>

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemTechnic.h"
#include "Model/MemTroop.h"
#include "Protocol/ReportMessages.h"
#include "Service/LogicMessageController.h"
#include "Service/ServiceHooks.h"
#include "Service/TriggerArgs.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/ResourceUtil.h"
#include "Util/RowBound.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Dialog/LevelDetailDialog.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/ListRows.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/MainEnemyInfoDialog.h"
#include "View/World/TroopInfoUtil.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
constexpr int64_t kReplyTimeoutMillis = 20000;
constexpr float kTickSeconds = 1.f;
// The value of enemyTroop.task for a scouting troop; it picks the row's message, the strategy
// button's look and the arguments of the trick dialog.
constexpr int kScout = 2;
constexpr int kTowerBuilding = 19;
const char* const kUnknown = "????";
const char* const kDetailOwner = "EnemyInfoTroopsPanelDetailPage";
// Names that the detail dialog's init looks up one by one. A label used through getLabel without a
// null check has to be listed here.
const char* const kDetailLabels[] = {
    "lbl_start_title",  "lbl_start_name", "lbl_start_point", "lbl_destination_title", "lbl_destination_name",
    "lbl_destination_point", "lbl_time_title", "lbl_time", "lbl_method_title", "lbl_method", "lbl_user_title",
    "lbl_user", "lbl_union_title", "lbl_union", "lbl_hero_title", "lbl_hero", "lbl_level_title", "lbl_level"};
// Each value label beside its title.
const std::pair<const char*, const char*> kValueOfTitle[] = {
    {"lbl_start_title", "lbl_start_name"}, {"lbl_destination_title", "lbl_destination_name"},
    {"lbl_time_title", "lbl_time"},        {"lbl_method_title", "lbl_method"},
    {"lbl_user_title", "lbl_user"},        {"lbl_union_title", "lbl_union"},
    {"lbl_hero_title", "lbl_hero"},        {"lbl_level_title", "lbl_level"}};
// Column and row steps of the soldier grid; the column also bounds the width of the count beside
// each icon.
constexpr float kSoldierColumnWidth = 182.f;
constexpr float kSoldierRowHeight = 42.f;
constexpr float kNameFontSize = 20.f;
constexpr float kNameHeight = 27.f;

LocalizationManager* strings() { return LocalizationManager::getInstance(); }
long long nowSeconds() { return static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds()); }
// The value is built by the caller even when it stays hidden, so building it must work for troops
// with little data.
std::string revealed(bool shown, const std::string& value) { return shown ? value : kUnknown; }
std::string orUnknown(const std::string& value) { return value.empty() ? kUnknown : value; }
} // namespace

// ---- a row ----

bool EnemyInfoTroopItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_time = child<engine::ui::Text>("text_time");
    m_content = child<engine::ui::Text>("text_content");
    m_check = child<engine::ui::Button>("btn_check");
    if (!m_time || !m_content || !m_check) return false;
    // The row and its check button share one handler, so a tap on either opens the detail.
    setTouchEnabled(true);
    m_check->setTouchEnabled(true);
    addTouchEventListener(this, &EnemyInfoTroopItem::onButtonClick);
    m_check->addTouchEventListener(this, &EnemyInfoTroopItem::onButtonClick);
    return true;
}

void EnemyInfoTroopItem::onEnter() {
    WorldLayout::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(TrickUsedOnTroop, this,
                                                                           &EnemyInfoTroopItem::onTriggerEvent);
    schedule(schedule_selector(EnemyInfoTroopItem::updatePerSecond), kTickSeconds);
}

void EnemyInfoTroopItem::onExit() {
    unschedule(schedule_selector(EnemyInfoTroopItem::updatePerSecond));
    WorldLayout::onExit();
}

// Copies the troop, so the pointer need only live through the call. Null leaves the row as it was.
void EnemyInfoTroopItem::prepareShow(const MemEnemyReportTroop* troop) {
    if (!troop) return;
    m_troop = *troop;
    // Cleared before the first refresh: a row that counted down for one troop would otherwise
    // announce an arrival when it is given another that is already there.
    m_hadTimeLeft = false;
    // The start time is written once here; the ticks rewrite just the message.
    m_time->setText(TimeUtil::formatTimeSecondsToDataTime(m_troop.enemyTroop.starttime));
    refreshMessage();
}

// Rebuilds the whole message from the stored troop and the current time. It runs on filling and on
// each tick, so a changed endtime needs no other call to become visible.
void EnemyInfoTroopItem::refreshMessage() {
    // Saturating, so an extreme endtime cannot overflow into a wrong sign.
    const long long left = SaturatingMath::subtract(m_troop.enemyTroop.endtime, nowSeconds());
    // Fires on the change from time left to none. With 1 second left at one look and -1 at the
    // next, it fires at the second; later looks find the flag false. A troop that has already
    // arrived when first shown fires nothing.
    if (m_hadTimeLeft && left <= 0)
        GameController::getInstance()->getLogicMessageController()->trigger(EnemyTroopArrived);
    m_hadTimeLeft = left > 0;

    // A target of type 0 gets a localized word before its name; other types show the bare name.
    const std::string name = m_troop.targetType != 0
                                 ? m_troop.targetCityName
                                 : strings()->getString("enemyinfo_troop_target_city") + " " + m_troop.targetCityName;
    const int v = m_troop.targetViewLevel;
    // A tile id packs both coordinates as y * 1000 + x, so 345678 gives x 678 and y 345.
    const std::string targetX = revealed(v >= 1, std::to_string(m_troop.targetCid % 1000));
    const std::string targetY = revealed(v >= 1, std::to_string(m_troop.targetCid / 1000));
    const std::string target = revealed(v >= 1, name);
    // Clamped at 0, since a scout's message still prints the duration after the end time has
    // passed.
    const std::string timeLeft = revealed(v >= 3, TimeUtil::getDurationFullStringSeconds(left > 0 ? left : 0));
    const std::string user = revealed(v >= 4, m_troop.enemyUser);
    const std::string startX = revealed(v >= 5, std::to_string(m_troop.fromCid % 1000));
    const std::string startY = revealed(v >= 5, std::to_string(m_troop.fromCid / 1000));
    std::string message;
    // Scouts are tested first, so they keep this message after arriving too; it names neither the
    // user nor the origin.
    if (m_troop.enemyTroop.task == kScout) {
        message = strings()->formatString("enemyinfo_troop_scout_message", {targetX, targetY, timeLeft, target});
    } else if (left > 0) {
        message = strings()->formatString("enemyinfo_troop_info_message",
                                          {user, startX, startY, targetX, targetY, timeLeft, target});
    } else {
        // The arrived text takes no duration, so its arguments are one fewer than those of the
        // text above; both lists must match the placeholders in the strings.
        message = strings()->formatString("enemyinfo_troop_info_arrived_message",
                                          {user, startX, startY, targetX, targetY, target});
    }
    m_content->setText(message);
}

void EnemyInfoTroopItem::updatePerSecond(float) { refreshMessage(); }

void EnemyInfoTroopItem::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event != TrickUsedOnTroop) return;
    // Argument 0 has to point to a MemReportTroop, a different type from the row's
    // MemEnemyReportTroop; the two are matched by troop id.
    const auto* troop = args.getPointer<MemReportTroop>(0);
    // Takes over the end time alone. The label follows at the next tick, and since the flag is
    // kept, a countdown cut down to nothing still announces the arrival then.
    if (troop && troop->troop.id == m_troop.enemyTroop.id) m_troop.enemyTroop.endtime = troop->troop.endtime;
}

void EnemyInfoTroopItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Both the row and the button are registered with this handler; other senders and the earlier
    // touch phases are dropped.
    if (type != engine::ui::TouchEventType::ENDED || (sender != this && sender != m_check)) return;
    EnemyInfoTroopsPanelDetailPage* detail = EnemyInfoTroopsPanelDetailPage::create();
    if (!detail) return;
    ViewController::getInstance()->showDialog(detail);
    // Handing out the address of a member is fine here because the dialog copies the troop before
    // it returns.
    detail->prepareShow(&m_troop);
}

// ---- the list page ----

bool EnemyInfoTroopsPanelListPage::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    auto* holder = child<engine::ui::Widget>("panel_troops");
    m_list = DynamicAnimateVListView::create();
    // The pattern for the rows: the list gets this one item, and the item class supplies further
    // ones through createCloneInstance.
    EnemyInfoTroopItem* model = EnemyInfoTroopItem::create();
    if (!holder || !m_list || !model) return false;
    m_list->setSize(holder->getSize());
    holder->addChild(m_list);
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &EnemyInfoTroopsPanelListPage::onItemShow);
    // The empty panel is optional; without one the page still works, just with no text for an
    // empty list.
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyleDark);
        empty->setTitleContent(strings()->getString("enemyinfo_troop_empty_title"),
                               strings()->getString("enemyinfo_troop_empty_content"));
    }
    return true;
}

// Copies the troops by value, so the caller may drop them after the call. Null entries are
// skipped, which keeps the row count equal to the number of stored troops.
void EnemyInfoTroopsPanelListPage::prepareShow(const std::vector<const MemEnemyReportTroop*>& troops) {
    m_list->setEmptyPanelEnabled(true);
    m_troops.clear();
    for (const MemEnemyReportTroop* troop : troops)
        if (troop) m_troops.push_back(*troop);
    // Comes after the refill, because showing a row reads m_troops by index.
    ListRows::sync(m_list, static_cast<int>(m_troops.size()));
}

// Fills a row when the list asks for it. A widget of another type or an index outside the current
// troops is ignored, so a late call after the list has shrunk does no harm.
void EnemyInfoTroopsPanelListPage::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    auto* row = dynamic_cast<EnemyInfoTroopItem*>(widget);
    if (!row || index < 0 || index >= static_cast<int>(m_troops.size())) return;
    row->prepareShow(&m_troops[static_cast<std::size_t>(index)]);
}

// ---- the tab ----

bool EnemyInfoTroopsPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    auto* holder = child<engine::ui::Widget>("pageview_border/panel_content");
    m_detail = child<engine::ui::Button>("btn_detail");
    m_page = EnemyInfoTroopsPanelListPage::create();
    if (!holder || !m_detail || !m_page) return false;
    holder->addChild(m_page);
    m_detail->addTouchEventListener(this, &EnemyInfoTroopsPanel::onButtonClick);
    return true;
}

void EnemyInfoTroopsPanel::onEnter() {
    WorldLayout::onEnter();
    // A change in the enemy troops leads to a full new request; see onTriggerEvent.
    GameController::getInstance()->getLogicMessageController()->regTrigger(EnemyTroopsChanged, this,
                                                                           &EnemyInfoTroopsPanel::onTriggerEvent);
}

// The listener is added before the request goes out, so a quick reply finds it in place. Calling
// this again fetches the list anew.
void EnemyInfoTroopsPanel::prepareShow() {
    GameController::getInstance()->addResponseEventListener(Protocol::Report::GetEnemyTroopResponse::kType,
                                                            Protocol::Report::GetEnemyTroopResponse::kAction, this,
                                                            &EnemyInfoTroopsPanel::onResponse, true, kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::make_shared<Protocol::Report::GetEnemyTroopsRequest>());
}

void EnemyInfoTroopsPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // A null message also makes the cast give null, so one test covers a missing reply and one of
    // the wrong type. On failure the list keeps what it showed before.
    auto* reply = dynamic_cast<Protocol::Report::GetEnemyTroopResponse*>(message.get());
    if (isError || !reply) return;
    // Borrowed pointers: the message, held by the parameter, keeps the troops alive until the page
    // has copied them.
    std::vector<const MemEnemyReportTroop*> troops;
    for (const auto& troop : reply->troops) troops.push_back(troop.get());
    m_page->prepareShow(troops);
}

// The trigger's arguments are not read; whatever changed, the whole list is requested again.
void EnemyInfoTroopsPanel::onTriggerEvent(LogicTriggerEvent, int, const TriggerArgs&) { prepareShow(); }

void EnemyInfoTroopsPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || sender != m_detail) return;
    LevelDetailDialog* table = LevelDetailDialog::create();
    if (!table) return;
    // Set before showDialog, so the origin at the button is known by the time the dialog comes up.
    table->setEnterAnimateOriginPosition(m_detail->getWorldPosition());
    ViewController::getInstance()->showDialog(table);
    table->prepareShow(kTowerBuilding, 0, false, true);
}

// ---- a technic row ----

bool EnemyInfoTroopsPanelDetailPageInfoItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_name = child<engine::ui::Text>("text_name");
    m_count = child<engine::ui::Text>("text_count");
    m_background = child<engine::ui::ImageView>("imageview_bg");
    return m_name && m_count && m_background;
}

void EnemyInfoTroopsPanelDetailPageInfoItem::prepareShowTech(int index, int technicId, int level) {
    if (const MemTechnicInfo* info = DataManager::getInstance()->getTechnicInfo(technicId)) m_name->setText(info->name);
    // Puts the level right behind the name, so it must follow the name's setText, which changes
    // the width. A name at x 20 that is 100 wide puts the level at 120.
    m_count->setPositionX(m_name->getPositionX() + m_name->getSize().width);
    m_count->setText(strings()->getFormattedString("enemyinfo_txt_strategy_level", {level}));
    // Rows alternate by position: index 0 is light, 1 dark, 2 light.
    m_background->loadTexture(index % 2 != 0 ? ResourceName::Image::WORLD_UI_ITEM_BG_DARK
                                             : ResourceName::Image::WORLD_UI_ITEM_BG_LIGHT);
}

// ---- the detail ----

bool EnemyInfoTroopsPanelDetailPage::init() {
    if (!SlideDialog::init()) return false;
    m_root = loadLayout(kLayoutFile);
    if (!m_root) return false;
    addChild(m_root);
    m_detail = WidgetLookup::childAt(m_root, "pnl_detail", kDetailOwner);
    m_army = WidgetLookup::childAt(m_root, "pnl_army", kDetailOwner);
    m_armyUnknown = WidgetLookup::childAt(m_root, "pnl_army/lbl_army_noknow", kDetailOwner);
    m_technicUnknown = WidgetLookup::childAt(m_root, "lbl_tenic_noknow", kDetailOwner);
    auto* technics = WidgetLookup::childAt(m_root, "pnl_tenic", kDetailOwner);
    m_centreBar = WidgetLookup::childAt(m_root, "pnl_tenic/img_center_bar", kDetailOwner);
    m_strategy = WidgetLookup::widgetAt<engine::ui::Button>(m_root, "img_back/btn_strategy", kDetailOwner);
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(m_root, "img_back/btn_close", kDetailOwner);
    m_technics = DynamicAnimateVListView::create();
    auto* model = EnemyInfoTroopsPanelDetailPageInfoItem::create();
    if (!m_detail || !m_army || !m_armyUnknown || !m_technicUnknown || !technics || !m_centreBar || !m_strategy ||
        !m_close || !m_technics || !model)
        return false;
    // Failing here on a missing label lets the later code use getLabel's result without a check.
    for (const char* name : kDetailLabels)
        if (!getLabel(name)) return false;
    m_technics->setSize(technics->getSize());
    technics->addChild(m_technics);
    m_technics->setItemModel(model);
    m_technics->addItemShowEventListener(this, &EnemyInfoTroopsPanelDetailPage::onTechItemShow);
    // These start disabled; refreshListView and showSoldiers enable them when there is nothing to
    // list.
    for (engine::ui::Widget* hidden : {m_armyUnknown, m_technicUnknown, m_centreBar}) hidden->setEnabled(false);
    m_strategy->addTouchEventListener(this, &EnemyInfoTroopsPanelDetailPage::onButtonClick);
    m_close->addTouchEventListener(this, &EnemyInfoTroopsPanelDetailPage::onButtonClick);
    // The place labels get their handler once here; showPlace then turns touch on or off according
    // to whether the tile is known.
    for (const char* name : {"lbl_start_name", "lbl_start_point", "lbl_destination_name", "lbl_destination_point"})
        getLabel(name)->addTouchEventListener(this, &EnemyInfoTroopsPanelDetailPage::onButtonClick);
    // Until prepareShow brings a troop, getEnemyTroopId answers -1.
    m_troop.enemyTroop.id = -1;
    return true;
}

// Searches below m_detail at each call instead of keeping pointers; the name must be that of a
// text widget in the layout.
engine::ui::Text* EnemyInfoTroopsPanelDetailPage::getLabel(const std::string& name) const {
    return WidgetLookup::widgetAt<engine::ui::Text>(m_detail, name, kDetailOwner);
}

// Fills the dialog in a fixed order: values are moved beside their titles, the troop is copied,
// the labels are set, and then the technic and soldier parts read the copy. Null leaves the dialog
// unfilled.
void EnemyInfoTroopsPanelDetailPage::prepareShow(const MemEnemyReportTroop* troop) {
    if (!troop) return;
    // Just the scout case changes the button; for other tasks it keeps the look and title of the
    // layout.
    if (troop->enemyTroop.task == kScout) {
        m_strategy->loadTextureNormal("TarnholtUI/common_ui/common_ui_button_scale9_orange.png");
        m_strategy->setTitleText(strings()->getString("troopinfo_txt_anti_scout"));
    }
    // Has to run before showPlace, which measures the free room from the name label's position.
    for (const auto& [title, value] : kValueOfTitle) {
        engine::ui::Text* titleLabel = getLabel(title);
        getLabel(value)->setPositionX(titleLabel->getPositionX() + titleLabel->getSize().width);
    }
    m_troop = *troop;
    showPlace(getLabel("lbl_start_name"), getLabel("lbl_start_point"), m_troop.fromCid, m_troop.fromCityName,
              &m_startReplacement);
    showPlace(getLabel("lbl_destination_name"), getLabel("lbl_destination_point"), m_troop.targetCid,
              m_troop.targetCityName, &m_destinationReplacement);
    getLabel("lbl_user")->setText(orUnknown(m_troop.enemyUser));
    // An empty union name hides the tag as well; with a name the text reads like "[TAG]Name".
    getLabel("lbl_union")->setText(m_troop.enemyUnionName.empty()
                                       ? std::string(kUnknown)
                                       : "[" + m_troop.enemyUnionTag + "]" + m_troop.enemyUnionName);
    getLabel("lbl_hero")->setText(orUnknown(m_troop.enemyHeroName));
    getLabel("lbl_level")->setText(m_troop.enemyHeroLevel == 0 ? std::string(kUnknown)
                                                              : std::to_string(m_troop.enemyHeroLevel));
    // The same threshold as in the row, where level 3 reveals the time, but here as a date and
    // time instead of a countdown.
    getLabel("lbl_time")->setText(m_troop.targetViewLevel > 2
                                      ? TimeUtil::formatTimeSecondsToDataTime(m_troop.enemyTroop.endtime)
                                      : std::string(kUnknown));
    std::string method;
    // Task 0 reads as unknown, while a task without a case leaves the label empty.
    switch (m_troop.enemyTroop.task) {
    case 0: method = kUnknown; break;
    case 2: method = strings()->getString("world_city_txt_detect"); break;
    case 3: method = strings()->getString("world_city_txt_rob"); break;
    case 4: method = strings()->getString("world_city_txt_occupy"); break;
    default: break;
    }
    getLabel("lbl_method")->setText(method);
    // The ids come first, as the list takes its row count and each row's technic from them.
    refillAndSortList();
    refreshListView();
    showSoldiers();
}

void EnemyInfoTroopsPanelDetailPage::showPlace(engine::ui::Text* name, engine::ui::Text* point, int tileId,
                                               const std::string& cityName, engine::ui::Text** replacement) {
    if (tileId != 0) {
        name->setText(cityName);
        // Tile 345678 becomes "(678,345)".
        point->setText("(" + std::to_string(tileId % 1000) + "," + std::to_string(tileId / 1000) + ")");
        name->setTouchEnabled(true);
        point->setTouchEnabled(true);
        point->setEnabled(true);
    } else {
        name->setText(kUnknown);
        name->setTouchEnabled(false);
        point->setEnabled(false);
    }
    // Measured after setText, since the width depends on the new text. The point label's x is
    // treated as its right edge, hence the subtraction on the next line.
    const float nameRight = name->getPositionX() + name->getSize().width;
    const float pointLeft = point->getPositionX() - point->getSize().width;
    if (nameRight < pointLeft) {
        // Moves the point up against the name. With the name at 100 and 80 wide, and the point at
        // 300 and 90 wide, 180 is less than 210, so the point goes to 270 and spans 180 to 270.
        point->setPositionX(name->getPositionX() + name->getSize().width + point->getSize().width);
        return;
    }
    // Too long to sit beside the point: a fixed-width label takes the name's place.
    if (!*replacement) {
        *replacement = engine::ui::Text::create();
        if (!*replacement) return;
        m_detail->addChild(*replacement);
    }
    engine::ui::Text* label = *replacement;
    // Turned off before setSize, so the label keeps the given width instead of growing with its
    // text.
    label->ignoreContentAdaptWithSize(false);
    // The width runs from the name's x to the point's left edge: a name at 100 with the point
    // starting at 210 gets 110. The lower bound of 0 stops a negative width when the point begins
    // further left.
    label->setSize(engine::Size(std::max(0.f, pointLeft - name->getPositionX()), kNameHeight));
    label->setAnchorPoint(engine::Point(0.f, 0.5f));
    label->setPosition(name->getPosition());
    label->setFontSize(kNameFontSize);
    label->setText(tileId != 0 ? cityName : std::string(kUnknown));
    name->setVisible(false);
}

// A technic missing from the map counts as level 0.
int EnemyInfoTroopsPanelDetailPage::getValue(int technicId, const std::unordered_map<int32_t, int32_t>& technics) {
    const auto found = technics.find(technicId);
    return found == technics.end() ? 0 : found->second;
}

// An unordered_map has no dependable order, so the ids are copied out and sorted; the row index
// then leads to a fixed technic.
void EnemyInfoTroopsPanelDetailPage::refillAndSortList() {
    m_technicIds.clear();
    for (const auto& entry : m_troop.technis) m_technicIds.push_back(entry.first);
    std::sort(m_technicIds.begin(), m_technicIds.end());
}

void EnemyInfoTroopsPanelDetailPage::refreshListView() {
    ListRows::sync(m_technics, static_cast<int>(m_technicIds.size()));
    // The notice and the bar go together: both are enabled exactly when the troop has no technics
    // to list.
    m_technicUnknown->setEnabled(m_technicIds.empty());
    m_centreBar->setEnabled(m_technicIds.empty());
}

void EnemyInfoTroopsPanelDetailPage::onTechItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    auto* row = dynamic_cast<EnemyInfoTroopsPanelDetailPageInfoItem*>(widget);
    if (!row || index < 0 || index >= static_cast<int>(m_technicIds.size())) return;
    const int id = m_technicIds[static_cast<std::size_t>(index)];
    // The list position picks the id, and the id picks the level from the map, so the sorted
    // vector need not carry levels.
    row->prepareShowTech(index, id, getValue(id, m_troop.technis));
}

// Lays the soldiers out in rows of three, up to the bound RowBound gives. It adds children and
// removes none, so it fits a dialog that is filled once, as the row's handler does with each new
// one.
void EnemyInfoTroopsPanelDetailPage::showSoldiers() {
    m_armyUnknown->setEnabled(m_troop.soldierList.empty());
    const int shown = static_cast<int>(RowBound::rowsShown(m_troop.soldierList.size(), "EnemyInfoTroopsPanel"));
    int i = 0;
    for (const MemEnemySoldier& soldier : m_troop.soldierList) {
        if (i == shown) break;
        auto* icon = engine::ui::ImageView::create();
        auto* count = engine::ui::Text::create();
        if (!icon || !count) return;
        icon->loadTexture(ResourceUtil::getSoldierIconSmall(soldier.sid));
        // Columns run right and rows run down: soldier 4 is in column 1 of row 1, at x 80 + 182 =
        // 262 and y 142 - 42 = 100.
        icon->setPosition(engine::Point(80.f + static_cast<float>(i % 3) * kSoldierColumnWidth,
                                        142.f - static_cast<float>(i / 3) * kSoldierRowHeight));
        m_army->addChild(icon, 10);
        count->setFontSize(kNameFontSize);
        count->ignoreContentAdaptWithSize(false);
        // Uses the icon's width, so the texture must be loaded by now.
        count->setSize(engine::Size(kSoldierColumnWidth - icon->getSize().width, kSoldierRowHeight));
        count->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // 91 is half the column step. With a centred icon 40 wide, the count is 142 wide and spans
        // 20 to 162 from the icon's centre, just where the next icon begins.
        count->setPosition(icon->getPosition() + engine::Point(91.f, 0.f));
        // The count is a ready text from the data and is shown as it comes, not as a number.
        count->setText(soldier.countDesc);
        m_army->addChild(count, 10);
        ++i;
    }
}

// Hides this dialog before jumping. The tile id is passed by value, so it does not depend on the
// dialog's troop any more.
void EnemyInfoTroopsPanelDetailPage::jumpTo(int tileId) {
    hideDialog();
    TroopInfoUtil::jumpToWorld(tileId, {MainEnemyInfoDialog::kDialogType});
}

void EnemyInfoTroopsPanelDetailPage::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    DataManager* data = DataManager::getInstance();
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_strategy) {
        BundleData args;
        // Against a scout the trick is played on the own city, so the target must be a city and
        // the one currently selected; otherwise a toast explains and no dialog opens.
        if (m_troop.enemyTroop.task == kScout) {
            if (m_troop.targetType != 0) {
                ServiceHooks::showToast(2, strings()->getString("toast_scout_wild"));
                return;
            }
            if (m_troop.targetCid != data->getCurrentCityId()) {
                ServiceHooks::showToast(2, strings()->getString("toast_scout_not_thiscity"));
                return;
            }
            // Own is 1 and the troop 0 here, because the trick aims at the city; the branch below
            // sets own to 0 and names the enemy troop.
            args.addInt(DialogTypes::kTrickOwnKey, 1);
            args.addInt(DialogTypes::kTrickCityKey, m_troop.targetCid);
            args.addInt(DialogTypes::kTrickTroopKey, 0);
        } else {
            // Against other troops the current city is the one passed, whichever city the troop is
            // heading for.
            args.addInt(DialogTypes::kTrickOwnKey, 0);
            args.addInt(DialogTypes::kTrickCityKey, data->getCurrentCityId());
            args.addInt(DialogTypes::kTrickTroopKey, m_troop.enemyTroop.id);
        }
        args.addInt(DialogTypes::kTrickHeroKey, 0);
        ViewController::getInstance()->openDialog(DialogTypes::kTrick, args);
    } else if (m_troop.fromCid != 0 && (sender == getLabel("lbl_start_name") || sender == getLabel("lbl_start_point") ||
                                        sender == m_startReplacement)) {
        // Reached only with a known tile: a fromCid of 0 fails the condition, so there is no jump
        // to tile 0.
        jumpTo(m_troop.fromCid);
    } else if (m_troop.targetCid != 0 &&
               (sender == getLabel("lbl_destination_name") || sender == getLabel("lbl_destination_point") ||
                sender == m_destinationReplacement)) {
        jumpTo(m_troop.targetCid);
    }
}

VH_REGISTER_DIALOG(EnemyInfoTroopsPanelDetailPage, EnemyInfoTroopsPanelDetailPage::kDialogType)
