#include "Handler/ScreenOnlyReplies.h"

#include "Protocol/BattleMessages.h"
#include "Protocol/BufferMessages.h"
#include "Protocol/BuildingMessages.h"
#include "Protocol/ChatMessages.h"
#include "Protocol/CityMessages.h"
#include "Protocol/EventMessages.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/HotelMessages.h"
#include "Protocol/MailMessages.h"
#include "Protocol/MarketMessages.h"
#include "Protocol/OfficeMessages.h"
#include "Protocol/QaMessages.h"
#include "Protocol/RankMessages.h"
#include "Protocol/ReportMessages.h"
#include "Protocol/SchoolMessages.h"
#include "Protocol/ShopMessages.h"
#include "Protocol/StoreMessages.h"
#include "Protocol/TargetMessages.h"
#include "Protocol/TaskMessages.h"
#include "Protocol/TechnicMessages.h"
#include "Protocol/TestMessages.h"
#include "Protocol/TrickMessages.h"
#include "Protocol/UnionMessages.h"
#include "Protocol/UserMessages.h"
#include "Protocol/WorldMessages.h"

#include <algorithm>

namespace ScreenOnlyReplies {

const std::vector<ScreenOnlyReply>& list()
{
    using namespace Protocol;
    static const std::vector<ScreenOnlyReply> replies = {
        // "Battle" has no handler; nothing asks for these yet, so a listener would be their reader.
        VH_SCREEN_ONLY(Battle::GetBattleDataResponse),
        VH_SCREEN_ONLY(Battle::SetSoldierTacticsResponse),
        VH_SCREEN_ONLY(Battle::SetAllSoldierNextStepTacticsResponse),
        VH_SCREEN_ONLY(Battle::SetAllSoldierNextStepDiffrentTacticsResponse),
        VH_SCREEN_ONLY(Battle::EndCurrentRoundCommandResponse),
        // Buffer lists, read by the dialogs that asked.
        VH_SCREEN_ONLY(Buffer::GetUserBufferResponse),
        VH_SCREEN_ONLY(Buffer::GetCityBufferRespons),
        VH_SCREEN_ONLY(Buffer::GetHeroBufferResponse),
        VH_SCREEN_ONLY(Buffer::GetUserBufferByTypeResponse),
        VH_SCREEN_ONLY(Buffer::GetCityBufferByTypeResponse),
        VH_SCREEN_ONLY(Buffer::GetMianzhanpaiBufferResponse),
        // Building lists and details, read by the asking dialog.
        VH_SCREEN_ONLY(Building::AllValidResponse),
        VH_SCREEN_ONLY(Building::GetBuildingInfoResponse),
        VH_SCREEN_ONLY(Building::GetBuildingDetailInfoResponse),
        // Read by the asking chat row.
        VH_SCREEN_ONLY(Chat::IsUserOnlineRespons),
        // Fields, products, the city list, levy and pacify information, the global settings.
        VH_SCREEN_ONLY(City::GetCityFieldResponse),
        VH_SCREEN_ONLY(City::GetFieldDetailResponse),
        VH_SCREEN_ONLY(City::GetCityProductResponse),
        VH_SCREEN_ONLY(City::GetCityListResponse),
        VH_SCREEN_ONLY(City::GetPacifyPeopleInfoRespons),
        VH_SCREEN_ONLY(City::GetLevyInfoRespons),
        VH_SCREEN_ONLY(City::SetGlobalSettingRespons),
        VH_SCREEN_ONLY(City::GetGlobalSettingRespons),
        VH_SCREEN_ONLY(City::GetCitySoldierAndResInfoResponse),
        VH_SCREEN_ONLY(City::GetMilitaryOfCityRespons),
        // Event pages: each dialog reads its own lists and rewards.
        VH_SCREEN_ONLY(Event::GetSoldierKillInfoRespons),
        VH_SCREEN_ONLY(Event::GetUnionKillRankRespons),
        VH_SCREEN_ONLY(Event::GetNewComerRewardListRespons),
        VH_SCREEN_ONLY(Event::GetPayConsumeInfoRespons),
        VH_SCREEN_ONLY(Event::ReceivePayConsumeRewardRespons),
        VH_SCREEN_ONLY(Event::GetKingdomRoadInfoRespons),
        VH_SCREEN_ONLY(Event::GetSignInfoResponse),
        VH_SCREEN_ONLY(Event::GetSignCountRewardResponse),
        VH_SCREEN_ONLY(Event::GetSignTodayInfoResponse),
        VH_SCREEN_ONLY(Event::GetOnlineRewardInfoResponse),
        VH_SCREEN_ONLY(Event::GetTurnTableResponse),
        VH_SCREEN_ONLY(Event::GameNewsResponse),
        VH_SCREEN_ONLY(Event::GetGcmRegSettingResponse),
        VH_SCREEN_ONLY(Event::SettingGcmRegResponse),
        // The friend dialogs.
        VH_SCREEN_ONLY(Friend::GetUserRelationRespons),
        VH_SCREEN_ONLY(Friend::AddUserRelationRespons),
        VH_SCREEN_ONLY(Friend::RemoveRelationRespons),
        VH_SCREEN_ONLY(Friend::SearchUserRespons),
        // Goods lists, read by the asking dialog.
        VH_SCREEN_ONLY(Goods::GetSingleGoodsResponse),
        VH_SCREEN_ONLY(Goods::GetGoodsByGidsRespons),
        VH_SCREEN_ONLY(Goods::GetMojiaGoodsResponse),
        VH_SCREEN_ONLY(Goods::GetTrainersResponse),
        VH_SCREEN_ONLY(Goods::GetRapidMarchResponse),
        VH_SCREEN_ONLY(Goods::GetProductSpeedGoodsResponse),
        VH_SCREEN_ONLY(Goods::GetHeroExpGoodsListResponse),
        VH_SCREEN_ONLY(Goods::GetTuiEnLingGoodsResponse),
        // The tavern's star heroes and rumours.
        VH_SCREEN_ONLY(Hotel::GetStarHeroRespons),
        VH_SCREEN_ONLY(Hotel::GetRumorListRespons),
        VH_SCREEN_ONLY(Hotel::GetRumorRespons),
        // Mail boxes and the shared item, read by the mail dialogs.
        VH_SCREEN_ONLY(Mail::GetInboxMailResponse),
        VH_SCREEN_ONLY(Mail::GetOutboxMailResponse),
        VH_SCREEN_ONLY(Mail::GetFavouritesListResponse),
        VH_SCREEN_ONLY(Mail::ShareSth2PersonMailRespons),
        // Trade lists, read by the asking page.
        VH_SCREEN_ONLY(Market::GetUserBuyListRespons),
        VH_SCREEN_ONLY(Market::GetUserSellDataRespons),
        VH_SCREEN_ONLY(Market::DoGetCityTradeRespons),
        // Hero details, largess and summoning lists, read by the asking dialog.
        VH_SCREEN_ONLY(Office::GetHeroDetailResponse),
        VH_SCREEN_ONLY(Office::ChangeHeroNameResponse),
        VH_SCREEN_ONLY(Office::GetLargessInfoResponse),
        VH_SCREEN_ONLY(Office::GetHeroBufferGoodsResponse),
        VH_SCREEN_ONLY(Office::TrySummonHeroResponse),
        VH_SCREEN_ONLY(Office::GetCallbackHeroListResponse),
        VH_SCREEN_ONLY(Office::TryCallbackHeroResponse),
        // Nothing asks for it yet.
        VH_SCREEN_ONLY(Qa::CompleteTaskRespons),
        // The leaderboard dialogs.
        VH_SCREEN_ONLY(Rank::GetRankPageRespons),
        VH_SCREEN_ONLY(Rank::SearchRankRespons),
        VH_SCREEN_ONLY(Rank::GetMyRankRespons),
        // Reports and war lists, read by the report dialogs.
        VH_SCREEN_ONLY(Report::GetReportResponse),
        VH_SCREEN_ONLY(Report::AddFavouriteReportResponse),
        VH_SCREEN_ONLY(Report::GetReportDetailResponse),
        VH_SCREEN_ONLY(Report::GetGuideBattleReportResponse),
        VH_SCREEN_ONLY(Report::GetReportHtmlContentResponse),
        VH_SCREEN_ONLY(Report::GetEnemyTroopResponse),
        VH_SCREEN_ONLY(Report::GetUserInWarResponse),
        VH_SCREEN_ONLY(Report::GetUnionTroopsResponse),
        VH_SCREEN_ONLY(Report::GetTroopDetailResponse),
        // The drill ground's lists and tactics, read by the asking dialog.
        VH_SCREEN_ONLY(School::GetWoundedSoldireResponse),
        VH_SCREEN_ONLY(School::GetEscapeSoldierRespons),
        VH_SCREEN_ONLY(School::DismissEscapeSoldierRespons),
        VH_SCREEN_ONLY(School::GetResistTacticsRespons),
        VH_SCREEN_ONLY(School::GetAttackTacticsRespons),
        VH_SCREEN_ONLY(School::GetBattleOperationRespons),
        VH_SCREEN_ONLY(School::SetBattleOperationRespons),
        VH_SCREEN_ONLY(School::GetStartTroopInfoRespons),
        VH_SCREEN_ONLY(School::GetStartTroopIndoByXYRespons),
        // Shop lists, read by the asking dialog.
        VH_SCREEN_ONLY(Shop::GetShopInfoByTypeResponse),
        VH_SCREEN_ONLY(Shop::GetShopInfoByGidsResponse),
        // "Store" has no handler; nothing asks for it yet.
        VH_SCREEN_ONLY(Store::ModifyStoreRateResponse),
        // Read by the asking dialog.
        VH_SCREEN_ONLY(Target::GetTargetListResponse),
        // Read by the asking dialog.
        VH_SCREEN_ONLY(Task::GetTaskDetailRespons),
        VH_SCREEN_ONLY(Task::GetRecommendTaskRespons),
        // The detail list, read by the asking dialog.
        VH_SCREEN_ONLY(Technic::GetTechnicDetailInfoRespons),
        // "Test" has no handler; nothing asks for it yet.
        VH_SCREEN_ONLY(Test::TestResponse),
        // The trick list, read by the asking dialog.
        VH_SCREEN_ONLY(Trick::GetTrickListRespons),
        // Union lists, applications, invitations, relations, gifts and the shop, read by the union dialogs.
        VH_SCREEN_ONLY(Union::CancelApplyRespons),
        VH_SCREEN_ONLY(Union::AcceptInviteRespons),
        VH_SCREEN_ONLY(Union::RejectInviteRespons),
        VH_SCREEN_ONLY(Union::GetApplyListRespons),
        VH_SCREEN_ONLY(Union::AcceptApplyRespons),
        VH_SCREEN_ONLY(Union::RejectApplyRespons),
        VH_SCREEN_ONLY(Union::ChangePrestigeSettingRespons),
        VH_SCREEN_ONLY(Union::SetLeastPrestigeRespons),
        VH_SCREEN_ONLY(Union::GetInviteListRespons),
        VH_SCREEN_ONLY(Union::CancelInviteRespons),
        VH_SCREEN_ONLY(Union::SearchUserRespons),
        VH_SCREEN_ONLY(Union::LoadUnionMemberListRespons),
        VH_SCREEN_ONLY(Union::LoadUnionDetailRespons),
        VH_SCREEN_ONLY(Union::GetUnionIntroRespons),
        VH_SCREEN_ONLY(Union::ModifyIntroRespons),
        VH_SCREEN_ONLY(Union::SearchUnionRespons),
        VH_SCREEN_ONLY(Union::RemoveUnionRelationRespons),
        VH_SCREEN_ONLY(Union::GetUnionRelationRespons),
        VH_SCREEN_ONLY(Union::GetUnionRelationQueueListRespons),
        VH_SCREEN_ONLY(Union::AllowUnionRelationRespons),
        VH_SCREEN_ONLY(Union::RejectUnionRelationRespons),
        VH_SCREEN_ONLY(Union::CancelUnionRelationQueueRespons),
        VH_SCREEN_ONLY(Union::GetUnionGiftListRespons),
        VH_SCREEN_ONLY(Union::OpenUnionGiftRespons),
        VH_SCREEN_ONLY(Union::OpenAllUnionGiftRespons),
        VH_SCREEN_ONLY(Union::DeleteUnionGiftRespons),
        VH_SCREEN_ONLY(Union::DeleteAllExpireGiftRespons),
        VH_SCREEN_ONLY(Union::GetUnionShopRespons),
        VH_SCREEN_ONLY(Union::ClearAllUnionShopReserveRespons),
        VH_SCREEN_ONLY(Union::ClearOneUnionShopReserveRespons),
        VH_SCREEN_ONLY(Union::GetUnionShopLogListRespons),
        VH_SCREEN_ONLY(Union::DoUnionHelpRespons),
        VH_SCREEN_ONLY(Union::AllowTroopsResponse),
        VH_SCREEN_ONLY(Union::GetUnionEventRespons),
        VH_SCREEN_ONLY(Union::GetUnionReportRespons),
        VH_SCREEN_ONLY(Union::GetUnionReportDetailRespons),
        // Details, goods, pay info, name check, version, the second login, and the duplicate login the network layer turns into an event.
        VH_SCREEN_ONLY(User::GetServerVersionResponse),
        VH_SCREEN_ONLY(User::DoLogin2Response),
        VH_SCREEN_ONLY(User::LoadUserDetailRespons),
        VH_SCREEN_ONLY(User::LoadUserDetailByNameRespons),
        VH_SCREEN_ONLY(User::LoadHeroDetailRespons),
        VH_SCREEN_ONLY(User::LoadUserGoodsByTypeResponse),
        VH_SCREEN_ONLY(User::LoadUserTaskGoodsResponse),
        VH_SCREEN_ONLY(User::GetPayInfoResponse),
        VH_SCREEN_ONLY(User::CheckNameExistRespons),
        VH_SCREEN_ONLY(User::DuplicateLoginResponse),
        // Read by the world map.
        VH_SCREEN_ONLY(World::GetMapRawBlockDataResponse),
        VH_SCREEN_ONLY(World::GetMapGridCityInfoResponse),
        VH_SCREEN_ONLY(World::GetBlockDataResponse),
        VH_SCREEN_ONLY(World::GetMyFieldStateResponse),
        VH_SCREEN_ONLY(World::GetTroopsInWorldResponse),
        VH_SCREEN_ONLY(World::GetWorldMapOverviewResponse),
        VH_SCREEN_ONLY(World::GetFavouritesListResponse),
        VH_SCREEN_ONLY(World::SetFavouritesLabelsResponse),
        VH_SCREEN_ONLY(World::StartWarResponse),
        VH_SCREEN_ONLY(World::GetProvinceInfoResponse),
        VH_SCREEN_ONLY(World::GetWorldOwnerRelationRespons),
    };
    return replies;
}

bool contains(const AppMessage& message)
{
    const std::vector<ScreenOnlyReply>& replies = list();
    return std::any_of(replies.begin(), replies.end(), [&message](const ScreenOnlyReply& reply) {
        return message.typeRef() == reply.type && message.actionRef() == reply.action && reply.accepts(message);
    });
}

} // namespace ScreenOnlyReplies
