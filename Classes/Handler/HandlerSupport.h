#pragma once
// What the handlers reach most: the game-event bus, the store, the controllers, and the
// toast of a localized key.

#include "Core/LogicMessageController.h"

#include <initializer_list>
#include <string>

class DataManager;
class GameController;
class ProgressQueueController;
class ResourceIncreaseController;

namespace HandlerSupport {

enum ToastType {
    ToastSuccess = 1,
    ToastFail = 2,
};

GameController* game();
DataManager* store();
ProgressQueueController* queues();
ResourceIncreaseController* resources();

void raise(LogicTriggerEvent event, std::initializer_list<TriggerArg> args = {});
// A toast with its sound; the text is shown as given.
void toast(ToastType type, const std::string& text);
// A success toast of the key's localized text.
void toastKey(const char* key);

} // namespace HandlerSupport
