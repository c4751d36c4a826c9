#include "View/Widget/ListenerCleanup.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"

namespace ListenerCleanup {

void removeAllListenersOf(const void* target) {
    if (!target) return;
    // Listeners live in the game controller, which goes down together with the view
    // controller; dialogs that leave the stage after that have nothing left to remove, and
    // asking would build a fresh controller.
    if (!ViewController::hasInstance()) return;
    GameController* controller = GameController::getInstance();
    controller->getNetMessageController()->removeListenersOf(target);
    controller->getLogicMessageController()->removeTriggers(target);
    removeWarningTargetsOf(target);
}

void removeWarningTargetsOf(const void*) {}

} // namespace ListenerCleanup
