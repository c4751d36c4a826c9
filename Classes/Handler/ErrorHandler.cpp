/*
 * Decides how a failed request is shown: a toast, the gold dialog or nothing, with the first
 * matching case winning.
 */
#include "Handler/ErrorHandler.h"

#include "Service/HandlerHooks.h"
#include "Handler/HandlerSupport.h"
#include "Net/JsonRead.h"
#include "Protocol/ErrorResponse.h"

#include <string>

namespace {

bool isPasswordLogin(const AppMessage& reply)
{
    return reply.typeRef() == "User" && (reply.actionRef() == "doLogin" || reply.actionRef() == "loginByEmail");
}

} // namespace

void ErrorHandler::onError(std::shared_ptr<Protocol::ErrorResponse> error)
{
    if (!error)
        return;
    const int code = error->getRetCode();
    const std::string message = JsonRead::getString(error->dataRef(), "msg");
    // Checked first, so a failed login always shows its code: code 12 with message "no" gives
    // "12,no". Other toasts show the message alone.
    if (isPasswordLogin(*error)) {
        HandlerSupport::toast(HandlerSupport::ToastFail, std::to_string(code) + "," + message);
        return;
    }
    if (error->typeRef() == "Http")
        return;
    if (code == kNotEnoughGold) {
        HandlerHooks::showNoEnoughGoldDialog();
        return;
    }
    HandlerSupport::toast(HandlerSupport::ToastFail, message);
}
