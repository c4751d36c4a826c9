#pragma once
// Handler tests: a fresh game with the handlers registered, and recorders of the toasts,
// tutorial signals, gold dialogs and game events the handlers produce.

#include <string>
#include <vector>

#include "Core/GameController.h"
#include "Service/ServiceHooks.h"
#include "Service/HandlerHooks.h"
#include "Model/DataManager.h"
#include "common/GameFixture.h"
#include "common/ReplyFeeder.h"

namespace varnhelm::test {

class HandlerFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        controller()->init();
        DataManager::getInstance()->init();
        installHandlers();
        ServiceHooks::toastSink.install([this](int type, const std::string& text) {
            toasts.push_back(std::to_string(type) + ":" + text);
        });
        HandlerHooks::guideSignal.install([this](const std::string& s) { signals.push_back(s); });
        HandlerHooks::noEnoughGold.install([this] { ++goldDialogs; });
        events = std::make_unique<EventRecorder>(bus());
    }
    void TearDown() override {
        events.reset();
        GameFixture::TearDown();
    }

    DataManager* store() { return DataManager::getInstance(); }
    // A reply of the given type and action with the fields of `fields` (JSON text).
    std::shared_ptr<AppMessage> feed(const std::string& type, const std::string& action,
                                     const std::string& fields = "{}") {
        Json::Value reply = parseJson(fields);
        reply["type"] = type;
        reply["action"] = action;
        if (!reply.isMember("ret")) reply["ret"] = 0;
        return feedReply(reply);
    }
    void login() { feedLoginFixture(); }

    std::vector<std::string> toasts;
    std::vector<std::string> signals;
    int goldDialogs = 0;
    std::unique_ptr<EventRecorder> events;
};

} // namespace varnhelm::test
