/*
 * Turns a union id into an open card in two steps: showUnion registers the listener and sends the
 * request, and onResponse opens the dialog and fills it from the reply. An error, a reply of
 * another type or the lack of a current sub-scene ends the flow with nothing opened.
 */
#include "View/Widget/UnionDetailManager.h"

#include "Core/Dialog/BaseDialog.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Protocol/UnionMessages.h"
#include "Service/ServiceHooks.h"
#include "View/Widget/UnionDetailView.h"

VARNHELM_DEFINE_SINGLETON(UnionDetailManager)

namespace {
constexpr int64_t kReplyTimeoutMillis = 20000;
} // namespace

void UnionDetailManager::showUnion(int unionId) {
    // The listener is in place before the request goes out, so no reply can come too early for it.
    GameController::getInstance()->addResponseEventListener("Union", "loadUnionDetail", this,
                                                            &UnionDetailManager::onResponse, true,
                                                            kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::make_shared<Protocol::Union::LoadUnionDetailResquest>(unionId));
}

void UnionDetailManager::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    auto* reply = dynamic_cast<Protocol::Union::LoadUnionDetailRespons*>(message.get());
    if (!reply) return;
    // The card is shown, then handed the whole detail.
    ViewController* view = ViewController::getInstance();
    if (!view->getCurrentSubScene()) return;
    BaseDialog* card = DialogRegistry::create(kCardDialogType);
    if (!card) return;
    view->showDialog(card);
    // The registry hands back a plain BaseDialog, so the cast finds the interface that takes the
    // detail.
    if (auto* view = dynamic_cast<UnionDetailView*>(card)) view->prepareShow(reply->unionInfo);
}
