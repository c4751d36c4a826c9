/*
 * Each push is matched by its numeric code against one static table, and the matching row casts
 * the message to its concrete class and calls that class's onMessage overload. The overloads write
 * the shared store or the progress queues, raise events for the views, show a toast or ticker
 * line, and sometimes send a request for fuller data. Where a push carries only part of the
 * picture, such as a battle start, the rest is fetched that way. Most overloads update the store
 * before they raise, so listeners read the new values. Pointers passed to raise point into the
 * reply or a local copy and are valid only while that object lives.
 */
#include "Handler/NotifyHandler.h"

#include "Base/BundleData.h"
#include "Service/GameClock.h"
#include "Service/ProgressQueueController.h"
#include "Service/ViewHooks.h"
#include "Service/HandlerHooks.h"
#include "Handler/HandlerRoutes.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"
#include "Protocol/BuildingMessages.h"
#include "Protocol/TaskMessages.h"
#include "Protocol/UnionMessages.h"
#include "Protocol/UserMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Service/ScrollNewsManager.h"

#include "base/Log.h"

#include <algorithm>
#include <iterator>
#include <set>

using namespace HandlerSupport;
namespace Notify = Protocol::Notify;

namespace {

// One row of the table: a code and a plain function pointer that has the concrete message class
// built into it, so dispatch itself needs no knowledge of the classes.
struct NotifyRoute {
    int code;
    void (*call)(NotifyHandler& handler, const std::shared_ptr<AppMessage>& message);
};

// The class name supplies both the code and the template argument, so the two cannot drift apart.
// A new notification needs its kNotifyType, a declared and defined onMessage overload, and a row
// below.
#define VH_NOTIFY_ROUTE(Class) NotifyRoute{Notify::Class::kNotifyType, &routeTo<NotifyHandler, Notify::Class>}

// Tested in this order; every code is distinct, so a notification reaches one operation.
const std::vector<NotifyRoute>& notifyRoutes()
{
    // Built on the first call and kept for the life of the program; routesMessage and dispatch
    // read the same table, so they agree on what is routed.
    static const std::vector<NotifyRoute> routes = {
        VH_NOTIFY_ROUTE(WarResponse),
        VH_NOTIFY_ROUTE(UnionWarResponse),
        VH_NOTIFY_ROUTE(UseGoodResponse),
        VH_NOTIFY_ROUTE(InvadeResponse),
        VH_NOTIFY_ROUTE(TaskResponse),
        VH_NOTIFY_ROUTE(GoodsExpireResponse),
        VH_NOTIFY_ROUTE(ReportResponse),
        VH_NOTIFY_ROUTE(EmailResponse),
        VH_NOTIFY_ROUTE(QueueResponse),
        VH_NOTIFY_ROUTE(EnemyTroopResponse),
        VH_NOTIFY_ROUTE(DefenceCityInvadedResponse),
        VH_NOTIFY_ROUTE(InvadeCitySuccessResponse),
        VH_NOTIFY_ROUTE(War2UserResponse),
        VH_NOTIFY_ROUTE(TroopKickBackResponse),
        VH_NOTIFY_ROUTE(TroopCombineResponse),
        VH_NOTIFY_ROUTE(SysAnnounceResponse),
        VH_NOTIFY_ROUTE(UnionApplyResponse),
        VH_NOTIFY_ROUTE(UnionEnterResponse),
        VH_NOTIFY_ROUTE(UnionRelationApplyCountRespons),
        VH_NOTIFY_ROUTE(UnionMemberApplyCountRespons),
        VH_NOTIFY_ROUTE(UnionKickedResponse),
        VH_NOTIFY_ROUTE(UnionInviteResponse),
        VH_NOTIFY_ROUTE(MoneyChangedResponse),
        VH_NOTIFY_ROUTE(TradeCompleteResponse),
        VH_NOTIFY_ROUTE(WoundedChangedResponse),
        VH_NOTIFY_ROUTE(UnionTroopChangedResponse),
        VH_NOTIFY_ROUTE(UserStateChangeResponse),
        VH_NOTIFY_ROUTE(FieldTroopDieResponse),
        VH_NOTIFY_ROUTE(RankChangeResponse),
        VH_NOTIFY_ROUTE(HeroCountChangeResponse),
        VH_NOTIFY_ROUTE(BattleStartResponse),
        VH_NOTIFY_ROUTE(BattleNewRoundResponse),
        VH_NOTIFY_ROUTE(BattleEndResponse),
        VH_NOTIFY_ROUTE(PrestigeChangedResponse),
        VH_NOTIFY_ROUTE(ResistBattleTroopsResponse),
        VH_NOTIFY_ROUTE(MaxBuildingQueueResponse),
        VH_NOTIFY_ROUTE(TrickUsedResponse),
        VH_NOTIFY_ROUTE(TroopBackInMutinyResponse),
        VH_NOTIFY_ROUTE(HeroLevelUpResponse),
        VH_NOTIFY_ROUTE(HeroExpChangeResponse),
        VH_NOTIFY_ROUTE(NewDayClearResponse),
        VH_NOTIFY_ROUTE(BuildingLevelUpResponse),
        VH_NOTIFY_ROUTE(TroopAfterWaitBattleResponse),
        VH_NOTIFY_ROUTE(UnionHelpRespons),
        VH_NOTIFY_ROUTE(UnionHelpCountAddRespons),
        VH_NOTIFY_ROUTE(UnionHelpCountDelRespons),
        VH_NOTIFY_ROUTE(TargetFinishRespons),
        VH_NOTIFY_ROUTE(ReceiveNewUnionGiftRespons),
    };
    return routes;
}

#undef VH_NOTIFY_ROUTE

LocalizationManager* strings()
{
    return LocalizationManager::getInstance();
}

// Own news for the ticker: the formatted text, run once.
void pushNews(const char* key, const std::vector<std::string>& args)
{
    MemAnnounceContent news;
    news.content = strings()->formatString(key, args);
    news.round = 1;
    ScrollNewsManager::getInstance()->pushMyAnnounce(news);
}

// The title is an index from the server and is checked at both ends before use. With three titles,
// 0 to 2 pick a text, while -1, 3 or a missing array give "Unknown".
std::string reportTitle(int title)
{
    const std::vector<std::string>* titles = strings()->getStringArray("report_title");
    if (!titles || title < 0 || title >= static_cast<int>(titles->size()))
        return "Unknown";
    return (*titles)[static_cast<std::size_t>(title)];
}

// The flag name is the bundle's key and tells the scene which loss it is: "last_city_lost" or
// "current_city_lost".
void leaveForCityLost(const char* flag)
{
    BundleData bundle;
    bundle.addBool(flag, true);
    HandlerHooks::showCityLostScene(bundle);
}

// The war toast's key and arguments by state and by which side the player stands on.
void toastWar(const MemDeclareWar& war, int myUid)
{
    // The target side is tested first, so a war whose two uids are both the player's counts as one
    // declared on the player, and target and declarer are never both true.
    const bool target = war.targetuid == myUid;
    const bool declarer = !target && war.uid == myUid;
    // Stays null when the player is on neither side or the state is neither 0 nor 1; the toast
    // call then gets an empty string.
    const char* key = nullptr;
    std::vector<std::string> args;
    if (target || declarer) {
        const bool hasTag = !war.anotherUnionTag.empty();
        const std::string& tag = target ? war.myUnionTag : war.anotherUnionTag;
        const std::string& name = target ? war.myName : war.anotherName;
        // State 0 words the toast differently for the two sides, while state 1 uses the same keys
        // for both. For example, state 0 with war.uid equal to myUid picks a
        // "you_declare_war_to_other" key.
        if (war.state == 0 && target)
            key = hasTag ? "toast_message_other_declare_war_to_you" : "toast_message_other_declare_war_to_you_nounion";
        else if (war.state == 0)
            key = hasTag ? "toast_message_you_declare_war_to_other" : "toast_message_you_declare_war_to_other_nounion";
        else if (war.state == 1)
            key = hasTag ? "toast_message_other_enter_war_to_you" : "toast_message_other_enter_war_to_you_nounion";
        if (key) {
            // The arguments must match the chosen key: tag then name for the tagged texts, the
            // name alone for the "_nounion" ones.
            if (hasTag)
                args.push_back(tag);
            args.push_back(name);
        }
    }
    toast(ToastAlert, key ? strings()->formatString(key, args) : std::string());
}

} // namespace

// Keeps dispatch from logging these codes as unrouted. A code listed here has no row in the table,
// so routesMessage answers false for it and a caller has to ask both.
bool NotifyHandler::isLeftAlone(int notifyType)
{
    // Built by the factory, but they change nothing on this client.
    static const int codes[] = {
        Notify::CityAttackedResponse::kNotifyType,
        Notify::TroopUseJiXingJunResponse::kNotifyType,
        Notify::ForbidChatResponse::kNotifyType,
    };
    return std::find(std::begin(codes), std::end(codes), notifyType) != std::end(codes);
}

// Looks up the code without running anything. A message that is not a NotifyResponse gives false,
// since the cast yields null.
bool NotifyHandler::routesMessage(const AppMessage& message) const
{
    const auto* notification = dynamic_cast<const Notify::NotifyResponse*>(&message);
    if (!notification)
        return false;
    const int code = notification->getNotifyType();
    const auto& routes = notifyRoutes();
    return std::any_of(routes.begin(), routes.end(), [code](const NotifyRoute& route) { return route.code == code; });
}

// Ignores messages of other families, then runs the row whose code matches. A code that has no row
// and is not left alone is only logged, so an unknown push from the server does no further work.
void NotifyHandler::dispatch(std::shared_ptr<AppMessage> message)
{
    auto notification = std::dynamic_pointer_cast<Notify::NotifyResponse>(message);
    if (!notification)
        return;
    const int code = notification->getNotifyType();
    bool routed = false;
    for (const NotifyRoute& route : notifyRoutes()) {
        if (route.code == code) {
            // The original base pointer is passed on, because the row does its own cast to the
            // concrete class.
            route.call(*this, message);
            routed = true;
        }
    }
    if (!routed && !isLeftAlone(code))
        engine::log("unrouted notification %d", code);
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::WarResponse> reply)
{
    pushNews("scroll_message_declare_war", {reply->user, reply->targetUser});
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::UnionWarResponse> reply)
{
    pushNews("scroll_message_union_declare_war", {reply->fromUnion, reply->targetUnion});
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::UseGoodResponse> reply)
{
    pushNews("scroll_message_user_use_goods",
             {reply->userName, reply->useGoods.name, HandlerHooks::getGoodsListStr(reply->getGoodsList)});
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::InvadeResponse> reply)
{
    pushNews("scroll_message_user_invade_city", {reply->user, reply->targetUser});
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::TaskResponse> reply)
{
    // An unchanged count ends here, which spares the event and the request for the whole task
    // list.
    if (reply->taskComplete == store()->getTaskCompleteCount())
        return;
    store()->setTaskCompleteCount(reply->taskComplete);
    raise(TaskCountChanged);
    send(std::make_shared<Protocol::Task::GetTaskInfoListRequest>());
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::GoodsExpireResponse> reply)
{
    if (reply->goodsList.empty())
        return;
    toastFormat(ToastTreasure, "toast_message_goods_expire", {HandlerHooks::getGoodsListStrWithoutCount(reply->goodsList)});
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::ReportResponse> reply)
{
    toastFormat(ToastMail, "toast_message_report_new", {reportTitle(reply->title)});
    // Only a report also syncs the resources; a plain mail refreshes just the unread count.
    syncResource();
    sendUnreadMailCount();
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::EmailResponse>)
{
    toastFormat(ToastMail, "toast_message_mail_new", {});
    sendUnreadMailCount();
}

// The queue body is decoded by the type the reply names, since the two kinds have different
// classes. A type that is neither training nor defence is ignored.
void NotifyHandler::onMessage(std::shared_ptr<Notify::QueueResponse> reply)
{
    if (reply->queueType == ProgressQueueController::QueueTraining) {
        MemBarrackQueue queue;
        queue.decode(reply->queue);
        queues()->refreshBarrackQueue(&queue, true);
    } else if (reply->queueType == ProgressQueueController::QueueDefence) {
        MemDefenceQueue queue;
        queue.decode(reply->queue);
        queues()->refreshDefenceQueue(&queue, true);
    }
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::EnemyTroopResponse> reply)
{
    store()->setEnemyAlarm(reply->enemyTroopCount);
    // Each push clears an earlier cancel, so the new troop count is not held back by an alert the
    // player had dismissed.
    store()->setEnemyAlertCancelled(false);
    raise(EnemyTroopsChanged);
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::DefenceCityInvadedResponse> reply)
{
    const MemCity& lost = reply->invadeCity;
    toastFormat(ToastAlert, "toast_message_self_city_occupied_by_others", {lost.name});
    // The order of the checks matters. Losing the last city wins even when it is also the current
    // one, and both cases leave for the city-lost scene without touching the city list.
    if (reply->remainCityCount <= 0) {
        leaveForCityLost("last_city_lost");
        return;
    }
    if (lost.cid == store()->getCurrentCityId()) {
        leaveForCityLost("current_city_lost");
        return;
    }
    // Reached only when another city than the current one was lost. With current city 9 and two
    // cities remaining, losing city 7 just drops 7 from the list.
    store()->removeCityListInfo(lost.cid);
    HandlerHooks::showGuideType(4);
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::InvadeCitySuccessResponse> reply)
{
    toastFormat(ToastAlert, "toast_message_other_city_occupied_by_you", {reply->invadeCity.name});
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::War2UserResponse> reply)
{
    // The flag is set whatever state the war has; the state only affects the toast and the event.
    store()->setIsWar(true);
    const MemDeclareWar& war = reply->war;
    toastWar(war, store()->getUser()->uid);
    raise(WarDeclared, {war.uid, war.targetuid, war.state});
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::TroopKickBackResponse> reply)
{
    queues()->refreshTroopQueue(&reply->troop, true);
    raise(WorldTroopsRefresh);
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::TroopCombineResponse> reply)
{
    // The absorbed troop goes first. If the combined troop carried the same id, the reverse order
    // would delete the entry just refreshed.
    queues()->removeTroopQueue(reply->delTroopId);
    queues()->refreshTroopQueue(&reply->combineTroop, true);
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::SysAnnounceResponse> reply)
{
    for (const MemAnnounceContent& announce : reply->announceList)
        ScrollNewsManager::getInstance()->pushSysAnnounce(announce);
    // Raised once after the whole list is queued, and also when the list is empty.
    raise(SysAnnounceReceived);
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::UnionApplyResponse> reply)
{
    store()->setApplyMemberCount(reply->applyMemberCount);
    raise(UnionNoticeCountChanged);
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::UnionEnterResponse>)
{
    // A player whose record already holds a union, an id of 1 or more, gets neither the request
    // nor the toast, so a repeated push is harmless once the union is loaded.
    if (store()->getUser()->unionId >= 1)
        return;
    send(std::make_shared<Protocol::Union::LoadUnionInfoRequest>());
    toastKey("toast_message_add_union_success");
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::UnionRelationApplyCountRespons> reply)
{
    store()->setApplyRelationCount(reply->applyRelationCount);
    raise(UnionNoticeCountChanged);
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::UnionMemberApplyCountRespons> reply)
{
    store()->setApplyMemberCount(reply->applyMemberCount);
    raise(UnionNoticeCountChanged);
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::UnionKickedResponse>)
{
    store()->clearUserUnion();
    toast(ToastFail, strings()->getString("union_ui_notify_kicked_warning"));
    // The test is for one dialog, but when it is shown all dialogs are closed.
    if (ViewHooks::isDialogShown(-126))
        ViewHooks::removeAllDialogs();
    store()->clearUnionChatItems();
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::UnionInviteResponse> reply)
{
    store()->setUnionInvitedCount(reply->unionInvitedCount);
    raise(UnionNoticeCountChanged);
    toastFormat(ToastSuccess, "union_ui_notify_get_invitation", {reply->unionName});
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::MoneyChangedResponse> reply)
{
    // No event is raised here; the new amount is found by whoever next reads the user record.
    store()->getUser()->money = reply->money;
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::TradeCompleteResponse>)
{
    sendBuildingState();
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::WoundedChangedResponse>)
{
    sendBuildingState();
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::UnionTroopChangedResponse>)
{
    sendBuildingState();
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::UserStateChangeResponse> reply)
{
    store()->getUser()->state = reply->state;
    // Raised for any state, while only 0 and 1 have a toast; another value changes the record
    // silently for the player.
    raise(UserStateChanged, {reply->state});
    if (reply->state == 0)
        toast(ToastRank, strings()->getString("toast_message_user_state_change_to_normal"));
    else if (reply->state == 1)
        toast(ToastRank, strings()->getString("toast_message_user_state_change_to_protect"));
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::FieldTroopDieResponse> reply)
{
    for (int id : reply->troopIds)
        queues()->removeTroopQueue(id);
    // One event after all removals, so listeners do not redraw for each lost troop or see a
    // half-updated set.
    raise(WorldTroopsRefresh);
    toast(ToastAlert, strings()->getString("toast_message_field_troop_die"));
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::RankChangeResponse> reply)
{
    MemUser* user = store()->getUser();
    // The same rank again is dropped, so the toast appears only for a real change.
    if (reply->rank == user->rank)
        return;
    user->rank = reply->rank;
    raise(RankChanged, {reply->rank});
    toastFormat(ToastRank, "toast_message_user_rank_change", {std::to_string(reply->rank)});
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::HeroCountChangeResponse> reply)
{
    // The total belongs to the player and is stored whichever city the push names. The two city
    // counts are written only when that city is the current one, because the store's city record
    // describes just that one.
    store()->setTotalHeroCount(reply->totalHeroCount);
    if (reply->currentCid == store()->getCurrentCityId()) {
        MemCity* city = store()->getCity();
        city->currentCityHeroCount = reply->currentCityHeroCount;
        city->currentCityCaptiveHeroCount = reply->currentCityCaptiveHeroCount;
    }
    sendBuildingState();
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::BattleStartResponse> reply)
{
    // The view gets the battle first, as a pointer into the reply; the troop queues are then asked
    // for again, since the push does not carry them. BattleEnd does the same, a new round does
    // not.
    raise(BattleStarted, {reply->targetCid, &reply->battle});
    send(std::make_shared<Protocol::User::GetAllTroopQueueRequest>());
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::BattleNewRoundResponse> reply)
{
    raise(BattleNewRound, {reply->battleId, &reply->newRound});
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::BattleEndResponse> reply)
{
    raise(BattleEnded, {reply->battleId, reply->reportId, &reply->result});
    send(std::make_shared<Protocol::User::GetAllTroopQueueRequest>());
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::PrestigeChangedResponse> reply)
{
    store()->getUser()->prestige = reply->prestige;
}

// Treats the reply as the complete list: the troops in it are refreshed, and each queue entry it
// does not name is removed. With 3 and 5 listed and 3, 4, 5 and 9 in the table, 4 and 9 go. An
// empty reply clears the table's entries.
void NotifyHandler::onMessage(std::shared_ptr<Notify::ResistBattleTroopsResponse> reply)
{
    std::set<int> listed;
    for (MemReportTroop& troop : reply->troops) {
        queues()->refreshTroopQueue(&troop, true);
        listed.insert(troop.troop.id);
    }
    // Ids are gathered before anything is removed, so the table is not altered while the loop is
    // walking it.
    std::vector<int> gone;
    for (const auto& entry : store()->getTroopQueueTable())
        if (!listed.count(entry.first))
            gone.push_back(entry.first);
    for (int id : gone)
        queues()->removeTroopQueue(id);
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::MaxBuildingQueueResponse> reply)
{
    // The store holds these limits for the current city, so a push about another city must not
    // overwrite them.
    if (reply->cityId != store()->getCurrentCityId())
        return;
    store()->setMaxBuildingQueue(reply->maxBuildingQueue);
    store()->setBuildingQueueEndtime(reply->buildingQueueEndtime);
    raise(MaxBuildingQueueChanged, {reply->maxBuildingQueue, reply->buildingQueueEndtime});
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::TrickUsedResponse> reply)
{
    if (reply->hasTroop) {
        queues()->refreshTroopQueue(&reply->troop, false);
        raise(TrickUsedOnTroop, {&reply->troop});
    }
    const MemTrickInfo& trick = reply->trick;
    // The toast needs both a usetype of 1 or 3 and the player as target. The event below goes out
    // in every case, with the ids for listeners to filter by.
    if ((trick.usetype == 1 || trick.usetype == 3) && reply->targetUid == store()->getUser()->uid)
        toastFormat(ToastAlert, "toast_message_trick_used", {trick.name});
    raise(TrickUsedOnPlayer, {trick.id, reply->cityId, reply->targetUid});
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::TroopBackInMutinyResponse> reply)
{
    for (MemReportTroop& troop : reply->troopList)
        queues()->refreshTroopQueue(&troop, true);
    toast(ToastAlert, strings()->getString("toast_message_troop_back_in_mutiny"));
}

// Keeps the list of heroes with points to spend free of duplicates: a hero already listed is not
// added again and raises no event, but the toast still tells of the new level. Heroes of other
// cities are skipped altogether.
void NotifyHandler::onMessage(std::shared_ptr<Notify::HeroLevelUpResponse> reply)
{
    if (reply->heroCityId != store()->getCurrentCityId())
        return;
    // A reference to the store's own list, so push_back changes the store directly.
    std::list<int>& pointHeroes = store()->getPointHeroIdList();
    bool listed = false;
    for (int id : pointHeroes)
        listed = listed || id == reply->heroId;
    if (!listed) {
        pointHeroes.push_back(reply->heroId);
        raise(HeroLevelUp, {reply->heroCityId});
    }
    toastFormat(ToastSuccess, "toast_message_hero_level_up", {reply->heroName, std::to_string(reply->heroLevel)});
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::HeroExpChangeResponse> reply)
{
    // By the reason of the gain; a city order has no source name.
    struct ExpToast {
        int fromType;
        const char* key;
        bool withSource;
    };
    static const ExpToast toasts[] = {
        {1, "toast_message_hero_exp_change_building", true},
        {2, "toast_message_hero_exp_change_defence", true},
        {3, "toast_message_hero_exp_change_train", true},
        {4, "toast_message_hero_exp_change_cityorder", false},
        {5, "toast_message_hero_exp_change_technic", true},
    };
    for (const ExpToast& entry : toasts) {
        if (entry.fromType != reply->fromType)
            continue;
        // The order must follow the text's placeholders: city, source, hero, amount. Type 4 leaves
        // the source out and passes three arguments, the others four. A type without a row shows
        // no toast.
        std::vector<std::string> args = {reply->cityName};
        if (entry.withSource)
            args.push_back(reply->fromName);
        args.push_back(reply->heroName);
        args.push_back(std::to_string(reply->expAdd));
        toastFormat(ToastSuccess, entry.key, args);
    }
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::NewDayClearResponse>)
{
    // The event goes out before the flag is set, so a listener that runs inside raise still reads
    // the earlier value.
    raise(NewDay);
    store()->setIsNewDay(true);
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::BuildingLevelUpResponse> reply)
{
    raise(BuildingLevelUp, {&reply->levelUpInfo});
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::TroopAfterWaitBattleResponse> reply)
{
    queues()->refreshTroopQueue(&reply->troop, true);
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::UnionHelpRespons> reply)
{
    toastFormat(ToastSuccess, "toast_message_receive_union_help", {reply->whoHelp});
    for (const MemBuilding& helped : reply->buildingList) {
        // The reply's entry is const, while the queue call and the event take a pointer to a
        // changeable object. The copy ends with this pass of the loop, so a listener must not keep
        // the pointer.
        MemBuilding copy = helped;
        queues()->refreshBuildingQueue(&copy, false);
        raise(BuildingQueueChanged, {&copy});
        // A building the store does not hold is skipped here, though its queue has been refreshed.
        if (MemBuilding* held = store()->getBuilding(copy.id))
            held->refresh(copy);
    }
    for (const MemTechnicQueue& helped : reply->technicList) {
        MemTechnicQueue copy = helped;
        // The name is taken from the entry already held, before the refresh, so that the events
        // and the queue carry it. Without a held entry the copy keeps the name from the reply.
        if (const MemTechnicQueue* held = store()->getTechnicQueue(copy.id))
            copy.name = held->name;
        raise(TechnicQueueChanged, {&copy});
        queues()->refreshTechnicQueue(&copy, false);
        raise(TechnicQueueSpedUp, {&copy});
    }
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::UnionHelpCountAddRespons>)
{
    // The push has no number in it, so the count is kept locally, one step per push. The addition
    // stops at the 32-bit limit instead of overflowing.
    store()->setHelpQueueCount(SaturatingMath::add32(store()->getHelpQueueCount(), 1));
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::UnionHelpCountDelRespons>)
{
    // Stops at zero, so a removal that arrives without a matching addition cannot make the count
    // negative.
    if (store()->getHelpQueueCount() > 0)
        store()->setHelpQueueCount(store()->getHelpQueueCount() - 1);
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::TargetFinishRespons>)
{
    store()->setIsAllTargetFinish(true);
    raise(TargetFinished);
}

void NotifyHandler::onMessage(std::shared_ptr<Notify::ReceiveNewUnionGiftRespons>)
{
    store()->setGiftCount(SaturatingMath::add32(store()->getGiftCount(), 1));
    // The calibrated clock may lie past 2038; the store keeps 32-bit seconds.
    const int64_t now = static_cast<int64_t>(gameClock()->getCurrentTimeSeconds());
    // The latest gift time is put one day of 86400 seconds ahead. The sum is made in 64 bits and
    // narrowed last: 1000000 gives 1086400, and a sum above 2147483647 is held at that limit.
    store()->setMaxGiftTime(SaturatingMath::to32(SaturatingMath::add(now, 86400)));
}
