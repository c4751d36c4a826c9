/*
 * The class has its own dispatch instead of a static route table by message class, because its
 * messages share one type and differ only by code. The overloads are declared through a macro from
 * the message class names. They hold no state of their own; what they change lives in the store
 * and the queues.
 */
#pragma once
// Applies the notifications the server pushes on its own ("Notify"/"Notify", told apart by
// "notifyType"): ticker news, troop and queue changes, union counters, war and city alerts.
// No listener waits for them; this handler is their only consumer.

#include "Handler/BaseNetHandler.h"
#include "Protocol/NotifyMessages.h"

// Messages enter through dispatch, which picks the overload by code; routesMessage answers
// beforehand whether one exists.
class NotifyHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Notify"; }
    // Does nothing for a message that is not a notification.
    void dispatch(std::shared_ptr<AppMessage> message) override;
    // A notification is routed by its code, or is one the client receives and leaves alone.
    bool routesMessage(const AppMessage& message) const override;
    // Static, as the answer depends on the code alone.
    static bool isLeftAlone(int notifyType);

// Overload resolution on the reply's class selects the method, so each class may appear only once
// below.
#define VH_NOTIFY_ON_MESSAGE(Class) void onMessage(std::shared_ptr<Protocol::Notify::Class> reply);
    // The order here has no effect; the table in the source file decides what is tested first. A
    // class declared here but absent from that table is never reached by dispatch.
    VH_NOTIFY_ON_MESSAGE(WarResponse)
    VH_NOTIFY_ON_MESSAGE(UnionWarResponse)
    VH_NOTIFY_ON_MESSAGE(UseGoodResponse)
    VH_NOTIFY_ON_MESSAGE(InvadeResponse)
    VH_NOTIFY_ON_MESSAGE(TaskResponse)
    VH_NOTIFY_ON_MESSAGE(GoodsExpireResponse)
    VH_NOTIFY_ON_MESSAGE(ReportResponse)
    VH_NOTIFY_ON_MESSAGE(EmailResponse)
    VH_NOTIFY_ON_MESSAGE(QueueResponse)
    VH_NOTIFY_ON_MESSAGE(EnemyTroopResponse)
    VH_NOTIFY_ON_MESSAGE(DefenceCityInvadedResponse)
    VH_NOTIFY_ON_MESSAGE(InvadeCitySuccessResponse)
    VH_NOTIFY_ON_MESSAGE(War2UserResponse)
    VH_NOTIFY_ON_MESSAGE(TroopKickBackResponse)
    VH_NOTIFY_ON_MESSAGE(TroopCombineResponse)
    VH_NOTIFY_ON_MESSAGE(SysAnnounceResponse)
    VH_NOTIFY_ON_MESSAGE(UnionApplyResponse)
    VH_NOTIFY_ON_MESSAGE(UnionEnterResponse)
    VH_NOTIFY_ON_MESSAGE(UnionRelationApplyCountRespons)
    VH_NOTIFY_ON_MESSAGE(UnionMemberApplyCountRespons)
    VH_NOTIFY_ON_MESSAGE(UnionKickedResponse)
    VH_NOTIFY_ON_MESSAGE(UnionInviteResponse)
    VH_NOTIFY_ON_MESSAGE(MoneyChangedResponse)
    VH_NOTIFY_ON_MESSAGE(TradeCompleteResponse)
    VH_NOTIFY_ON_MESSAGE(WoundedChangedResponse)
    VH_NOTIFY_ON_MESSAGE(UnionTroopChangedResponse)
    VH_NOTIFY_ON_MESSAGE(UserStateChangeResponse)
    VH_NOTIFY_ON_MESSAGE(FieldTroopDieResponse)
    VH_NOTIFY_ON_MESSAGE(RankChangeResponse)
    VH_NOTIFY_ON_MESSAGE(HeroCountChangeResponse)
    VH_NOTIFY_ON_MESSAGE(BattleStartResponse)
    VH_NOTIFY_ON_MESSAGE(BattleNewRoundResponse)
    VH_NOTIFY_ON_MESSAGE(BattleEndResponse)
    VH_NOTIFY_ON_MESSAGE(PrestigeChangedResponse)
    VH_NOTIFY_ON_MESSAGE(ResistBattleTroopsResponse)
    VH_NOTIFY_ON_MESSAGE(MaxBuildingQueueResponse)
    VH_NOTIFY_ON_MESSAGE(TrickUsedResponse)
    VH_NOTIFY_ON_MESSAGE(TroopBackInMutinyResponse)
    VH_NOTIFY_ON_MESSAGE(HeroLevelUpResponse)
    VH_NOTIFY_ON_MESSAGE(HeroExpChangeResponse)
    VH_NOTIFY_ON_MESSAGE(NewDayClearResponse)
    VH_NOTIFY_ON_MESSAGE(BuildingLevelUpResponse)
    VH_NOTIFY_ON_MESSAGE(TroopAfterWaitBattleResponse)
    VH_NOTIFY_ON_MESSAGE(UnionHelpRespons)
    VH_NOTIFY_ON_MESSAGE(UnionHelpCountAddRespons)
    VH_NOTIFY_ON_MESSAGE(UnionHelpCountDelRespons)
    VH_NOTIFY_ON_MESSAGE(TargetFinishRespons)
    VH_NOTIFY_ON_MESSAGE(ReceiveNewUnionGiftRespons)
#undef VH_NOTIFY_ON_MESSAGE
};
