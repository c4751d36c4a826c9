// Account-server replies -> the engine HTTP client (on the tests' fake transport) -> the account
// server client's decoders -> the logon scene and the server and settings dialogs. The first
// byte picks the flow: a launch asking the default server, a closed connection asking the server
// by id, an e-mail login asking the last-login server, the server list dialog, or the settings
// dialog's server fetch. Every account-server URL is answered with the rest of the input.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Core/Dialog/BaseDialog.h"
#include "Service/LogicTriggerEvent.h"
#include "Http/FakeTransport.h"
#include "Http/HttpClient.h"
#include "Login/LoginFixture.h"
#include "Service/AccountManager.h"
#include "View/Login/MainSettingDialog.h"
#include "View/Login/SceneLogon.h"
#include "View/Login/SelectServerDialog.h"
#include "support/FuzzSupport.h"

namespace {

// Frames per input, each after the HTTP worker is drained: enough for a reply and what it starts.
constexpr int kFrames = 8;

enum Flow { DefaultServer, ServerById, LastLogin, ServerList, Settings, FlowCount };

class AccountHttp : public fuzz::FixtureHarness<varnhelm::test::LoginFixture> {
public:
    void run(int flow, const std::string& body)
    {
        answerAccountServer("", body);
        if (flow == DefaultServer) {
            storeLastServer("", 0, "");
            startLogon();
        } else {
            BundleData relogin;
            relogin.addBool(SceneLogon::kBundleRelogin, true);
            SceneLogon* scene = startLogon(relogin);
            if (!scene)
                fuzz::fail("the logon scene did not start");
            view()->removeAllDialogs();
            AccountManager::getInstance()->setPassportLoginInfo("game.test", 4100, "s7", "pp-1");
            if (flow == ServerById) {
                bus()->trigger(NetClosed, {0});
            } else if (flow == LastLogin) {
                scene->loginByEmail("ann@example.test", "secret");
            } else if (flow == ServerList) {
                if (auto* dialog = SelectServerDialog::create()) {
                    view()->showDialog(dialog);
                    dialog->prepareShow();
                }
            } else if (auto* dialog = MainSettingDialog::create()) {
                view()->showDialog(dialog);
                dialog->prepareShow();
            }
        }
        for (int i = 0; i < kFrames; ++i) {
            engine::network::HttpClient::getInstance()->waitIdle(1000);
            step(1, 0.1f);
        }
        // Reset: no dialog, no reply left in flight, nothing remembered of this input's server.
        view()->removeAllDialogs();
        engine::network::HttpClient::getInstance()->waitIdle(1000);
        step(1);
        engine::network::FakeTransport::current()->clearUrls();
        storeLastServer("", 0, "");
    }
};

AccountHttp* harness = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    harness = new AccountHttp();
    fuzz::setUpOnce(harness);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    fuzz::beginInput();
    harness->run(data[0] % FlowCount, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    fuzz::endInput();
    return 0;
}
