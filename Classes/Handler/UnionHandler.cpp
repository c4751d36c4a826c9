/*
 * Applies union replies to the user, the union info and the notice counts in the shared store,
 * then raises events for listeners. Loading the union fills most of that state and leaving it
 * clears the user's union and its chat. Many of the other replies only confirm an action with a
 * toast and store nothing, so state they affect has to arrive by another reply.
 */
#include "Handler/UnionHandler.h"

#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"

using namespace HandlerSupport;
namespace Union = Protocol::Union;

const HandlerRoutes<UnionHandler>& UnionHandler::routes()
{
    static const HandlerRoutes<UnionHandler> table = {
        VH_ROUTE(UnionHandler, Union::LoadUnionInfoRespons),
        VH_ROUTE(UnionHandler, Union::CreateUnionRespons),
        VH_ROUTE(UnionHandler, Union::GetUnionApplyInviteRespons),
        VH_ROUTE(UnionHandler, Union::ApplyJionRespons),
        VH_ROUTE(UnionHandler, Union::KickMemberRespons),
        VH_ROUTE(UnionHandler, Union::InviteUserRespons),
        VH_ROUTE(UnionHandler, Union::LeaveUnionRespons),
        VH_ROUTE(UnionHandler, Union::SetUnionProvicyRespons),
        VH_ROUTE(UnionHandler, Union::DemissionUnionRespons),
        VH_ROUTE(UnionHandler, Union::AddUnionRelationRespons),
        VH_ROUTE(UnionHandler, Union::ChangeLeaderRespons),
        VH_ROUTE(UnionHandler, Union::ModifyFlagRespons),
        VH_ROUTE(UnionHandler, Union::KickUnionTroopRespons),
        VH_ROUTE(UnionHandler, Union::GetUnionHelpListRespons),
        VH_ROUTE(UnionHandler, Union::AskUnionHelpRespons),
        VH_ROUTE(UnionHandler, Union::ReserveUnionShopGoodsRespons),
        VH_ROUTE(UnionHandler, Union::StockUnionShopGoodsRespons),
        VH_ROUTE(UnionHandler, Union::BuyUnionShopGoodsRespons),
        VH_ROUTE(UnionHandler, Union::DoUnionAllHelpRespons),
    };
    return table;
}

namespace {

// Open help requests of the other members; the player's own are not counted.
void countOthersHelp(const std::vector<MemUnionHelpListItem>& helpList)
{
    // Requests are counted, not members: with the player's uid 7 and requests from 7, 9 and 9, the
    // stored count is 2. An empty list stores 0.
    const int myUid = store()->getUser()->uid;
    int others = 0;
    for (const MemUnionHelpListItem& item : helpList)
        if (item.uid != myUid)
            ++others;
    store()->setHelpQueueCount(others);
}

} // namespace

void UnionHandler::onMessage(std::shared_ptr<Union::LoadUnionInfoRespons> reply)
{
    DataManager* data = store();
    MemUser* user = data->getUser();
    user->unionId = reply->unionInfo.id;
    user->unionPos = reply->unionPos;
    data->setHasUnionOnce(true);
    data->getUnionInfo()->refresh(reply->unionInfo);
    // Loading a union zeroes the invitation count, which the apply-and-invite reply sets to the
    // size of its list.
    data->setUnionInvitedCount(0);
    data->setApplyMemberCount(reply->unionInfo.applyCount);
    data->setApplyRelationCount(reply->relationApplyListCount);
    data->setHelpQueueCount(reply->helpQueueCount);
    data->setGiftCount(reply->giftCount);
    // Raised after the counts above are stored, so a listener reading them from the store sees one
    // consistent set.
    raise(UnionNoticeCountChanged);
    // The gift time only moves forward: an older union's gifts may still be open.
    if (reply->minGiftTime > data->getMaxGiftTime())
        data->setMaxGiftTime(reply->minGiftTime);
    // The event carries the reply's own gift time, not the stored one: with 200 stored and 150 in
    // the reply, the store keeps 200 and listeners receive 150.
    raise(UnionInfoLoaded, {reply->giftCount, reply->minGiftTime});
}

void UnionHandler::onMessage(std::shared_ptr<Union::CreateUnionRespons>)
{
    // Only the toast is shown here; the union id, position and counts are stored when the union
    // info reply is handled.
    toastKey("toast_message_create_union_success");
}

void UnionHandler::onMessage(std::shared_ptr<Union::GetUnionApplyInviteRespons> reply)
{
    store()->setUnionInvitedCount(static_cast<int>(reply->invites.size()));
    raise(UnionNoticeCountChanged);
}

void UnionHandler::onMessage(std::shared_ptr<Union::ApplyJionRespons>)
{
    toastKey("union_apply_txt_success");
}

void UnionHandler::onMessage(std::shared_ptr<Union::KickMemberRespons>)
{
    toastKey("union_member_kick_member_success");
}

void UnionHandler::onMessage(std::shared_ptr<Union::InviteUserRespons>)
{
    toastKey("union_invite_txt_success");
}

void UnionHandler::onMessage(std::shared_ptr<Union::LeaveUnionRespons>)
{
    // The user's union and the union chat are cleared together, so no messages of the old union
    // stay behind in the store.
    store()->clearUserUnion();
    store()->clearUnionChatItems();
    toastKey("toast_message_leave_union_success");
}

void UnionHandler::onMessage(std::shared_ptr<Union::SetUnionProvicyRespons>)
{
    toastKey("union_member_change_position_success");
}

void UnionHandler::onMessage(std::shared_ptr<Union::DemissionUnionRespons>)
{
    toastKey("union_info_denission_success");
}

// Compares two relation values and picks a toast; no relation is stored. A larger number is the
// more hostile one: going from 1 to 3 shows success, while 3 to 1 shows the waiting text, as does
// an equal pair.
void UnionHandler::onMessage(std::shared_ptr<Union::AddUnionRelationRespons> reply)
{
    // Toward hostile takes effect at once; toward friendly waits for the other union.
    if (reply->relation < reply->toRelation)
        toastKey("toast_message_union_change_relationship_success");
    else
        toastKey("toast_message_union_change_relationship_wait");
}

void UnionHandler::onMessage(std::shared_ptr<Union::ChangeLeaderRespons>)
{
    toastKey("toast_message_change_leader_success");
}

void UnionHandler::onMessage(std::shared_ptr<Union::ModifyFlagRespons> reply)
{
    // The reply gives the balance left after the flag change, so it replaces the stored gold
    // outright.
    store()->getUser()->money = reply->userMoney;
    toastKey("union_info_change_union_flag_success");
    store()->getUnionInfo()->flag = reply->unionFlag;
    // The flag is stored before the event, so the store and the event's arguments agree for
    // listeners.
    raise(UnionFlagChanged, {reply->unionId, reply->unionFlag});
}

void UnionHandler::onMessage(std::shared_ptr<Union::KickUnionTroopRespons>)
{
    toastKey("toast_message_kickback_union_troop_success");
}

void UnionHandler::onMessage(std::shared_ptr<Union::GetUnionHelpListRespons> reply)
{
    countOthersHelp(reply->helpList);
}

void UnionHandler::onMessage(std::shared_ptr<Union::AskUnionHelpRespons> reply)
{
    // The event goes out before the queue entry gets its help id, so listeners should take the id
    // from the event's arguments, not from the entry.
    raise(UnionHelpAsked, {reply->helpType, reply->queueId, reply->helpId});
    // Help types 1 and 2 are building work; every other type is research.
    if (reply->helpType == 1 || reply->helpType == 2) {
        // The help type picks the queue to search: type 1 with queue id 40 looks for building
        // entry 40, type 3 for technic entry 40. If the entry is no longer there, the lookup gives
        // null and the help id is dropped.
        if (MemBuilding* queue = store()->getBuildingQueue(reply->queueId))
            queue->helpId = reply->helpId;
    } else if (MemTechnicQueue* queue = store()->getTechnicQueue(reply->queueId)) {
        queue->helpId = reply->helpId;
    }
}

void UnionHandler::onMessage(std::shared_ptr<Union::ReserveUnionShopGoodsRespons>)
{
    toastKey("union_ui_shop_book_success");
}

void UnionHandler::onMessage(std::shared_ptr<Union::StockUnionShopGoodsRespons>)
{
    toastKey("union_ui_shop_stock_success");
}

void UnionHandler::onMessage(std::shared_ptr<Union::BuyUnionShopGoodsRespons>)
{
    toastKey("union_ui_shop_buy_success");
}

void UnionHandler::onMessage(std::shared_ptr<Union::DoUnionAllHelpRespons> reply)
{
    // The count is worked out again from the returned list and not simply set to zero, so requests
    // of others that remain in it still count.
    countOthersHelp(reply->helpList);
}
