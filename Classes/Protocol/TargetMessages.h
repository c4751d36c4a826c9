#pragma once
// The Target module: the newcomer targets and their rewards.

#include "Model/GoodsRecords.h"
#include "Model/TaskRecords.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Target {

// The rewards of a target group, by kind.
struct TargetRewards {
    std::vector<MemGood> goods;
    std::vector<MemResourceGood> resources;
};

} // namespace Target
} // namespace Protocol

namespace Field {

// Each element of the reward array holds goods ("goods") or resources ("res"); goods win
// when it holds both, and an element with neither is skipped.
struct TargetRewardList {
    using type = Protocol::Target::TargetRewards;
    static void read(const Json::Value& o, const char* k, type& v);
    static void write(Json::Value& o, const char* k, const type& v);
    static void describe(std::string& out, const type& v);
};

} // namespace Field

namespace Protocol {
namespace Target {

// ---- Requests

class GetTargetListRequest : public AppMessage {
    VH_REQUEST(GetTargetListRequest, "Target", "getTargetList", VH_NO_FIELDS)
};
class GetTargetRewardRequest : public AppMessage {
    VH_REQUEST(GetTargetRewardRequest, "Target", "getTargetReward", VH_NO_FIELDS)
};

// ---- Responses

#define VH_FIELDS_Target_GetTargetListResponse(F) \
    F(RecList<MemTargetGoal>, targetList, "targetList") \
    F(TargetRewardList, rewardList, "rewardList") \
    F(Int, getReward, "getReward")
class GetTargetListResponse : public AppMessage {
    VH_RESPONSE(GetTargetListResponse, "Target", "getTargetList", VH_FIELDS_Target_GetTargetListResponse)
};

#define VH_FIELDS_Target_GetTargetRewardResponse(F) \
    VH_FIELDS_Target_GetTargetListResponse(F) \
    F(Int, thisGroup, "thisGroup")
class GetTargetRewardResponse : public AppMessage {
    VH_RESPONSE(GetTargetRewardResponse, "Target", "getTargetReward", VH_FIELDS_Target_GetTargetRewardResponse)
};

void registerMessages(MessageRegistry& registry);

} // namespace Target
} // namespace Protocol
