/*
 * Counts down one queue and lets the player shorten it with goods. A prepareShow call stores the
 * queue's identity and times, subscribes to its change event and asks for the goods, whose reply
 * in turn leads to a request for shop offers. Using goods sends another request, and its reply
 * goes back through the same prepareShow methods with the new times. Meanwhile update redraws from
 * the stored times and closes the dialog at the end. Replies arrive in onResponse, events in
 * onTriggerEvent.
 */
#include "View/Admin/ProgressBoostDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Model/MemQueue.h"
#include "Model/MemTroop.h"
#include "Net/AppMessage.h"
#include "Net/JsonRead.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/ShopMessages.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "View/Admin/GoodsBoostLists.h"
#include "View/Admin/ProgressBoostItem.h"
#include "View/Admin/ProgressClock.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicVListView.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;
using engine::ui::TouchEventType;

namespace {

const char* const kOwner = "ProgressBoostDialog";

// The goods list request, its reply's action and the queue event of each kind.
struct KindRoad {
    // Must be the action under which the reply to the request chosen in requestGoodsList arrives.
    const char* listAction;
    LogicTriggerEvent changed;
};

// The table is indexed by the kKind constants, so its order must follow theirs. It is static,
// which keeps the returned pointer valid after the call; a kind outside 0 to 4 gives null.
const KindRoad* roadOf(int kind) {
    static const KindRoad roads[] = {
        {"getMojiaGoods", BuildingQueueChanged},  {"getMojiaGoods", TechnicQueueChanged},
        {"getXunlianshiGoods", BarrackQueueChanged}, {"getXunlianshiGoods", DefenceQueueChanged},
        {"getJiXingjunGoods", TroopQueueChanged},
    };
    if (kind < 0 || kind > 4) return nullptr;
    return &roads[kind];
}

// Routes the reply of one action to onResponse. It is called before the matching send, so that the
// listener is in place when the reply comes.
void listen(ProgressBoostDialog* dialog, const char* type, const char* action) {
    GameController::getInstance()->addResponseEventListener(type, action, dialog, &ProgressBoostDialog::onResponse,
                                                            true, kReplyTimeoutMillis);
}

} // namespace

bool ProgressBoostDialog::init() {
    if (!initWithSlideDirection(SlideFromLeft, kDefaultDuration)) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    engine::ui::Widget* listPanel = childAt(layout, "panel_listview_goods");
    m_mask = childAt(layout, "pnl_mask");
    m_close = widgetAt<engine::ui::Button>(layout, "btn_close");
    m_bar = widgetAt<engine::ui::LoadingBar>(layout, "imageview_detail/imageview_loading_bg/loadingbar_progress");
    m_timeLeft = widgetAt<engine::ui::Text>(layout, "imageview_detail/text_time_left");
    m_gold = widgetAt<engine::ui::Text>(layout, "imageview_detail/imageview_money_count_bg/text_gold_count");
    m_shop = widgetAt<engine::ui::Button>(layout, "imageview_detail/btn_shop");
    // The model is the pattern row: the list makes its rows through the model's
    // createCloneInstance.
    ProgressBoostItem* model = ProgressBoostItem::create();
    m_list = DynamicVListView::create();
    // Checks all the widgets together before the first one is used, so a changed layout file makes
    // init fail instead of crashing on a null pointer.
    if (!foundAll(kOwner, kLayoutFile, {listPanel, m_mask, m_close, m_bar, m_timeLeft, m_gold, m_shop, model, m_list}))
        return false;
    m_list->setSize(listPanel->getSize());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &ProgressBoostDialog::onItemShow);
    // While the guide is running the list takes no touches of its own.
    m_list->setTouchEnabled(!GuideManager::getInstance()->isGuideState());
    listPanel->addChild(m_list);
    m_mask->setEnabled(false);
    m_close->addTouchEventListener(this, &ProgressBoostDialog::onButtonClick);
    m_shop->addTouchEventListener(this, &ProgressBoostDialog::onButtonClick);
    scheduleUpdate();
    return true;
}

void ProgressBoostDialog::onEnter() {
    SlideDialog::onEnter();
    // Renewed on each entry, because leaving drops it. The queue's own event is subscribed in
    // prepareKind, where the kind is known.
    subscribe(GoodsBought);
}

void ProgressBoostDialog::onExit() {
    // The base drops the listeners and subscriptions.
    SlideDialog::onExit();
    // Has to be emptied along with the real subscriptions; otherwise subscribe would take the
    // events for registered on the next entry and skip them.
    m_subscribed.clear();
}

// Repeated calls for one event are normal: the reply to a used march goods prepares the dialog
// again with −1 and so comes through here once more.
void ProgressBoostDialog::subscribe(LogicTriggerEvent event) {
    // A second registration would deliver the event twice.
    if (!m_subscribed.insert(event).second) return;
    GameController::getInstance()->getLogicMessageController()->regTrigger(event, this,
                                                                           &ProgressBoostDialog::onTriggerEvent);
}

// inner, x and y identify the building: they go out with the use request and pick this queue's
// events out of those of other buildings.
void ProgressBoostDialog::prepareShowBuilding(long long start, long long end, long long originalEnd, int inner,
                                              int x, int y, int usedGid) {
    m_inner = inner;
    m_x = x;
    m_y = y;
    prepareKind(kKindBuilding, start, end, originalEnd, usedGid);
}

// Here tid alone identifies the queue in events, while inner, x and y serve only the use request.
void ProgressBoostDialog::prepareShowTechnology(long long start, long long end, long long originalEnd, int inner,
                                                int x, int y, int tid, int usedGid) {
    m_inner = inner;
    m_x = x;
    m_y = y;
    m_targetId = tid;
    prepareKind(kKindTechnology, start, end, originalEnd, usedGid);
}

void ProgressBoostDialog::prepareShowBarrack(long long start, long long end, long long originalEnd, int qid,
                                             int usedGid) {
    m_qid = qid;
    prepareKind(kKindBarrack, start, end, originalEnd, usedGid);
}

void ProgressBoostDialog::prepareShowDefence(long long start, long long end, long long originalEnd, int qid,
                                             int usedGid) {
    m_qid = qid;
    prepareKind(kKindDefence, start, end, originalEnd, usedGid);
}

void ProgressBoostDialog::prepareShowTroop(long long start, long long end, long long originalEnd, int troopId,
                                           int usedGid) {
    // m_targetId is shared with the technic id; m_kind tells which of the two it holds.
    m_targetId = troopId;
    prepareKind(kKindTroop, start, end, originalEnd, usedGid);
}

void ProgressBoostDialog::prepareShowWith(const BundleData& args) {
    const int kind = args.getInt("kind");
    const long long start = args.getInt64("start");
    const long long end = args.getInt64("end");
    const long long originalEnd = args.getInt64("originalEnd");
    // Without the key the dialog counts as newly opened, so prepareKind asks for the goods list.
    const int usedGid = args.isMember("usedGid") ? args.getInt("usedGid") : -1;
    switch (kind) {
    case kKindTechnology:
        prepareShowTechnology(start, end, originalEnd, args.getInt("inner"), args.getInt("x"), args.getInt("y"),
                              args.getInt("tid"), usedGid);
        break;
    case kKindBarrack: prepareShowBarrack(start, end, originalEnd, args.getInt("qid"), usedGid); break;
    case kKindDefence: prepareShowDefence(start, end, originalEnd, args.getInt("qid"), usedGid); break;
    case kKindTroop: prepareShowTroop(start, end, originalEnd, args.getInt("troopId"), usedGid); break;
    // An unknown kind is treated as building work, the same as kind 0.
    default:
        prepareShowBuilding(start, end, originalEnd, args.getInt("inner"), args.getInt("x"), args.getInt("y"),
                            usedGid);
        break;
    }
}

// Only stores the times. The next update redraws the bar, label and mask from them, so event
// handlers need to do nothing more.
void ProgressBoostDialog::setProgressTime(long long start, long long end, long long originalEnd) {
    m_start = start;
    m_end = end;
    m_originalEnd = originalEnd;
}

void ProgressBoostDialog::prepareKind(int kind, long long start, long long end, long long originalEnd, int usedGid) {
    m_kind = kind;
    setProgressTime(start, end, originalEnd);
    // After a use the list is already here, so the one count is lowered locally: 3 owned become 2
    // and just that row is redrawn.
    if (usedGid > 0) {
        for (std::size_t i = 0; i < m_goods.size(); ++i) {
            if (m_goods[i].gid != usedGid) continue;
            m_goods[i].count = SaturatingMath::subtract32(m_goods[i].count, 1);
            refreshRow(static_cast<int>(i));
            break;
        }
        // Leaves even when the gid is not in the list. The event was subscribed and the list
        // requested when the dialog was opened.
        return;
    }
    subscribe(roadOf(kind)->changed);
    requestGoodsList();
}

// The five kinds share three lists: barrack and defence use the trainers, troops the rapid march
// goods, building and technology the default one. The listener's action and the request must be
// changed together.
void ProgressBoostDialog::requestGoodsList() {
    listen(this, "Goods", roadOf(m_kind)->listAction);
    switch (m_kind) {
    case kKindBarrack:
    case kKindDefence: send(std::make_shared<Protocol::Goods::GetTrainersRequest>()); break;
    case kKindTroop: send(std::make_shared<Protocol::Goods::GetRapidMarchRequest>()); break;
    default: send(std::make_shared<Protocol::Goods::GetMojiaGoodsRequest>()); break;
    }
}

// The span runs to the original end, while the time left runs to the current end, so a speed-up
// moves the bar forward. With start 1000, end 1100, originalEnd 1200 and now 1050, the span is 200
// and 50 are left: (1 − 0.25) × 100 = 75. At the very start 0 is raised to 1.
int ProgressBoostDialog::barPercent(long long start, long long end, long long originalEnd, long long now) {
    const long long span = SaturatingMath::subtract(originalEnd, start);
    // Also keeps the division below from dividing by zero.
    if (span <= 0) return 100;
    const double left = static_cast<double>(SaturatingMath::subtract(end, now));
    return engine::realToIntClamped((1.0 - left / static_cast<double>(span)) * 100.0, 1, 100);
}

void ProgressBoostDialog::update(float) {
    // Nothing counts down before the dialog is given its queue: shown first and prepared a
    // frame later, it would close at once and then be prepared off the stage.
    if (m_closing || m_kind < 0) return;
    const MemUser* user = DataManager::getInstance()->getUser();
    // The gold is read afresh on each update, so spending or buying shows without an event of its
    // own.
    m_gold->setText(StringUtil::formatIntWithComma(user ? user->money : 0));
    const long long now = ProgressClock::nowSeconds();
    m_bar->setPercent(barPercent(m_start, m_end, m_originalEnd, now));
    m_timeLeft->setText(text("main_boost_dialog_txt_remain") + TimeUtil::getDurationStringSeconds(SaturatingMath::subtract(m_end, now)));
    // Set on each update, so the mask also goes away if an event moves the end later. With 4
    // seconds left it is still off, with 3 it is on.
    m_mask->setEnabled(SaturatingMath::subtract(m_end, now) < kMaskSeconds);
    if (now >= m_end) {
        // The flag and the unscheduling come before the hiding, so that a further update cannot
        // hide the dialog a second time.
        m_closing = true;
        unscheduleUpdate();
        instantHideDialog();
    }
}

// Queue events are sent for any queue of their type, so each case checks the kind and the queue's
// identity before taking over the times. A null argument is ignored.
void ProgressBoostDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    switch (event) {
    case GoodsBought: {
        const MemGood* bought = args.getPointer<MemGood>(0);
        if (!bought) return;
        for (std::size_t i = 0; i < m_goods.size(); ++i) {
            if (m_goods[i].gid != bought->gid) continue;
            // The bought record replaces the whole entry, and its count is the number bought, so
            // the owned number is saved first: 2 owned and 1 bought give 3. Goods not in the list
            // are passed over.
            const int owned = m_goods[i].count;
            m_goods[i] = *bought;
            m_goods[i].count = SaturatingMath::add32(owned, bought->count);
            refreshRow(static_cast<int>(i));
            break;
        }
        break;
    }
    case BuildingQueueChanged: {
        const MemBuilding* queue = args.getPointer<MemBuilding>(0);
        if (m_kind == kKindBuilding && queue && queue->inner == m_inner && queue->x == m_x && queue->y == m_y)
            setProgressTime(queue->stateStarttime, queue->stateEndtime, queue->originalEndtime);
        break;
    }
    case TechnicQueueChanged: {
        const MemTechnicQueue* queue = args.getPointer<MemTechnicQueue>(0);
        if (m_kind == kKindTechnology && queue && queue->tid == m_targetId)
            setProgressTime(queue->stateStarttime, queue->stateEndtime, queue->originalEndtime);
        break;
    }
    case BarrackQueueChanged: {
        const MemBarrackQueue* queue = args.getPointer<MemBarrackQueue>(0);
        if (m_kind == kKindBarrack && queue && queue->qid == m_qid)
            setProgressTime(queue->stateStartTime, queue->stateEndTime, queue->originalEndtime);
        break;
    }
    case DefenceQueueChanged: {
        const MemDefenceQueue* queue = args.getPointer<MemDefenceQueue>(0);
        if (m_kind == kKindDefence && queue && queue->qid == m_qid)
            setProgressTime(queue->stateStartTime, queue->stateEndTime, queue->originalEndtime);
        break;
    }
    case TroopQueueChanged: {
        const MemReportTroop* troop = args.getPointer<MemReportTroop>(0);
        // For troops the identity and times lie in the nested troop record, not in the event's own
        // object.
        if (m_kind == kKindTroop && troop && troop->troop.id == m_targetId)
            setProgressTime(troop->troop.starttime, troop->troop.endtime, troop->troop.originalEndtime);
        break;
    }
    default:
        break;
    }
}

// Only sends the request; the count is lowered when the reply arrives, so a failed use changes
// nothing on screen. With no kind set yet nothing is sent.
void ProgressBoostDialog::onUseGood(const MemGood* goods) {
    if (!goods) return;
    const int gid = goods->gid;
    switch (m_kind) {
    case kKindBuilding:
    case kKindTechnology:
        listen(this, "Goods", "useMojiaGoods");
        // Kinds 0 and 1 are sent as they are and serve as the use type, which the reply gives back
        // as 0 or 1.
        send(std::make_shared<Protocol::Goods::UseMojiaGoodsRequest>(DataManager::getInstance()->getCurrentCityId(),
                                                                     m_inner, m_x, m_y, m_kind, gid));
        break;
    case kKindBarrack:
    case kKindDefence:
        listen(this, "Goods", "useXunlianshi");
        // The trainers' use type has its own numbering: kind 2 is sent as 0 and kind 3 as 1. The
        // gid comes first here, but last in the rapid march request.
        send(std::make_shared<Protocol::Goods::UseTrainerRequest>(gid, m_qid, m_kind == kKindBarrack ? 0 : 1));
        break;
    case kKindTroop:
        listen(this, "Goods", "useJiXingjun");
        send(std::make_shared<Protocol::Goods::UseRapidMarchRequest>(m_targetId, gid));
        break;
    default:
        break;
    }
}

// One handler serves every listener of the dialog, including the purchase listener added by the
// row, and tells the replies apart by their class. An error leaves the dialog as it was.
void ProgressBoostDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    using namespace Protocol;
    AppMessage* reply = message.get();
    if (auto* offers = dynamic_cast<Shop::GetShopInfoByGidsResponse*>(reply)) {
        m_offers = GoodsBoostLists::copyOf(offers->goodsList);
        // Offers come after the goods rows are shown, so the rows must be drawn again to pick up
        // their prices.
        GoodsBoostLists::refreshAllRows(m_list);
        return;
    }
    if (dynamic_cast<Shop::BuyGoodsResponse*>(reply)) return; // the count comes with event 42
    if (auto* list = dynamic_cast<Goods::GetMojiaGoodsResponse*>(reply)) {
        onGoodsList(list->goodsList);
    } else if (auto* list = dynamic_cast<Goods::GetTrainersResponse*>(reply)) {
        onGoodsList(list->goodsList);
    } else if (auto* list = dynamic_cast<Goods::GetRapidMarchResponse*>(reply)) {
        onGoodsList(list->goodsList);
    } else if (auto* used = dynamic_cast<Goods::UseMojiaGoodsResponse*>(reply)) {
        const long long start = JsonRead::getInt64(used->queue, "stateStarttime");
        const long long end = JsonRead::getInt64(used->queue, "stateEndtime");
        const long long originalEnd = JsonRead::getInt64(used->queue, "originalEndtime");
        // The use type in the reply chooses the preparation; with any other value the times stay
        // unchanged, though the guide is still told of the use.
        if (used->useType == 0) {
            prepareShowBuilding(start, end, originalEnd, m_inner, m_x, m_y, used->goods.gid);
        } else if (used->useType == 1) {
            prepareShowTechnology(start, end, originalEnd, m_inner, m_x, m_y, m_targetId, used->goods.gid);
        }
        GuideManager::getInstance()->triggerSignal(GuideSignal::USE_GOOD);
    } else if (auto* used = dynamic_cast<Goods::UseTrainerResponse*>(reply)) {
        // These keys write "Time" with a capital, unlike those of the building queue above; the
        // spelling must match the reply.
        const long long start = JsonRead::getInt64(used->queue, "stateStartTime");
        const long long end = JsonRead::getInt64(used->queue, "stateEndTime");
        const long long originalEnd = JsonRead::getInt64(used->queue, "originalEndtime");
        if (used->useType == 0) {
            prepareShowBarrack(start, end, originalEnd, m_qid, used->goods.gid);
        } else if (used->useType == 1) {
            prepareShowDefence(start, end, originalEnd, m_qid, used->goods.gid);
        }
    } else if (auto* used = dynamic_cast<Goods::UseRapidMarchResponse*>(reply)) {
        // The reply names no goods: the march list is asked for again.
        prepareShowTroop(JsonRead::getInt64(used->queue, "starttime"), JsonRead::getInt64(used->queue, "endtime"),
                         JsonRead::getInt64(used->queue, "originalEndtime"), m_targetId, -1);
    } else {
        return;
    }
    // Reached after a goods list or a used goods, once the dialog's data is up to date; offers,
    // purchases and unknown replies return earlier.
    GuideManager::getInstance()->triggerSignal(GuideSignal::OPEN_BOOST_DIALOG);
}

// The records belong to the reply, so the dialog keeps copies. The row count is matched to them
// before the offers are requested.
void ProgressBoostDialog::onGoodsList(const std::vector<std::unique_ptr<MemGood>>& list) {
    m_goods = GoodsBoostLists::copyOf(list);
    GoodsBoostLists::reconcileRows(m_list, static_cast<int>(m_goods.size()));
    std::set<int> gids;
    // Owned goods are asked for too, so a row whose count drops to 0 can show its offer without
    // another request. The set removes repeated gids.
    for (const MemGood& goods : m_goods) gids.insert(goods.gid);
    if (gids.empty()) return;
    listen(this, "Shop", "getShopInfoByGids");
    send(std::make_shared<Protocol::Shop::GetShopInfoByGidsRequest>(gids));
}

// The index comes from m_goods, so it is checked against the list's own row count before use.
void ProgressBoostDialog::refreshRow(int index) {
    if (index >= 0 && index < m_list->getItemCount()) m_list->forceRefreshItem(index);
}

// Rows are filled from m_goods and m_offers when shown; changing either needs a refresh to become
// visible.
void ProgressBoostDialog::onItemShow(DynamicVListView*, int index, engine::ui::Widget* widget) {
    GoodsBoostLists::showRow(widget, index, m_goods, m_offers);
}

void ProgressBoostDialog::onButtonClick(engine::Ref* sender, TouchEventType type) {
    // A tap reports several touch phases; acting on the last alone makes it count once.
    if (type != TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_shop) {
        ViewController::getInstance()->openDialog(DialogTypes::kMoneyShop);
    }
}

VH_REGISTER_DIALOG(ProgressBoostDialog, ProgressBoostDialog::kDialogType)
