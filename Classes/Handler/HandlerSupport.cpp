/*
 * Gives the handlers short names for the shared services, events, toasts and follow-up requests.
 * No pointer is cached here: each call asks GameServices or DataManager again. Toasts and requests
 * leave through ServiceHooks, with localized texts fetched first.
 */
#include "Handler/HandlerSupport.h"

#include "Base/AudioManager.h"
#include "Service/GameServices.h"
#include "Service/ResourceIncreaseController.h"
#include "Service/ServiceHooks.h"
#include "Model/DataManager.h"
#include "Protocol/BuildingMessages.h"
#include "Protocol/CityMessages.h"
#include "Protocol/MailMessages.h"
#include "Util/LocalizationManager.h"

namespace HandlerSupport {

GameClock* gameClock()
{
    return GameServices::getInstance()->getClock();
}

DataManager* store()
{
    return DataManager::getInstance();
}

ProgressQueueController* queues()
{
    return GameServices::getInstance()->getProgressQueueController();
}

ResourceIncreaseController* resources()
{
    return GameServices::getInstance()->getResourceIncreaseController();
}

void raise(LogicTriggerEvent event, std::initializer_list<TriggerArg> args)
{
    // Packs the listed arguments into one TriggerArgs; with the default empty list the event goes
    // out without arguments.
    GameServices::getInstance()->getLogicMessageController()->trigger(event, TriggerArgs(args));
}

void toast(ToastType type, const std::string& text)
{
    // Every handler toast plays its sound; the overlay picks it by the type.
    ServiceHooks::showToast(type, text);
}

void toastKey(const char* key)
{
    // The type is fixed to success, so a failure text has to go through toast or toastFormat.
    toast(ToastSuccess, LocalizationManager::getInstance()->getString(key));
}

void toastFormat(ToastType type, const char* key, const std::vector<std::string>& args)
{
    toast(type, LocalizationManager::getInstance()->formatString(key, args));
}

void send(std::shared_ptr<AppMessage> request)
{
    ServiceHooks::sendRequest(std::move(request));
}

void sendBuildingState()
{
    // The city id is read when the request is built, so the request concerns the city current at
    // that moment, not the one an earlier reply was about.
    send(std::make_shared<Protocol::Building::GetBuildingStateRequest>(store()->getCurrentCityId()));
}

void sendSoldierInfo()
{
    send(std::make_shared<Protocol::City::GetCitySoldierInfoRequest>(store()->getCurrentCityId()));
}

void sendUnreadMailCount()
{
    send(std::make_shared<Protocol::Mail::GetUnreadMailCountRequest>());
}

void syncResource()
{
    resources()->syncResource();
}

void playEffect(const char* file)
{
    AudioManager::getInstance()->playEffect(file, 1.0f, 0.0f);
}

} // namespace HandlerSupport
