#pragma once
// Logon-road tests: the game scene running with the real logon, loading and create-role
// sub-scenes, a test city scene, the real handlers, a switchable network, the requests that
// reach the socket manager, and (when a test asks) the loopback game and account peers.

#include <memory>
#include <string>
#include <vector>

#include "Core/BaseSubScene.h"
#include "Core/ViewController.h"
#include "Core/Dialog/BaseDialog.h"
#include "common/GameFixture.h"
#include "common/LayoutPathWatch.h"
#include "peer/AccountPeer.h"
#include "peer/GamePeer.h"
#include "peer/PeerScript.h"

class AppMessage;
class SceneLogon;

namespace varnhelm::test {

class LoginFixture : public GameFixture {
protected:
    LayoutPathWatch layoutPaths;

    static const char* const kTestAccountServer;

    void SetUp() override;
    void TearDown() override;

    ViewController* view() { return ViewController::getInstance(); }
    BaseSubScene* subScene() { return view()->getCurrentSubScene(); }
    int subSceneType() { return subScene() ? subScene()->getType() : -1; }
    // Replaces the neutral first sub-scene by the real logon scene, created with the bundle.
    SceneLogon* startLogon(const BundleData& bundle);
    // The logon scene on its default road (what a launch shows).
    SceneLogon* startLogon() { return startLogon(BundleData()); }

    void storeLastServer(const std::string& host, int port, const std::string& serverId);
    void storePassport(const std::string& passport);
    std::string pref(const std::string& key) const;

    // The top dialog of the type when it is of class T.
    template <class T> T* dialog(int type) { return view()->getDialogOf<T>(type); }
    std::vector<int> dialogTypes();

    // Hands a message to the message controller as the per-frame drain does.
    void dispatch(std::shared_ptr<AppMessage> message);
    // A refusal of (type, action) with the code.
    void refuse(const std::string& type, const std::string& action, int ret);
    // An account-server reply naming one server.
    void serverReply(const std::string& action, const std::string& ip, int port, const std::string& serverId);

    // "Type.action" of every request handed to the socket manager, and their fields.
    std::vector<std::string> sentPairs() const;
    const std::vector<Json::Value>& sentFields() const { return m_sentFields; }
    Json::Value lastSent(const std::string& typeAndAction) const;

    // ---- the loopback peers ----
    // Starts both peers, points the account servers at the account peer and the socket at the
    // real message table; the script (a file under tests/fixtures/peer) is applied to both.
    void startPeers(const std::string& scriptFile = "");
    // Frames until the predicate holds, with the HTTP client's and the network's deliveries.
    bool runUntil(const std::function<bool()>& predicate, int maxFrames = 1200);
    peer::PeerScriptAddress peerAddress() const;

    // Answers account-server requests whose path contains the part with the body (status 200).
    void answerAccountServer(const std::string& pathPart, const std::string& body);

    bool network = true;
    std::unique_ptr<peer::GamePeer> gamePeer;
    std::unique_ptr<peer::AccountPeer> accountPeer;

private:
    std::vector<std::string> m_sentPairs;
    std::vector<Json::Value> m_sentFields;
};

} // namespace varnhelm::test
