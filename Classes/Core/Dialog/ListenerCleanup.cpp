#include "Core/Dialog/ListenerCleanup.h"

#include "Core/GameController.h"
#include "Core/Dialog/WarningDialogManager.h"

namespace ListenerCleanup {

void removeAllListenersOf(const void* target) {
    if (!target) return;
    // Listeners live in the game controller; a dialog that leaves the stage after it is gone
    // has nothing left to remove, and asking would build a fresh controller.
    if (!GameController::hasInstance()) return;
    GameController* controller = GameController::getInstance();
    controller->getNetMessageController()->removeListenersOf(target);
    controller->getLogicMessageController()->removeTriggers(target);
    removeWarningTargetsOf(target);
}

void removeWarningTargetsOf(const void* target) {
    if (target && WarningDialogManager::hasInstance()) WarningDialogManager::getInstance()->onTargetExit(target);
}

} // namespace ListenerCleanup
