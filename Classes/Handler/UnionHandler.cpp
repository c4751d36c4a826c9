#include "Handler/UnionHandler.h"

#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"

using namespace HandlerSupport;
namespace Union = Protocol::Union;

void UnionHandler::dispatch(std::shared_ptr<AppMessage> message)
{
    static const std::vector<HandlerRoute<UnionHandler>> routes = {
        VH_ROUTE(UnionHandler, "loadUnionInfo", Union::LoadUnionInfoRespons),
        VH_ROUTE(UnionHandler, "createUnion", Union::CreateUnionRespons),
        VH_ROUTE(UnionHandler, "getUnionApplyInvite", Union::GetUnionApplyInviteRespons),
        VH_ROUTE(UnionHandler, "applyJoin", Union::ApplyJionRespons),
        VH_ROUTE(UnionHandler, "cancelApply", Union::CancelApplyRespons),
        VH_ROUTE(UnionHandler, "loadUnionMemberList", Union::LoadUnionMemberListRespons),
        VH_ROUTE(UnionHandler, "kickMember", Union::KickMemberRespons),
        VH_ROUTE(UnionHandler, "getApplyList", Union::GetApplyListRespons),
        VH_ROUTE(UnionHandler, "acceptApply", Union::AcceptApplyRespons),
        VH_ROUTE(UnionHandler, "rejectApply", Union::RejectApplyRespons),
        VH_ROUTE(UnionHandler, "getInviteList", Union::GetInviteListRespons),
        VH_ROUTE(UnionHandler, "cancelInvite", Union::CancelInviteRespons),
        VH_ROUTE(UnionHandler, "inviteUser", Union::InviteUserRespons),
        VH_ROUTE(UnionHandler, "leaveUnion", Union::LeaveUnionRespons),
        VH_ROUTE(UnionHandler, "acceptInvite", Union::AcceptInviteRespons),
        VH_ROUTE(UnionHandler, "rejectInvite", Union::RejectInviteRespons),
        VH_ROUTE(UnionHandler, "setUnionProvicy", Union::SetUnionProvicyRespons),
        VH_ROUTE(UnionHandler, "getUnionEvent", Union::GetUnionEventRespons),
        VH_ROUTE(UnionHandler, "getUnionReport", Union::GetUnionReportRespons),
        VH_ROUTE(UnionHandler, "demissionUnion", Union::DemissionUnionRespons),
        VH_ROUTE(UnionHandler, "getUnionReportDetail", Union::GetUnionReportDetailRespons),
        VH_ROUTE(UnionHandler, "getUnionIntro", Union::GetUnionIntroRespons),
        VH_ROUTE(UnionHandler, "getUnionRelation", Union::GetUnionRelationRespons),
        VH_ROUTE(UnionHandler, "searchUnion", Union::SearchUnionRespons),
        VH_ROUTE(UnionHandler, "addUnionRelation", Union::AddUnionRelationRespons),
        VH_ROUTE(UnionHandler, "removeUnionRelation", Union::RemoveUnionRelationRespons),
        VH_ROUTE(UnionHandler, "changePresitigeSetting", Union::ChangePrestigeSettingRespons),
        VH_ROUTE(UnionHandler, "setLeastPresitige", Union::SetLeastPrestigeRespons),
        VH_ROUTE(UnionHandler, "changeLeader", Union::ChangeLeaderRespons),
        VH_ROUTE(UnionHandler, "modifyFlag", Union::ModifyFlagRespons),
        VH_ROUTE(UnionHandler, "kickUnionTroop", Union::KickUnionTroopRespons),
        VH_ROUTE(UnionHandler, "modifyIntro", Union::ModifyIntroRespons),
        VH_ROUTE(UnionHandler, "getUnionRelationQueueList", Union::GetUnionRelationQueueListRespons),
        VH_ROUTE(UnionHandler, "allowUnionRelation", Union::AllowUnionRelationRespons),
        VH_ROUTE(UnionHandler, "rejectUnionRelation", Union::RejectUnionRelationRespons),
        VH_ROUTE(UnionHandler, "cancelUnionRelationQueue", Union::CancelUnionRelationQueueRespons),
        VH_ROUTE(UnionHandler, "searchUser", Union::SearchUserRespons),
        VH_ROUTE(UnionHandler, "getUnionHelpList", Union::GetUnionHelpListRespons),
        VH_ROUTE(UnionHandler, "askUnionHelp", Union::AskUnionHelpRespons),
        VH_ROUTE(UnionHandler, "doUnionHelp", Union::DoUnionHelpRespons),
        VH_ROUTE(UnionHandler, "getUnionShop", Union::GetUnionShopRespons),
        VH_ROUTE(UnionHandler, "reserveUnionShopGoods", Union::ReserveUnionShopGoodsRespons),
        VH_ROUTE(UnionHandler, "stockUnionShopGoods", Union::StockUnionShopGoodsRespons),
        VH_ROUTE(UnionHandler, "buyUnionShopGoods", Union::BuyUnionShopGoodsRespons),
        VH_ROUTE(UnionHandler, "doUnionAllHelp", Union::DoUnionAllHelpRespons),
        VH_ROUTE(UnionHandler, "getUnionShopLogList", Union::GetUnionShopLogListRespons),
        VH_ROUTE(UnionHandler, "clearAllUnionShopReserve", Union::ClearAllUnionShopReserveRespons),
        VH_ROUTE(UnionHandler, "clearOneUnionShopReserve", Union::ClearOneUnionShopReserveRespons),
    };
    dispatchRoutes(*this, routes, message);
}

namespace {

// Open help requests of the other members; the player's own are not counted.
void countOthersHelp(const std::vector<MemUnionHelpListItem>& helpList)
{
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
    data->setUnionInvitedCount(0);
    data->setApplyMemberCount(reply->unionInfo.applyCount);
    data->setApplyRelationCount(reply->relationApplyListCount);
    data->setHelpQueueCount(reply->helpQueueCount);
    data->setGiftCount(reply->giftCount);
    raise(UnionNoticeCountChanged);
    // The gift time only moves forward: an older union's gifts may still be open.
    if (reply->minGiftTime > data->getMaxGiftTime())
        data->setMaxGiftTime(reply->minGiftTime);
    raise(UnionInfoLoaded, {reply->giftCount, reply->minGiftTime});
}

void UnionHandler::onMessage(std::shared_ptr<Union::CreateUnionRespons>)
{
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
    store()->getUser()->money = reply->userMoney;
    toastKey("union_info_change_union_flag_success");
    store()->getUnionInfo()->flag = reply->unionFlag;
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
    raise(UnionHelpAsked, {reply->helpType, reply->queueId, reply->helpId});
    // Help types 1 and 2 are building work; every other type is research.
    if (reply->helpType == 1 || reply->helpType == 2) {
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
    countOthersHelp(reply->helpList);
}
