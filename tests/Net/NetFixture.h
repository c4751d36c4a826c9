/*
 * Lets a test push messages and time into a controller and read the outcome as plain strings.
 * Handlers, dialogs and the error handler append to one shared Journal, so the order between them
 * can be compared in one go, while time-outs arrive through the bus and are kept in a list of
 * their own. SetUp installs the manual clock before it wires the controller, and TearDown takes
 * the fixture's trigger off the bus before it uninstalls the clock.
 */
#pragma once
// A message controller on a manual clock, with its overlay calls, handlers, error handler and
// event 39 recorded.

#include "Service/LogicMessageController.h"
#include "Handler/BaseNetHandler.h"
#include "Dispatch/NetMessageController.h"
#include "Protocol/ErrorResponse.h"
#include "base/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nettest {

// What happened, in order, across handlers, the error handler and listeners.
using Journal = std::vector<std::string>;

// Only counts the overlay calls, so a test can tell a repeated show or hide from a single one.
class RecordingController : public NetMessageController {
public:
    int shows = 0;
    int hides = 0;

protected:
    void showRequesting() override { ++shows; }
    void hideRequesting() override { ++hides; }
};

class FakeHandler : public BaseNetHandler {
public:
    // Keeps the pointers and the journal reference without copying, so the strings and the journal
    // must outlive the handler. The label tells two handlers of one type apart.
    FakeHandler(const char* type, Journal& journal, const char* label = "handler")
        : m_type(type), m_label(label), m_journal(journal)
    {
    }
    const char* getType() const override { return m_type; }
    void dispatch(std::shared_ptr<AppMessage> message) override
    {
        m_journal.push_back(std::string(m_label) + " " + message->getType() + "." + message->getAction());
    }

private:
    const char* m_type;
    const char* m_label;
    Journal& m_journal;
};

// A dialog stand-in that listens for replies.
class FakeDialog {
public:
    FakeDialog(const char* name, Journal& journal) : m_name(name), m_journal(journal) {}
    virtual ~FakeDialog() = default;

    void onResponse(bool isError, std::shared_ptr<AppMessage> message)
    {
        // Writes entries such as "first ok User.getCityInfo". The text has to be built before the
        // move below, which leaves message empty.
        m_journal.push_back(std::string(m_name) + (isError ? " error " : " ok ") + message->getType() + "." +
                            message->getAction());
        last = std::move(message);
    }

    std::shared_ptr<AppMessage> last;

private:
    const char* m_name;
    Journal& m_journal;
};

class NetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ManualClock::install();
        controller.setLogicMessageController(&bus);
        controller.setErrorHandler([this](std::shared_ptr<Protocol::ErrorResponse> error) {
            journal.push_back("error handler " + error->getType() + "." + error->getAction() + " " +
                              std::to_string(error->getRetCode()));
        });
        // Binds the fixture itself as the trigger's target, which is why TearDown must remove it
        // before the fixture is destroyed.
        bus.regTrigger(ResponseTimeOut, this, &NetFixture::onTimeOut);
    }
    void TearDown() override
    {
        bus.removeTriggers(this);
        engine::ManualClock::uninstall();
    }

    void onTimeOut(LogicTriggerEvent, int, const TriggerArgs& args)
    {
        // Gives texts such as "User.getCityInfo (2)", where the number in brackets is how many
        // arguments the event carried.
        timeOuts.push_back(args.getString(0) + "." + args.getString(1) + " (" + std::to_string(args.size()) + ")");
    }

    // Advances the clock a second at a time, running the once-a-second check each time.
    void passSeconds(int seconds)
    {
        // passSeconds(20) makes twenty steps with a check after each. One jump of 20 seconds would
        // run a single check and hide in which second something expired.
        for (int i = 0; i < seconds; ++i) {
            engine::ManualClock::advance(1000);
            controller.checkForTimeoutResponseCallback();
        }
    }

    // Members are destroyed in reverse order, so the controller goes first, while the bus and the
    // journal it was given still exist.
    Journal journal;
    std::vector<std::string> timeOuts;
    LogicMessageController bus;
    RecordingController controller;
};

} // namespace nettest
