#pragma once
// Applies the "Union" replies: the player's membership, position and union record, the union
// counters the bars show, the help id of a queue that asked for help, and the success toasts.
// Lists and pages are read by the union dialogs themselves.

#include "Handler/HandlerRoutes.h"
#include "Protocol/UnionMessages.h"

class UnionHandler : public RoutedHandler<UnionHandler> {
public:
    static constexpr const char* kType = "Union";
    static const HandlerRoutes<UnionHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Union::LoadUnionInfoRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::CreateUnionRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::GetUnionApplyInviteRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::ApplyJionRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::KickMemberRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::InviteUserRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::LeaveUnionRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::SetUnionProvicyRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::DemissionUnionRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::AddUnionRelationRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::ChangeLeaderRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::ModifyFlagRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::KickUnionTroopRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::GetUnionHelpListRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::AskUnionHelpRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::ReserveUnionShopGoodsRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::StockUnionShopGoodsRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::BuyUnionShopGoodsRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Union::DoUnionAllHelpRespons> reply);
};
