#include "View/Widget/UnionDetailManager.h"

#include "Base/BundleData.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Protocol/UnionMessages.h"
#include "Service/ServiceHooks.h"

VARNHELM_DEFINE_SINGLETON(UnionDetailManager)

namespace {
constexpr int64_t kReplyTimeoutMillis = 20000;
} // namespace

void UnionDetailManager::showUnion(int unionId) {
    GameController::getInstance()->addResponseEventListener("Union", "loadUnionDetail", this,
                                                            &UnionDetailManager::onResponse, true,
                                                            kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::make_shared<Protocol::Union::LoadUnionDetailResquest>(unionId));
}

void UnionDetailManager::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    auto* reply = dynamic_cast<Protocol::Union::LoadUnionDetailRespons*>(message.get());
    if (!reply) return;
    const MemUnionDetail& detail = reply->unionInfo;
    BundleData args;
    args.addInt("unionId", detail.id);
    args.addString("name", detail.name);
    args.addString("tag", detail.tag);
    args.addInt("flag", detail.flag);
    // The card is shown, then handed the detail.
    ViewController::getInstance()->openDialogThenPrepare(kCardDialogType, args);
}
