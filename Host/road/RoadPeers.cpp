/*
 * Turns one JSON file into scripted local servers and gathers what reaches them into one journal.
 * start() has every server listening before it applies a script, because the scripts carry port
 * numbers that are known only then. poll() appends to the journal, which the text and order
 * queries read; stop() leaves it in place.
 */
#include "road/RoadPeers.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "Util/StringUtil.h"
#include "peer/PeerJson.h"
#include "peer/PeerScript.h"

namespace road {

namespace {

using varnhelm::peer::AccountPeer;
using varnhelm::peer::GamePeer;
using varnhelm::peer::PeerScript;
using varnhelm::peer::PeerScriptAddress;

bool fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

int indexOf(const std::string& server) {
    const auto& names = RoadPeers::serverNames();
    auto it = std::find(names.begin(), names.end(), server);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

} // namespace

// A name's position here is its index into m_games and m_gameSeen, which have two slots each, so
// another name needs larger arrays as well.
const std::vector<std::string>& RoadPeers::serverNames() {
    static const std::vector<std::string> names = {"A", "B"};
    return names;
}

bool RoadPeers::start(const std::string& scriptFile, const std::string& scrambleKey, std::string* error) {
    std::ifstream in(scriptFile, std::ios::binary);
    if (!in) return fail(error, "cannot read the road script " + scriptFile);
    std::ostringstream text;
    text << in.rdbuf();
    Json::Value root;
    // The root must be known to be an object before it is indexed by a key.
    if (!varnhelm::peer::parseJson(text.str(), root) || !root.isObject() || !root["servers"].isObject())
        return fail(error, "a road script is a JSON object with \"servers\"");

    m_account = std::make_unique<AccountPeer>();
    // A port of 0 means the server could not listen. Servers started before a failure keep running
    // until stop() is called.
    if (m_account->start() == 0) return fail(error, "the account server cannot listen");
    for (size_t i = 0; i < serverNames().size(); ++i) {
        m_games[i] = std::make_unique<GamePeer>(scrambleKey);
        if (m_games[i]->start() == 0) return fail(error, "game server " + serverNames()[i] + " cannot listen");
    }

    Json::Value account(Json::objectValue);
    account["account"] = withPorts(root["account"]);
    PeerScript accountScript;
    if (!accountScript.parse(varnhelm::peer::toCompactJson(account), error)) return false;
    PeerScriptAddress address;
    address.gamePort = gamePort("A");
    accountScript.applyTo(*m_account, address);

    for (const std::string& server : serverNames())
        if (!scriptGame(server, root["servers"][server], error)) return false;
    return true;
}

bool RoadPeers::scriptGame(const std::string& server, const Json::Value& script, std::string* error) {
    PeerScript checked;
    // Ports are filled in before parsing, and nothing is applied to the server unless the whole
    // script parses.
    if (!checked.parse(varnhelm::peer::toCompactJson(withPorts(script)), error)) {
        if (error) *error = "server " + server + ": " + *error;
        return false;
    }
    PeerScriptAddress address;
    address.gamePort = gamePort(server);
    checked.applyTo(*game(server), address);
    return true;
}

Json::Value RoadPeers::withPorts(const Json::Value& value) const {
    return varnhelm::peer::mapStrings(value, [this](std::string text) {
        for (const std::string& server : serverNames()) {
            const std::string placeholder = "${PORT_" + server + "}";
            if (text == placeholder) return Json::Value(gamePort(server));
            StringUtil::replaceAll(text, placeholder, std::to_string(gamePort(server)));
        }
        return Json::Value(text);
    });
}

void RoadPeers::stop() {
    // Servers that were never created are skipped, so this also cleans up after a start() that
    // failed halfway.
    for (auto& peer : m_games)
        if (peer) peer->stop();
    if (m_account) m_account->stop();
}

std::string RoadPeers::accountBaseUrl() const { return m_account ? m_account->baseUrl() : std::string(); }

int RoadPeers::gamePort(const std::string& server) const {
    GamePeer* peer = game(server);
    return peer ? peer->port() : 0;
}

// Null for an unknown name, or before start() has created the server; gamePort() then answers 0.
GamePeer* RoadPeers::game(const std::string& server) const {
    const int index = indexOf(server);
    return index < 0 ? nullptr : m_games[index].get();
}

void RoadPeers::poll() {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
    if (m_account) {
        const std::vector<std::string> targets = m_account->targets();
        // m_accountSeen counts the targets already journalled, so each poll takes only the new
        // ones. The query is cut off: "/login?id=1" is kept as "/login", and a target without one
        // is kept whole.
        for (; m_accountSeen < targets.size(); ++m_accountSeen) {
            const std::string& target = targets[m_accountSeen];
            m_journal.push_back({"account", target.substr(0, target.find('?')), Json::Value(), now});
        }
    }
    for (size_t i = 0; i < serverNames().size(); ++i) {
        if (!m_games[i]) continue;
        const std::vector<varnhelm::peer::ReceivedFrame> frames = m_games[i]->received();
        // The count moves past frames that are not JSON too; they are left out of the journal and
        // not looked at again. Requests found in the same poll share one time and stand in the
        // order account, A, B.
        for (; m_gameSeen[i] < frames.size(); ++m_gameSeen[i]) {
            const varnhelm::peer::ReceivedFrame& frame = frames[m_gameSeen[i]];
            if (frame.isJson) m_journal.push_back({serverNames()[i], frame.action(), frame.json, now});
        }
    }
}

std::string RoadPeers::journalText() const {
    std::string out;
    for (const PeerRequest& request : m_journal) out += (out.empty() ? "" : ", ") + request.server + " " + request.name;
    return out;
}

// One pass matches the expected names as a subsequence: "A x, B y, A z" satisfies "A x", "A z",
// but not "A z", "A x", where "A x" is given as missing although it came earlier. An empty list
// holds.
bool RoadPeers::receivedInOrder(const std::vector<std::string>& expected, std::string* missing) const {
    size_t next = 0;
    for (const PeerRequest& request : m_journal)
        if (next < expected.size() && request.server + " " + request.name == expected[next]) ++next;
    if (next == expected.size()) return true;
    if (missing) *missing = expected[next];
    return false;
}

} // namespace road
