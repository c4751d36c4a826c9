#include "View/Login/LoginReconnect.h"

#include "Core/GameController.h"
#include "Net/NetSocketManager.h"
#include "Service/AccountManager.h"

namespace LoginReconnect {

void reconnectWithCurrentLogin() {
    AccountManager* account = AccountManager::getInstance();
    if (!account->isLoginInfoSet()) {
        GameController::getInstance()->getLogicMessageController()->trigger(LoginRetryRequested);
        return;
    }
    const LoginInfo& info = account->getLoginInfo();
    NetSocketManager* socket = NetSocketManager::getInstance();
    socket->setHost(info.host, static_cast<uint16_t>(info.port));
    socket->connect();
}

} // namespace LoginReconnect
