#pragma once
// Account and settings dialog tests: the city bars' scene with a logged-in store, the texts
// these dialogs read, do-nothing Java handlers for the calls they make (web view, analytics,
// push manager, mail, forum, Facebook), a recorder of game events and the requests sent.

#include <memory>
#include <string>
#include <vector>

#include "CityBars/CityBarsFixture.h"
#include "Model/ServerItem.h"
#include "common/GameFixture.h"

namespace varnhelm::test {

class AccountFixture : public CityBarsFixture {
protected:
    static const char* const kAccountServer;

    void SetUp() override;
    void TearDown() override;

    // Made, shown on the stack and past its opening animation.
    template <class T> T* show() {
        T* dialog = T::create();
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        stepFor(0.6);
        return dialog;
    }
    void setBinding(bool mail, bool facebook);
    // Toast texts, the newest first, and the newest toast's type (0 without toasts).
    std::vector<std::string> toasts();
    int newestToastType();
    size_t javaCalls(const std::string& method);
    // Dialog types on the stack, bottom first.
    std::vector<int> dialogTypes();
    // Hands a message to the message controller as the per-frame drain does.
    void dispatch(std::shared_ptr<AppMessage> message);
    // A refusal of (type, action), fed through the real pipeline.
    void refuse(const std::string& type, const std::string& action);
    void serverListReply(const std::vector<ServerItem>& servers);
    // The URLs asked of the account servers so far.
    std::vector<std::string> accountServerUrls();
    static ServerItem server(const std::string& serverId, const std::string& name, int port = 9000);

    std::unique_ptr<EventRecorder> events;
};

} // namespace varnhelm::test
