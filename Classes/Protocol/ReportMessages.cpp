/*
 * Registers the twelve Report response classes under their actions.
 */
#include "Protocol/ReportMessages.h"

namespace Protocol {
namespace Report {

void registerMessages(MessageRegistry& registry)
{
    // GetTroopDetailResponse belongs here although the module has no request for it: a reply is
    // decoded through its entry, whoever caused it.
    addResponses<GetReportResponse, ReadReportResponse, ReadReportInBatchResponse, DelReportResponse,
                 AddFavouriteReportResponse, GetReportDetailResponse, GetGuideBattleReportResponse,
                 GetReportHtmlContentResponse, GetEnemyTroopResponse, GetUserInWarResponse, GetUnionTroopsResponse,
                 GetTroopDetailResponse>(registry);
}

} // namespace Report
} // namespace Protocol
