/*
 * Registers the Hotel replies and, once a rumour reply's fields are decoded, puts its enquiry
 * times in order.
 */
#include "Protocol/HotelMessages.h"

#include <algorithm>

namespace Protocol {
namespace Hotel {

bool GetRumorRespons::afterDecode(const Json::Value&)
{
    std::stable_sort(askTimeList.begin(), askTimeList.end(), &MemAskTimeInfo::sort);
    return true;
}

void registerMessages(MessageRegistry& registry)
{
    // Registration goes by this list, so a reply class declared in the header must be named here
    // too.
    addResponses<RecruitHeroResponse, ResetRecruitHeroResponse, GetStarHeroRespons, RecruitStarHeroRespons,
                 GetRumorListRespons, GetRumorRespons, AskDetailRespons>(registry);
}

} // namespace Hotel
} // namespace Protocol
