#include "Handler/HandlerSupport.h"

#include "Core/GameController.h"
#include "Core/ServiceHooks.h"
#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"

namespace HandlerSupport {

GameController* game()
{
    return GameController::getInstance();
}

DataManager* store()
{
    return DataManager::getInstance();
}

ProgressQueueController* queues()
{
    return game()->getProgressQueueController();
}

ResourceIncreaseController* resources()
{
    return game()->getResourceIncreaseController();
}

void raise(LogicTriggerEvent event, std::initializer_list<TriggerArg> args)
{
    game()->getLogicMessageController()->trigger(event, TriggerArgs(args));
}

void toast(ToastType type, const std::string& text)
{
    // Every handler toast plays its sound; the overlay picks it by the type.
    ServiceHooks::showToast(type, text);
}

void toastKey(const char* key)
{
    toast(ToastSuccess, LocalizationManager::getInstance()->getString(key));
}

} // namespace HandlerSupport
