#pragma once
// What the handlers reach most: the game-event bus, the store, the clocks, the controllers, and
// the toast of a localized key.

#include "Service/LogicMessageController.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class AppMessage;
class DataManager;
class GameClock;
class ProgressQueueController;
class ResourceIncreaseController;

namespace HandlerSupport {

enum ToastType {
    ToastTreasure = 0,
    ToastSuccess = 1,
    ToastFail = 2,
    ToastRank = 3,
    ToastAlert = 4,
    ToastMail = 5,
};

GameClock* gameClock();
DataManager* store();
ProgressQueueController* queues();
ResourceIncreaseController* resources();

void raise(LogicTriggerEvent event, std::initializer_list<TriggerArg> args = {});
// A toast with its sound; the text is shown as given.
void toast(ToastType type, const std::string& text);
// A success toast of the key's localized text.
void toastKey(const char* key);
// A toast of the key's localized text with its placeholders filled in order.
void toastFormat(ToastType type, const char* key, const std::vector<std::string>& args);

// A follow-up request without a listener; its reply goes through the handlers only.
void send(std::shared_ptr<AppMessage> request);
// ("Building","getBuildingState") and ("City","getCitySoldierInfo") for the shown city.
void sendBuildingState();
void sendSoldierInfo();
void sendUnreadMailCount();
// Asks the server for the shown city's resources and restarts the periodic sync.
void syncResource();
// A sound effect played once at full volume.
void playEffect(const char* file);

} // namespace HandlerSupport
