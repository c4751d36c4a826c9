#include "Protocol/UserMessages.h"

namespace Protocol {
namespace User {

bool GetNobilityInfoRespons::afterDecode(const Json::Value& reply)
{
    if (!hasNobilityBuffer) {
        nobilityBuffer.endtime = -1;
        nobilityBuffer.gid = -1;
    }
    if (!JsonRead::has(reply, "nextNobility"))
        nextNobility.refresh(nobilityInfo);
    return true;
}

void registerMessages(MessageRegistry& registry)
{
    addResponses<GetServerVersionResponse, DoLoginResponse, LoginByEmailResponse, LoginByFacebookResponse,
                 DoLogin2Response, CreateRoleResponse, GetCityInfoResponse, GetAllQueueResponse,
                 SyncGame2LongWaitResponse, GetAllTroopQueueResponse, CompleteQueueResponse, LoadUserDetailRespons,
                 LoadUserDetailByNameRespons, LoadHeroDetailRespons, LoadUserGoodsByTypeResponse,
                 LoadUserTaskGoodsResponse, GetPayInfoResponse, ChangeUserNameResponse, ChangeUserFaceResponse,
                 CheckNameExistRespons, BindEmailResponse, BindFacebookResponse, DuplicateLoginResponse,
                 GetNobilityInfoRespons, GetNobilityRewardRespons, LevelUpNobilityRespons,
                 GetUnionTroopCountWithMeResponse>(registry);
}

} // namespace User
} // namespace Protocol
