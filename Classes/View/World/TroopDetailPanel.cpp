/*
 * Shows one troop's hero, route, load, gathering progress and tricks, and sends the user's orders
 * for it. prepareShow copies the record and fills everything; after that update repeats the parts
 * that depend on time or state on every frame while the panel is on screen. The list rows are
 * reused between showings, so their order has to match the data. Taps all arrive in onButtonClick,
 * which sends a request, asks for confirmation first or opens another view. A reply to an order
 * changes nothing here; the picture changes with the next prepareShow.
 */
#include "View/World/TroopDetailPanel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Net/AppMessage.h"
#include "Protocol/CityMessages.h"
#include "Protocol/UserMessages.h"
#include "Protocol/WorldMessages.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/MarkupEscape.h"
#include "Util/RowBound.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "Util/WorldIds.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/HeroRecordView.h"
#include "View/World/FieldTroopCarryItem.h"
#include "View/World/TroopDetailGatherGoodsDialog.h"
#include "View/World/TroopInfoUtil.h"
#include "View/World/TroopTrickItem.h"
#include "View/World/WorldPlaceText.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {

constexpr int64_t kReplyTimeoutMillis = 20000;
constexpr int kReturning = 1;
constexpr int kStationed = 4;
// This is compared with the troop's cityType, not with its state as the two above are.
constexpr int kLandTile = 1;
// One hundredth of a day of 86400 seconds, so the gathering bar fills in 24 hours.
constexpr int kSecondsPerPercent = 864;
const engine::Color3B kNotEnough(255, 0, 0);
const engine::Color3B kEnough(0, 129, 6);

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
std::string format(const char* key, const std::string& value) {
    return LocalizationManager::getInstance()->formatString(key, std::vector<std::string>{value});
}

// The name (escaped, or "city"), the level when there is one and the blue place.
std::string placeText(const std::string& name, int tileId, int level) {
    // The name is escaped because the result is shown as HTML: markup inside a city name must not
    // be read as tags.
    std::string out = name.empty() ? text("common_text_city") : MarkupEscape::escape(name);
    // A negative level means there is none to show. A name of Oak with level 3 gives Oak(Lv.3)
    // before the place.
    if (level >= 0) out += "(Lv." + std::to_string(level) + ")";
    return out + "<font color='#4762a7'>" + WorldPlaceText::of(tileId) + "</font>";
}

// Ids 10 and 13 end by the clock, while 11 and 12 end when the troop turns back, whatever their
// endTime says. Other ids don't expire here.
bool expires(const MemTroopTrick& trick, int state, long long now) {
    if (now >= trick.endTime && (trick.trickId == 10 || trick.trickId == 13)) return true;
    return state == kReturning && (trick.trickId == 11 || trick.trickId == 12);
}

void setShown(engine::ui::Widget* widget, bool shown) { widget->setEnabled(shown); }

} // namespace

bool TroopDetailPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_faceHolder = child<engine::ui::Widget>("panel_top/panel_heroface");
    m_carry = child<engine::ui::ListView>("panel_top/listview_troop_detail");
    m_origin = child<engine::ui::Text>("panel_top/text_origin");
    m_destination = child<engine::ui::Text>("panel_top/text_destination");
    m_gatherPanel = child<engine::ui::Widget>("panel_gather");
    m_bar = child<engine::ui::LoadingBar>("panel_gather/imageview_progress_bg/progress_collect");
    m_collect = child<engine::ui::Button>("panel_gather/btn_collect");
    m_goods = child<engine::ui::Button>("panel_gather/btn_gather_goods");
    m_haveGoods = child<engine::ui::Button>("panel_gather/btn_gather_have_goods");
    m_tricks = child<engine::ui::ListView>("panel_tricks/listview_tricks");
    m_strategy = child<engine::ui::Button>("panel_tricks/btn_strategy");
    m_callback = child<engine::ui::Button>("panel_bottom/btn_callback");
    m_kickback = child<engine::ui::Button>("panel_bottom/btn_kickback");
    m_gather = child<engine::ui::Button>("panel_bottom/btn_gather");
    m_face = HeroFace::create();
    // These labels aren't kept. They are looked up once so that a layout lacking one fails here,
    // because later code uses getLabel results without a null test.
    const char* labels[] = {"panel_top/text_heroname", "panel_top/text_username", "panel_top/text_complete_time",
                            "panel_gather/imageview_progress_bg/text_gather_time", "panel_gather/text_gather_message"};
    for (const char* path : labels)
        if (!child<engine::ui::Text>(path)) return false;
    // Later methods use these members unchecked, so init must fail if one is missing.
    if (!m_faceHolder || !m_carry || !m_origin || !m_destination || !m_gatherPanel || !m_bar || !m_collect ||
        !m_goods || !m_haveGoods || !m_tricks || !m_strategy || !m_callback || !m_kickback || !m_gather || !m_face)
        return false;
    m_face->setFaceSize(m_faceHolder->getSize());
    m_face->setShowStar(true);
    m_face->setTouchEnabled(true);
    m_faceHolder->addChild(m_face);
    // No troop is known yet, so these stay disabled until prepareShow or update decides.
    for (engine::ui::Button* button : {m_goods, m_haveGoods, m_kickback, m_callback, m_gather}) button->setEnabled(false);
    for (engine::ui::Widget* widget : std::initializer_list<engine::ui::Widget*>{
             m_kickback, m_callback, m_strategy, m_gather, m_collect, m_destination, m_origin, m_face, m_goods, m_haveGoods})
        widget->addTouchEventListener(this, &TroopDetailPanel::onButtonClick);
    // Both texts hold the markup made by placeText, and both react to a tap by jumping to their
    // tile.
    for (engine::ui::Text* link : {m_origin, m_destination}) {
        link->setTouchEnabled(true);
        link->setHtmlEnabled(true);
    }
    return true;
}

void TroopDetailPanel::onEnter() {
    WorldLayout::onEnter();
    scheduleUpdate();
}

void TroopDetailPanel::onExit() {
    unscheduleUpdate();
    WorldLayout::onExit();
}

engine::ui::Button* TroopDetailPanel::getButton(const char* path) const {
    // The lookup takes a non-const widget, hence the cast; the lookup itself is the only use made
    // of it.
    return WidgetLookup::widgetAt<engine::ui::Button>(const_cast<TroopDetailPanel*>(this), path, m_layoutFile);
}

engine::ui::Text* TroopDetailPanel::getLabel(const char* path) const {
    return WidgetLookup::widgetAt<engine::ui::Text>(const_cast<TroopDetailPanel*>(this), path, m_layoutFile);
}

bool TroopDetailPanel::isOwnTroop() const { return m_troop.troop.uid == DataManager::getInstance()->getUser()->uid; }

// Requests name the target by grid id while the troop stores a tile id. onButtonClick checks that
// the tile is on the map before its branches call this.
int TroopDetailPanel::targetWid() const { return WorldIds::gridIdFromTileId(m_troop.troop.targetcid); }

// Runs each frame, so elapsed time, buttons and expired tricks move on without any event from
// outside.
void TroopDetailPanel::update(float) {
    updateGatherInfos();
    updateFuncButtons();
    checkExpiredTricks();
}

void TroopDetailPanel::prepareShow(const MemReportTroop* troop, bool ownField) {
    // Null keeps the troop shown so far, yet the field flag is still replaced and the whole panel
    // redrawn.
    if (troop) m_troop = *troop;
    m_ownField = ownField;
    m_face->refresh(m_troop.heroface, m_troop.heroStar);
    getLabel("panel_top/text_username")->setText(format("main_troop_detail_txt_leader", m_troop.username));
    getLabel("panel_top/text_heroname")
        ->setText(format("main_troop_detail_txt_hero", m_troop.troop.heroname.empty() ? "--" : m_troop.troop.heroname));
    // The level of -1 keeps the origin free of a level suffix; the destination passes its real
    // one.
    m_origin->setText(format("main_troop_detail_txt_origin", placeText(m_troop.fromcity, m_troop.troop.cid, -1)));
    m_destination->setText(format("main_troop_detail_txt_destination",
                                  placeText(m_troop.targetcity, m_troop.troop.targetcid, m_troop.targetLevel)));
    getLabel("panel_top/text_complete_time")
        ->setText(format("main_troop_detail_txt_finishtime", m_troop.troop.state == kStationed
                                                                 ? std::string("--")
                                                                 : TimeUtil::formatTimeSecondsToDataTime(m_troop.troop.endtime)));
    updateGatherInfos();
    updateFuncButtons();
    // Both holds last to the end of the method and so span all three fills below.
    engine::ui::ListView::LayoutHold carryHold(m_carry);
    engine::ui::ListView::LayoutHold trickHold(m_tricks);
    // Soldiers must come before resources: the first call restarts the carry row count, and the
    // second continues it and trims what is left over.
    initSoldierItems();
    initResourceItems();
    initTrickItems();
}

void TroopDetailPanel::updateGatherInfos() {
    const bool own = isOwnTroop();
    if (m_troop.isGather != 0) {
        setShown(m_gatherPanel, true);
        // The subtraction saturates, so an extreme start time can't overflow and turn into a false
        // duration.
        const long long elapsed =
            SaturatingMath::subtract(GameController::getInstance()->getCurrentWholeSeconds(), m_troop.gatherStartTime);
        getLabel("panel_gather/imageview_progress_bg/text_gather_time")->setText(TimeUtil::getDurationStringSeconds(elapsed));
        // The percentage is held between 1 and 100. 43200 seconds give 50, while 500 seconds
        // divide to 0 and are raised to 1, as is a start time in the future.
        m_bar->setPercent(static_cast<int>(std::max<long long>(1, std::min<long long>(100, elapsed / kSecondsPerPercent))));
        const bool enough = elapsed >= kEnoughGatherSeconds;
        // Exactly one of the two goods buttons is enabled at a time; both open the same estimate.
        m_goods->setEnabled(!enough);
        m_haveGoods->setEnabled(enough);
        engine::ui::Text* message = getLabel("panel_gather/text_gather_message");
        message->setText(text(enough ? "main_troop_detail_txt_gather_enough_time" : "main_troop_detail_txt_gather_notenough_time"));
        message->setColor(enough ? kEnough : kNotEnough);
        m_gather->setEnabled(false);
    } else {
        setShown(m_gatherPanel, false);
        // Gathering can start only from a troop stationed in the user's own field.
        const bool gatherable = m_ownField && m_troop.troop.state == kStationed;
        m_gather->setEnabled(gatherable);
        if (gatherable)
            m_gather->setTitleText(text(m_troop.cityType == kLandTile ? "world_field_btn_create" : "main_troop_detail_btn_gather"));
    }
    // This has to follow both branches, since the second may just have enabled the button for
    // another player's troop.
    if (!own) m_gather->setEnabled(false);
}

void TroopDetailPanel::updateFuncButtons() {
    const bool own = isOwnTroop();
    if (m_troop.isGather != 0) {
        if (own) {
            m_kickback->setEnabled(false);
            m_callback->setEnabled(true);
            // The button is unlit but still enabled, so a tap goes on to the confirmation.
            WidgetLookup::setLit(m_callback, false);
        } else {
            m_callback->setEnabled(false);
            m_kickback->setEnabled(m_ownField);
            if (m_ownField) WidgetLookup::setLit(m_kickback, false);
        }
        // A gathering troop is finished here; its button titles stay as they were.
        return;
    }
    // Both buttons are first put back to enabled and lit, which clears what an earlier gathering
    // or returning state left behind. The two lines after the loop then narrow this down.
    for (engine::ui::Button* button : {m_callback, m_kickback}) {
        button->setEnabled(true);
        WidgetLookup::setLit(button, true);
    }
    m_callback->setEnabled(own);
    // At most one of the two remains enabled: callback for the user's own troop, kickback for
    // another player's troop in the user's field, neither for another player's troop elsewhere.
    m_kickback->setEnabled(m_ownField && !own);
    const bool returning = m_troop.troop.state == kReturning;
    for (engine::ui::Button* button : {m_callback, m_kickback}) {
        // On the way back, only the enabled button is dimmed and renamed. Otherwise both get their
        // normal titles again, even a disabled one, so no old title survives.
        if (returning && button->isEnabled()) {
            WidgetLookup::setLit(button, false);
            button->setTitleText(text("main_troop_detail_btn_in_back"));
        } else if (!returning) {
            button->setTitleText(text(button == m_callback ? "main_troop_detail_btn_callback" : "main_troop_detail_btn_kickback"));
        }
    }
}

// The rows a showing leaves are filled again by the next one: a troop refreshed again and again
// makes its rows once.
FieldTroopCarryItem* TroopDetailPanel::nextCarryRow() {
    auto* row = dynamic_cast<FieldTroopCarryItem*>(m_carry->getItem(static_cast<int>(m_carryRows)));
    if (row) {
        row->clearEntries();
    } else {
        row = FieldTroopCarryItem::create();
        // The count isn't raised on failure, so the next call tries the same position again.
        if (!row) return nullptr;
        m_carry->pushBackCustomItem(row);
    }
    ++m_carryRows;
    // The count has already grown, so rows are numbered from 1.
    row->prepareShow(static_cast<int>(m_carryRows));
    return row;
}

void TroopDetailPanel::initSoldierItems() {
    m_carryRows = 0;
    std::vector<std::pair<int, int>> kinds;
    // Kinds with no soldiers left are dropped, so they take no place in a row.
    for (const auto& soldier : m_troop.troop.soldiers)
        if (soldier.second > 0) kinds.emplace_back(soldier.first, soldier.second);
    // Sorting by kind keeps each soldier in the same place from one refresh to the next, whatever
    // order the record has.
    std::sort(kinds.begin(), kinds.end());
    kinds.resize(RowBound::rowsShown(kinds.size(), "TroopDetailPanel soldiers"));
    // This row is left without entries and stands above the soldiers.
    nextCarryRow();
    FieldTroopCarryItem* row = nullptr;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Each row takes three kinds. Seven kinds need rows of 3, 3 and 1, which makes four rows
        // with the empty one above.
        if (i % 3 == 0) row = nextCarryRow();
        if (row) row->addSoldierItem(kinds[i].first, kinds[i].second);
    }
}

void TroopDetailPanel::initResourceItems() {
    const MemTroop& t = m_troop.troop;
    // The first number of each pair is the resource type passed to the row. Gold has type 0 but
    // comes last. The leading empty set makes a row without entries, as for the soldiers.
    const std::vector<std::vector<std::pair<int, int>>> rows = {
        {}, {{1, t.resFood}, {2, t.resWood}, {3, t.resStone}}, {{4, t.resIron}, {0, t.resGold}}};
    // Three more rows follow the soldier rows, and surplus rows are then cut from the end. Going
    // from seven kinds to two shrinks the list from 7 rows to 5.
    for (const auto& entries : rows) {
        FieldTroopCarryItem* row = nextCarryRow();
        if (!row) continue;
        for (const auto& entry : entries) row->addResourceItem(entry.first, entry.second);
    }
    while (m_carry->getItems().size() > m_carryRows) m_carry->removeLastItem();
}

void TroopDetailPanel::padTrickRows() {
    while (static_cast<int>(m_tricks->getItems().size()) < kTrickRows) {
        EmptyTroopTrickItem* row = EmptyTroopTrickItem::create();
        // Returning is what ends the loop here: with no row added, the size would never reach
        // kTrickRows.
        if (!row) return;
        m_tricks->pushBackCustomItem(row);
    }
}

// The trick rows come first and the empty ones after them; both kinds are kept and filled again.
void TroopDetailPanel::initTrickItems() {
    const std::size_t most = RowBound::rowsShown(m_troop.trickList.size(), "TroopDetailPanel tricks");
    std::size_t shown = 0;
    for (const MemTroopTrick& trick : m_troop.trickList) {
        // Stops at the bound even if the troop has more tricks; m_troop keeps the full list.
        if (shown == most) break;
        auto* row = dynamic_cast<TroopTrickItem*>(m_tricks->getItem(static_cast<int>(shown)));
        if (!row) {
            row = TroopTrickItem::create();
            // A trick whose row can't be made is skipped and uses up no position, so the rows stay
            // without gaps.
            if (!row) continue;
            // Inserting at this index pushes the empty rows down and keeps the trick rows in
            // front.
            m_tricks->insertCustomItem(row, static_cast<int>(shown));
        }
        row->prepareShow(&trick);
        ++shown;
    }
    // Counts on past the filled rows to find trick rows left by the last showing. If three stood
    // here and one trick remains, rows 2 and 1 are removed, in that order.
    std::size_t tricks = shown;
    while (dynamic_cast<TroopTrickItem*>(m_tricks->getItem(static_cast<int>(tricks)))) ++tricks;
    // Dropped from the last one back, so the rows after them stay few.
    while (tricks > shown) m_tricks->removeItem(static_cast<int>(--tricks));
    // Inserted trick rows may have pushed the list beyond its length, so extra rows are taken off
    // the end. The final padding covers the opposite case, after removals.
    const std::size_t wanted = std::max<std::size_t>(shown, kTrickRows);
    while (m_tricks->getItems().size() > wanted) m_tricks->removeLastItem();
    padTrickRows();
}

void TroopDetailPanel::checkExpiredTricks() {
    const long long now = static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds());
    engine::ui::ListView::LayoutHold hold(m_tricks);
    // The index is the row of the trick being looked at and relies on initTrickItems having laid
    // rows out in list order.
    std::size_t index = 0;
    for (auto it = m_troop.trickList.begin(); it != m_troop.trickList.end();) {
        if (expires(*it, m_troop.troop.state, now)) {
            // After an erase the index stays, because the next row moves up into its place. If the
            // second of three tricks expires, row 1 is removed and the third trick is now row 1.
            it = m_troop.trickList.erase(it);
            // The list of tricks may be longer than the rows shown, so the index is checked first.
            if (index < m_tricks->getItems().size()) m_tricks->removeItem(static_cast<int>(index));
        } else {
            ++it;
            ++index;
        }
    }
    padTrickRows();
}

void TroopDetailPanel::jumpToWorld(int tileId) { TroopInfoUtil::jumpToWorld(tileId, true); }

void TroopDetailPanel::request(std::shared_ptr<AppMessage> message, const char* type, const char* action) {
    // The listener is registered before sending, so it is in place whenever the reply comes. Type
    // and action must be those of the message sent.
    GameController::getInstance()->addResponseEventListener(type, action, this, &TroopDetailPanel::onResponse, true,
                                                            kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::move(message));
}

void TroopDetailPanel::confirm(const char* titleKey, const char* contentKey,
                               void (TroopDetailPanel::*member)(engine::Ref*, WarningDialogEventType)) {
    CommonWarningDialog* warning = CommonWarningDialog::create();
    if (!warning) return;
    warning->prepareShow(text(titleKey), text(contentKey), false, true);
    // The member runs when the user answers. It reads the troop id at that moment, so a refresh in
    // between is taken into account.
    warning->setEventCallFunc(this, member);
    ViewController::getInstance()->showDialog(warning);
}

void TroopDetailPanel::onCallbackWarningEvent(engine::Ref*, WarningDialogEventType event) {
    if (event == WarningDialogEventConfirm)
        request(std::make_shared<Protocol::City::CallBackFieldTroopRequest>(m_troop.troop.id), "City", "callBackFieldTroop");
}

void TroopDetailPanel::onKickWarningEvent(engine::Ref*, WarningDialogEventType event) {
    if (event == WarningDialogEventConfirm)
        request(std::make_shared<Protocol::City::KickBackFieldTroopRequest>(m_troop.troop.id), "City", "kickBackFieldTroop");
}

void TroopDetailPanel::onResponse(bool, std::shared_ptr<AppMessage>) {}

void TroopDetailPanel::onHeroReply(bool isError, std::shared_ptr<AppMessage> message) {
    // A null message and a reply of another type both give null here and are dropped.
    auto* reply = dynamic_cast<Protocol::User::LoadHeroDetailRespons*>(message.get());
    if (isError || !reply) return;
    // The hero card's type is shared with the city summary: the class name picks it.
    BaseDialog* dialog = DialogRegistry::create(DialogTypes::kHeroDetail, "HeroDetailDialog");
    // The card is filled through this interface, without needing its class. A failed creation also
    // ends in null.
    auto* view = dynamic_cast<HeroRecordView*>(dialog);
    if (!view) return;
    view->prepareShow(reply->heroDetail.hero);
    // Only a popup has an opening animation to place; it starts from the hero's face.
    if (auto* popup = dynamic_cast<PopupDialog*>(dialog)) popup->setEnterAnimateOriginPosition(m_faceHolder->getWorldPosition());
    ViewController::getInstance()->showDialog(dialog);
}

void TroopDetailPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    ViewController* view = ViewController::getInstance();
    if (sender == m_callback) {
        confirm("ui_common_txt_callback_title", "ui_common_txt_callback_content", &TroopDetailPanel::onCallbackWarningEvent);
    } else if (sender == m_kickback) {
        confirm("ui_common_txt_kickback_title", "ui_common_txt_kickback_content", &TroopDetailPanel::onKickWarningEvent);
    } else if (sender == m_strategy) {
        // Tricks need a hero, so a troop without one gets a toast instead of the dialog.
        if (m_troop.troop.hid > 0) {
            BundleData args;
            args.addInt(DialogTypes::kTrickOwnKey, 1);
            args.addInt(DialogTypes::kTrickCityKey, DataManager::getInstance()->getCurrentCityId());
            args.addInt(DialogTypes::kTrickTroopKey, m_troop.troop.id);
            args.addInt(DialogTypes::kTrickHeroKey, m_troop.troop.hid);
            view->openDialog(DialogTypes::kTrick, args);
        } else {
            ServiceHooks::showToast(4, text("toast_message_self_troop_no_hero_trick_unusable"));
        }
    } else if ((sender == m_gather || sender == m_collect) && !WorldIds::isValidTileId(m_troop.troop.targetcid)) {
        // This branch stands ahead of the gather and collect ones and catches both, so neither
        // converts a tile that is off the map.
        engine::log("TroopDetailPanel: troop %d targets tile %d, off the map; nothing sent", m_troop.troop.id,
                    m_troop.troop.targetcid);
    } else if (sender == m_gather) {
        // On a land tile the same button founds a city, and that request names the grid but no
        // troop.
        if (m_troop.cityType == kLandTile) {
            request(std::make_shared<Protocol::World::CreateCityFromLandRequest>(targetWid()), "World", "createCityFromLand");
        } else {
            request(std::make_shared<Protocol::City::GatherFieldStartRequest>(targetWid(), m_troop.troop.id), "City",
                    "gatherFieldStart");
        }
    } else if (sender == m_collect) {
        request(std::make_shared<Protocol::City::GatherFieldEndRequest>(targetWid()), "City", "gatherFieldEnd");
    } else if (sender == m_destination) {
        jumpToWorld(m_troop.troop.targetcid);
    } else if (sender == m_origin) {
        jumpToWorld(m_troop.troop.cid);
    } else if (sender == m_face) {
        // A face id of 0 leaves no hero to open.
        if (m_troop.heroface == 0) return;
        // The user's own hero is loaded from the server and shown in onHeroReply; another player's
        // opens at once by its hero id.
        if (isOwnTroop()) {
            GameController::getInstance()->addResponseEventListener("User", "loadHeroDetail", this,
                                                                    &TroopDetailPanel::onHeroReply, true, kReplyTimeoutMillis);
            ServiceHooks::sendRequest(std::make_shared<Protocol::User::LoadHeroDetailRequest>(m_troop.troop.hid));
        } else {
            BundleData args;
            args.addInt("hid", m_troop.troop.hid);
            view->openDialog(DialogTypes::kHeroRankInfo, args);
        }
    } else if (sender == m_goods || sender == m_haveGoods) {
        if (TroopDetailGatherGoodsDialog* goods = TroopDetailGatherGoodsDialog::create()) {
            goods->setEnterAnimateOriginPosition(m_goods->getWorldPosition());
            view->showDialog(goods);
            // The troop's cityType serves as the tile type that selects the yield. This call comes
            // after showDialog, so the dialog starts its timer once it has been shown.
            goods->prepareShow(m_troop.cityType, m_troop.gatherLevel, m_troop.gatherFoodStore, m_troop.gatherStartTime,
                               m_troop.gatherSecondTime, m_troop.troop.fooduse);
        }
    }
}
