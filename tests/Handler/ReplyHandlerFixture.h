#pragma once
// The handler fixture with the handlers' strings loaded, the requests they send recorded,
// and probes that look at the store or at an event's record while the event is delivered.

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Handler/HandlerFixture.h"
#include "Util/LocalizationManager.h"
#include "common/SentRequests.h"

namespace varnhelm::test {

// Calls a function at every delivery of one event, while the raiser is still running.
class EventProbe {
public:
    using Check = std::function<void(const TriggerArgs& args)>;
    EventProbe(LogicMessageController* bus, LogicTriggerEvent event, Check check) : m_bus(bus), m_check(std::move(check)) {
        bus->regTrigger(event, this, &EventProbe::onEvent);
    }
    ~EventProbe() { m_bus->removeTriggers(this); }
    EventProbe(const EventProbe&) = delete;
    EventProbe& operator=(const EventProbe&) = delete;
    int calls() const { return m_calls; }

private:
    void onEvent(LogicTriggerEvent, int, const TriggerArgs& args) {
        ++m_calls;
        m_check(args);
    }
    LogicMessageController* m_bus;
    Check m_check;
    int m_calls = 0;
};

class ReplyHandlerFixture : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        std::ifstream file(std::string(VARNHELM_FIXTURES_DIR) + "/handlers/strings.json");
        std::stringstream text;
        text << file.rdbuf();
        LocalizationManager::getInstance()->loadData(text.str());
        login();
        sent = std::make_unique<SentRequests>();
    }
    void TearDown() override {
        sent.reset();
        HandlerFixture::TearDown();
    }

    std::shared_ptr<AppMessage> notify(int code, const std::string& fields = "{}") {
        Json::Value body = parseJson(fields);
        body["notifyType"] = code;
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        return feed("Notify", "Notify", Json::writeString(builder, body));
    }
    // The requests sent since the last call, without the periodic resource syncs.
    std::vector<std::string> requests() {
        std::vector<std::string> out;
        for (std::string& line : sent->take())
            if (line.rfind("City.synchCityResource", 0) != 0) out.push_back(std::move(line));
        return out;
    }
    int syncs() const { return sent->count("City.synchCityResource"); }

    std::unique_ptr<SentRequests> sent;
};

} // namespace varnhelm::test
