#include "Handler/RankHandler.h"

namespace Rank = Protocol::Rank;

void RankHandler::dispatch(std::shared_ptr<AppMessage> message)
{
    static const std::vector<HandlerRoute<RankHandler>> routes = {
        VH_ROUTE(RankHandler, "getPageRank", Rank::GetRankPageRespons),
        VH_ROUTE(RankHandler, "searchRank", Rank::SearchRankRespons),
        VH_ROUTE(RankHandler, "getMyRank", Rank::GetMyRankRespons),
    };
    dispatchRoutes(*this, routes, message);
}
