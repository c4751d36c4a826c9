/*
 * Completes three union replies whose data the field lists do not cover, and registers the
 * module's responses. Each afterDecode reads the raw reply: one takes an id out of a nested
 * object, one builds rows that need an already decoded field, one fills an owned list. They return
 * true whatever they find, so absent data does not reject the reply here.
 */
#include "Protocol/UnionMessages.h"

namespace Protocol {
namespace Union {

bool AddUnionRelationRespons::afterDecode(const Json::Value& reply)
{
    // Assigned on each decode, so an id from an earlier reply does not stay behind.
    targetUnionId = JsonRead::getInt(JsonRead::member(reply, "targetUnion"), "id");
    return true;
}

bool GetUnionRelationRespons::afterDecode(const Json::Value& reply)
{
    // Without the clear, decoding a second reply into the same object would add to the old rows.
    relationList.clear();
    JsonRead::forEachElement(reply, "relationList", [this](const Json::Value& row) {
        relationList.emplace_back();
        // relationType must already hold this reply's value; the row is decoded in place as the
        // last element.
        relationList.back().decode(row, relationType);
    });
    return true;
}

bool KickUnionTroopRespons::afterDecode(const Json::Value& reply)
{
    // Called by hand because the list lies one level down, under "union".
    Field::OwnedList<MemReportTroop>::read(JsonRead::member(reply, "union"), "unionTroops", unionTroops);
    return true;
}

// A response class added to the header must also join one of these lists.
void registerMessages(MessageRegistry& registry)
{
    // Membership and administration.
    addResponses<CreateUnionRespons, ApplyJionRespons, CancelApplyRespons, GetUnionApplyInviteRespons,
                 AcceptInviteRespons, RejectInviteRespons, GetApplyListRespons, AcceptApplyRespons,
                 RejectApplyRespons, ChangePrestigeSettingRespons, SetLeastPrestigeRespons, GetInviteListRespons,
                 InviteUserRespons, CancelInviteRespons, SearchUserRespons, LoadUnionMemberListRespons,
                 KickMemberRespons, SetUnionProvicyRespons, ChangeLeaderRespons, DemissionUnionRespons,
                 LeaveUnionRespons, LoadUnionInfoRespons, LoadUnionDetailRespons, GetUnionIntroRespons,
                 ModifyIntroRespons, ModifyFlagRespons, SearchUnionRespons>(registry);
    // Relations, gifts, shop, help, troops, events and reports.
    addResponses<AddUnionRelationRespons, RemoveUnionRelationRespons, GetUnionRelationRespons,
                 GetUnionRelationQueueListRespons, AllowUnionRelationRespons, RejectUnionRelationRespons,
                 CancelUnionRelationQueueRespons, GetUnionGiftListRespons, OpenUnionGiftRespons,
                 OpenAllUnionGiftRespons, DeleteUnionGiftRespons, DeleteAllExpireGiftRespons, GetUnionShopRespons,
                 ReserveUnionShopGoodsRespons, StockUnionShopGoodsRespons, BuyUnionShopGoodsRespons,
                 ClearAllUnionShopReserveRespons, ClearOneUnionShopReserveRespons, GetUnionShopLogListRespons,
                 AskUnionHelpRespons, DoUnionHelpRespons, DoUnionAllHelpRespons, GetUnionHelpListRespons,
                 AllowTroopsResponse, KickUnionTroopRespons, GetUnionEventRespons, GetUnionReportRespons,
                 GetUnionReportDetailRespons>(registry);
}

} // namespace Union
} // namespace Protocol
