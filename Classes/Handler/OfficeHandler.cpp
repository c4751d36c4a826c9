/*
 * Each reply is applied by its own overload, found through a static route table. Hero counts are
 * kept in two ways: single actions adjust them by a step, and the full hero list replaces the
 * city's counts outright. Several operations finish by asking the server for the building state.
 */
#include "Handler/OfficeHandler.h"

#include "Service/HandlerHooks.h"
#include "Handler/HandlerSupport.h"
#include "Model/DataManager.h"
#include "Util/SaturatingMath.h"

#include <algorithm>

using namespace HandlerSupport;
namespace Office = Protocol::Office;

// A reply class needs a row here as well as its overload to be handled.
const HandlerRoutes<OfficeHandler>& OfficeHandler::routes()
{
    static const HandlerRoutes<OfficeHandler> table = {
        VH_ROUTE(OfficeHandler, Office::SetCityChiefResponse),
        VH_ROUTE(OfficeHandler, Office::DismissHeroResponse),
        VH_ROUTE(OfficeHandler, Office::ReleaseHeroResponse),
        VH_ROUTE(OfficeHandler, Office::SureSummonHeroResponse),
        VH_ROUTE(OfficeHandler, Office::SureCallbackHeroResponse),
        VH_ROUTE(OfficeHandler, Office::AddHeroPointResponse),
        VH_ROUTE(OfficeHandler, Office::ClearHeroPointResponse),
        VH_ROUTE(OfficeHandler, Office::GetHeroListWithLargessRespons),
        VH_ROUTE(OfficeHandler, Office::LargessHeroResponse),
    };
    return table;
}

namespace {

// A hero in this state is held captive in the city.
constexpr int kCaptiveState = 5;

// The arguments are changes, not new values, and may be negative. With 5 heroes, 2 captives and 20
// in total, a summon (1, -1, 1) gives 6, 1 and 21; a dismissal (-1, 0, -1) gives 4, 2 and 19.
void addHeroCounts(int cityHeroes, int captives, int total)
{
    MemCity* city = store()->getCity();
    city->currentCityHeroCount = SaturatingMath::add32(city->currentCityHeroCount, cityHeroes);
    city->currentCityCaptiveHeroCount = SaturatingMath::add32(city->currentCityCaptiveHeroCount, captives);
    store()->setTotalHeroCount(SaturatingMath::add32(store()->getTotalHeroCount(), total));
}

} // namespace

void OfficeHandler::onMessage(std::shared_ptr<Office::SetCityChiefResponse> reply)
{
    // Null means the post was vacated: the chief id becomes 0, the resign toast is shown, and the
    // event carries a null hero that listeners have to expect.
    MemHero* hero = reply->hero.get();
    store()->getCity()->chiefhid = hero ? hero->hid : 0;
    if (hero)
        toastKey("toast_message_hero_assign_chief_success");
    else
        toastKey("toast_message_hero_resign_chief_success");
    syncResource();
    raise(CityChiefSet, {hero});
    HandlerHooks::triggerGuideSignal("assign_an_officer");
}

void OfficeHandler::onMessage(std::shared_ptr<Office::DismissHeroResponse> reply)
{
    toastFormat(ToastSuccess, "toast_message_hero_dismiss_success", {reply->hero.name});
    addHeroCounts(-1, 0, -1);
    raise(HeroDismissed, {reply->hero.hid});
    std::list<int>& pointHeroes = store()->getPointHeroIdList();
    auto first = std::find(pointHeroes.begin(), pointHeroes.end(), static_cast<int>(reply->hero.hid));
    // Erasing end() is undefined, and a hero without points to spend is not in the list.
    if (first != pointHeroes.end())
        pointHeroes.erase(first);
}

void OfficeHandler::onMessage(std::shared_ptr<Office::ReleaseHeroResponse> reply)
{
    toastFormat(ToastSuccess, "toast_message_hero_release_success", {reply->hero.name});
    raise(HeroReleased, {reply->hero.hid});
    sendBuildingState();
}

void OfficeHandler::onMessage(std::shared_ptr<Office::SureSummonHeroResponse> reply)
{
    // A captive joins the city's heroes, so one count falls as the other rises.
    addHeroCounts(1, -1, 1);
    toastFormat(ToastSuccess, "toast_message_hero_summon_success", {reply->hero.name});
    raise(HeroSummoned, {&reply->hero});
    sendBuildingState();
}

void OfficeHandler::onMessage(std::shared_ptr<Office::SureCallbackHeroResponse> reply)
{
    addHeroCounts(1, 0, 1);
    toastFormat(ToastSuccess, "toast_message_hero_callback_success", {reply->hero.name});
    raise(HeroRecalled, {&reply->hero});
    sendBuildingState();
}

void OfficeHandler::onMessage(std::shared_ptr<Office::AddHeroPointResponse> reply)
{
    toastFormat(ToastSuccess, "toast_message_hero_add_point_success", {reply->hero.name});
    raise(HeroPointsChanged, {&reply->hero});
}

void OfficeHandler::onMessage(std::shared_ptr<Office::ClearHeroPointResponse> reply)
{
    toastFormat(ToastSuccess, "toast_message_hero_reset_attributes_success", {reply->hero.name});
    raise(HeroPointsChanged, {&reply->hero});
}

// Recounts the city from the list, skipping null entries; the player's total stays untouched.
// States 5, 5 and 1 give two captives and one other.
void OfficeHandler::onMessage(std::shared_ptr<Office::GetHeroListWithLargessRespons> reply)
{
    int captives = 0;
    int others = 0;
    for (const auto& hero : reply->heroList) {
        if (!hero)
            continue;
        if (hero->state == kCaptiveState)
            ++captives;
        else
            ++others;
    }
    MemCity* city = store()->getCity();
    city->currentCityHeroCount = others;
    city->currentCityCaptiveHeroCount = captives;
}

void OfficeHandler::onMessage(std::shared_ptr<Office::LargessHeroResponse> reply)
{
    toastKey("toast_message_hero_largess_success");
    raise(HeroBufferChanged, {&reply->hero});
}
