/*
 * Gives both tabs their layout loading, request sending and cleanup, so a derived panel only adds
 * its request and its handling of the reply.
 */
#include "View/Army/BufferTabPanel.h"

#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Service/ServiceHooks.h"
#include "View/Dialog/BuildingDialogUtil.h"

bool BufferTabPanel::initWithLayout(const char* layoutFile) {
    return Layout::init() && MyGUIReader::shareReader()->initWidgetFromJsonFile(this, layoutFile);
}

void BufferTabPanel::ask(const char* type, const char* action, std::shared_ptr<AppMessage> request) {
    // The listener is in place before the request goes out, so an early reply still finds it.
    GameController::getInstance()->addResponseEventListener(type, action, this, &BufferTabPanel::onResponse, true,
                                                            BuildingDialogUtil::kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::move(request));
}

void BufferTabPanel::onExit() {
    // Without a controller there is nothing to unregister from, and the check avoids asking for
    // one during teardown.
    if (GameController::hasInstance()) {
        GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
        GameController::getInstance()->removeResponseEventListener(this);
    }
    Layout::onExit();
}
