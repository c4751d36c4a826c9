/*
 * Registers the pushed notifications by their numeric code. Since they all share one type and
 * action, that pair cannot select a class, so a local helper passes each class's kNotifyType to
 * the registry instead of using the addResponses route of the other modules.
 */
#include "Protocol/NotifyMessages.h"

namespace Protocol {
namespace Notify {

namespace {

// Makes one addNotify call per listed class, from left to right; for WarResponse that is code
// 1001. Reading the code from the class means no number has to be repeated here.
template <class... T>
void addNotifications(MessageRegistry& registry)
{
    (registry.addNotify<T>(T::kNotifyType), ...);
}

} // namespace

void registerMessages(MessageRegistry& registry)
{
    // A class declared in the header but not named here would have its code without being
    // registered for it.
    addNotifications<WarResponse, UseGoodResponse, InvadeResponse, UnionWarResponse, SysAnnounceResponse,
                     CityAttackedResponse, TroopUseJiXingJunResponse, TaskResponse, GoodsExpireResponse,
                     ReportResponse, EmailResponse, QueueResponse, EnemyTroopResponse, HeroLevelUpResponse,
                     TrickUsedResponse, DefenceCityInvadedResponse, InvadeCitySuccessResponse,
                     TradeCompleteResponse, War2UserResponse, TroopKickBackResponse, TroopCombineResponse,
                     UnionApplyResponse, UnionInviteResponse, BattleStartResponse, BattleNewRoundResponse,
                     BattleEndResponse, UserStateChangeResponse, FieldTroopDieResponse, RankChangeResponse,
                     HeroCountChangeResponse, ResistBattleTroopsResponse, MaxBuildingQueueResponse,
                     TroopBackInMutinyResponse, HeroExpChangeResponse, NewDayClearResponse,
                     PrestigeChangedResponse, MoneyChangedResponse, UnionRelationApplyCountRespons,
                     UnionMemberApplyCountRespons, UnionEnterResponse, UnionKickedResponse,
                     BuildingLevelUpResponse, TroopAfterWaitBattleResponse, UnionHelpRespons,
                     UnionHelpCountAddRespons, UnionHelpCountDelRespons, TargetFinishRespons,
                     ReceiveNewUnionGiftRespons, ForbidChatResponse, WoundedChangedResponse,
                     UnionTroopChangedResponse>(registry);
}

} // namespace Notify
} // namespace Protocol
