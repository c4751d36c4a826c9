/*
 * Moves account, city, queue and nobility replies into the shared store, the game clock, the
 * resource counter and the queue controller, then tells the views. The route table pairs each
 * reply type with its onMessage overload. Replies that carry a whole player, city or queue set
 * pass their raw JSON on, while the smaller ones set single values from typed fields. Where an
 * event is raised for a stored value, the store is written first, so a listener that reads the
 * store instead of the event arguments finds the new value.
 */
#include "Handler/UserHandler.h"

#include "Service/GCMManager.h"
#include "Service/GameServices.h"
#include "Service/ViewHooks.h"
#include "Service/HandlerHooks.h"
#include "Handler/HandlerSupport.h"
#include "Model/ConfigManager.h"
#include "Model/DataManager.h"
#include "Net/JsonRead.h"
#include "Service/AccountManager.h"

using namespace HandlerSupport;
namespace User = Protocol::User;

const HandlerRoutes<UserHandler>& UserHandler::routes()
{
    // Built once, on the first call, and kept for the rest of the run, so the returned reference
    // stays valid. Every overload declared in the header has its row here.
    static const HandlerRoutes<UserHandler> table = {
        VH_ROUTE(UserHandler, User::DoLoginResponse),
        VH_ROUTE(UserHandler, User::CreateRoleResponse),
        VH_ROUTE(UserHandler, User::GetAllQueueResponse),
        VH_ROUTE(UserHandler, User::CompleteQueueResponse),
        VH_ROUTE(UserHandler, User::ChangeUserNameResponse),
        VH_ROUTE(UserHandler, User::ChangeUserFaceResponse),
        VH_ROUTE(UserHandler, User::GetCityInfoResponse),
        VH_ROUTE(UserHandler, User::GetNobilityInfoRespons),
        VH_ROUTE(UserHandler, User::GetNobilityRewardRespons),
        VH_ROUTE(UserHandler, User::LevelUpNobilityRespons),
        VH_ROUTE(UserHandler, User::SyncGame2LongWaitResponse),
        VH_ROUTE(UserHandler, User::BindEmailResponse),
        VH_ROUTE(UserHandler, User::BindFacebookResponse),
        VH_ROUTE(UserHandler, User::LoginByEmailResponse),
        VH_ROUTE(UserHandler, User::LoginByFacebookResponse),
        VH_ROUTE(UserHandler, User::GetAllTroopQueueResponse),
        VH_ROUTE(UserHandler, User::GetUnionTroopCountWithMeResponse),
    };
    return table;
}

namespace {

// Clock first, so the resource growth and everything the store fills start from server time.
void calibrateAndResetGrowth(const Json::Value& data)
{
    gameClock()->calibrateTimeOffset(JsonRead::getInt64(data, "serverTime"), JsonRead::getInt64(data, "gameTime"));
    resources()->reset(gameClock()->getCurrentTimeMillis());
}

} // namespace

// Common path of the three logins. The order matters: the clock and the config data come before
// the store refresh, and the passport and push steps after it use the user that the refresh has
// loaded.
void UserHandler::loginSequence(const Json::Value& data)
{
    calibrateAndResetGrowth(data);
    gameClock()->setLoginState(LoginStateLoggedIn);
    ConfigManager::getInstance()->refresh(data);
    store()->refreshLogin(data);
    // getUser() is dereferenced unchecked, so the store must hold a user by now. Before
    // refreshLogin this would save whatever passport was there earlier.
    AccountManager::getInstance()->savePassportToFile(store()->getUser()->passport);
    GCMManager* gcm = GCMManager::getInstance();
    // The lambda captures nothing and asks DataManager on each call, so no user pointer is held
    // here. It is installed before the registration check that follows.
    gcm->setUserSource([]() -> const MemUser* { return DataManager::getInstance()->getUser(); });
    gcm->checkRegisterGCM(JsonRead::getString(data, "gcmRegId"));
}

void UserHandler::onMessage(std::shared_ptr<User::DoLoginResponse> reply)
{
    loginSequence(reply->data);
}

void UserHandler::onMessage(std::shared_ptr<User::LoginByEmailResponse> reply)
{
    loginSequence(reply->data);
}

void UserHandler::onMessage(std::shared_ptr<User::LoginByFacebookResponse> reply)
{
    loginSequence(reply->data);
}

// Unlike loginSequence, this leaves the login state, the passport file and the push registration
// alone.
void UserHandler::onMessage(std::shared_ptr<User::CreateRoleResponse> reply)
{
    // The clock waits for the next login or resynchronisation.
    ConfigManager::getInstance()->refresh(reply->data);
    store()->refreshLogin(reply->data);
    // The scene change comes last, so that the city scene is asked for only once the store is
    // filled.
    ViewHooks::gotoInCityScene();
}

void UserHandler::onMessage(std::shared_ptr<User::SyncGame2LongWaitResponse> reply)
{
    calibrateAndResetGrowth(reply->data);
    ConfigManager::getInstance()->refresh(reply->data);
    store()->refreshChangeCity(reply->data);
}

void UserHandler::onMessage(std::shared_ptr<User::GetCityInfoResponse> reply)
{
    // The new city's queues come with the next "getAllQueue".
    store()->clearQueues();
    // Growth restarts from the clock as last calibrated; this handler takes no server time from
    // the reply.
    resources()->reset(gameClock()->getCurrentTimeMillis());
    store()->refreshChangeCity(reply->data);
}

void UserHandler::onMessage(std::shared_ptr<User::GetAllQueueResponse> reply)
{
    queues()->refreshAllQueues(reply->data);
    // A building under work always has its queue entry, even when the arrays lack it.
    std::vector<MemBuilding*> buildings;
    // The states checked below are the store's, read after the queue refresh. State 0 means no
    // work, and any other value gets a queue entry.
    store()->getBuildings(buildings);
    for (MemBuilding* building : buildings)
        if (building->state != 0)
            store()->refreshBuildingQueue(building, true);
}

void UserHandler::onMessage(std::shared_ptr<User::CompleteQueueResponse> reply)
{
    // The troop queue and the building are lent as raw pointers that the reply keeps alive during
    // this call; an empty one arrives as null.
    queues()->handleCompleteQueue(reply->queueType, reply->queueId, reply->needTry, reply->troopQueue.get(),
                                  reply->building.get());
}

void UserHandler::onMessage(std::shared_ptr<User::GetAllTroopQueueResponse> reply)
{
    queues()->refreshAllTroopQueues(reply->troopQueue);
}

void UserHandler::onMessage(std::shared_ptr<User::GetUnionTroopCountWithMeResponse> reply)
{
    store()->setTotalUnionTroopCount(reply->totalUnionTroopCount);
    raise(UnionTroopCountChanged);
}

// An event is raised only when an id differs. With id 3 stored in both records, a reply with
// nobility 4 and real nobility 3 raises NobilityChanged alone. Other fields that change under the
// same id are stored without an event.
void UserHandler::updateNobility(const MemNobilityInfo& nobility, const MemNobilityInfo& realNobility)
{
    DataManager* data = store();
    // Compared before the setters overwrite the old records. With nothing stored yet the first
    // reply counts as a change.
    const bool changed = !data->getNobilityInfo() || data->getNobilityInfo()->id != nobility.id;
    const bool realChanged = !data->getRealNobilityInfo() || data->getRealNobilityInfo()->id != realNobility.id;
    data->setNobilityInfo(nobility);
    data->setRealNobilityInfo(realNobility);
    // Both records are already stored, so a listener to the first event also sees the new real
    // nobility.
    if (changed)
        raise(NobilityChanged);
    if (realChanged)
        raise(RealNobilityChanged);
}

void UserHandler::onMessage(std::shared_ptr<User::GetNobilityInfoRespons> reply)
{
    updateNobility(reply->nobilityInfo, reply->realNobilityInfo);
}

void UserHandler::onMessage(std::shared_ptr<User::LevelUpNobilityRespons> reply)
{
    updateNobility(reply->nobilityInfo, reply->realNobilityInfo);
}

void UserHandler::onMessage(std::shared_ptr<User::GetNobilityRewardRespons>)
{
    store()->setCouldGetNobilityReward(false);
    raise(NobilityRewardTaken);
    // Nothing is read from the reply itself, so the resource figures are left to this sync.
    resources()->syncResource();
}

void UserHandler::onMessage(std::shared_ptr<User::BindEmailResponse> reply)
{
    store()->getAccountBinding()->refresh(reply->mailBinding);
    // The argument points into the reply, so a listener must copy what it needs beyond the reply's
    // lifetime.
    raise(EmailBound, {&reply->mailBinding});
}

void UserHandler::onMessage(std::shared_ptr<User::BindFacebookResponse> reply)
{
    MemAccountBinding* binding = store()->getAccountBinding();
    // This handler takes only a user name from the reply, so the bound flag is set by hand.
    // Listeners get the store's own record here, not the reply's.
    binding->facebookBound = true;
    binding->facebook = reply->username;
    raise(SocialAccountBound, {binding});
}

void UserHandler::onMessage(std::shared_ptr<User::ChangeUserNameResponse> reply)
{
    store()->getUser()->name = reply->newName;
    store()->setUserRenamed(true);
    // Passes the flag back as the store reports it, which is why setUserRenamed runs first.
    raise(UserNameChanged, {store()->getUserRenamed()});
    toastKey("toast_message_user_change_name_success");
    HandlerHooks::onChangeUserName(reply->newName);
}

void UserHandler::onMessage(std::shared_ptr<User::ChangeUserFaceResponse> reply)
{
    MemUser* user = store()->getUser();
    // The reply carries the new balance, not the price, so it replaces the old value.
    user->money = reply->money;
    user->face = reply->face;
    raise(UserFaceChanged, {reply->face});
    toastKey("toast_message_user_change_face_success");
}
