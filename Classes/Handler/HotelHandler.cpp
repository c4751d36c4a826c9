/*
 * Applies the hotel replies. Both kinds of recruitment go through countRecruit, which keeps the
 * city's hero count and the player's total in step and shows the toast. The ordinary recruitment
 * then syncs resources and signals the tutorial, while the star one reports a statistics event.
 */
#include "Handler/HotelHandler.h"

#include "Base/CountlyJni.h"
#include "Service/HandlerHooks.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"
#include "Util/SaturatingMath.h"

using namespace HandlerSupport;
namespace Hotel = Protocol::Hotel;

const HandlerRoutes<HotelHandler>& HotelHandler::routes()
{
    static const HandlerRoutes<HotelHandler> table = {
        VH_ROUTE(HotelHandler, Hotel::ResetRecruitHeroResponse),
        VH_ROUTE(HotelHandler, Hotel::RecruitHeroResponse),
        VH_ROUTE(HotelHandler, Hotel::RecruitStarHeroRespons),
        VH_ROUTE(HotelHandler, Hotel::AskDetailRespons),
    };
    return table;
}

namespace {

// Adds one to each count without checking whether the hero was counted before, so it must run once
// per recruitment. With 4 heroes in the city and 9 in total, the counts become 5 and 10.
void countRecruit(const MemHero& hero)
{
    MemCity* city = store()->getCity();
    city->currentCityHeroCount = SaturatingMath::add32(city->currentCityHeroCount, 1);
    store()->setTotalHeroCount(SaturatingMath::add32(store()->getTotalHeroCount(), 1));
    toastFormat(ToastSuccess, "toast_message_hero_recruit_success", {hero.name});
}

} // namespace

void HotelHandler::onMessage(std::shared_ptr<Hotel::ResetRecruitHeroResponse>)
{
    toastKey("toast_message_hero_reset_recruit_success");
}

void HotelHandler::onMessage(std::shared_ptr<Hotel::RecruitHeroResponse> reply)
{
    countRecruit(reply->newHero);
    syncResource();
    HandlerHooks::triggerGuideSignal("recruit_a_hero");
}

void HotelHandler::onMessage(std::shared_ptr<Hotel::RecruitStarHeroRespons> reply)
{
    countRecruit(reply->newHero);
    CountlyJni::sendEventRecruitStartHero();
}

void HotelHandler::onMessage(std::shared_ptr<Hotel::AskDetailRespons> reply)
{
    toastKey("toast_message_start_hero_ask_detail_success");
    // Refreshes the stored user in place, so pointers to it held elsewhere remain usable.
    store()->getUser()->refresh(reply->user);
    syncResource();
    CountlyJni::sendEventAskHero();
}
