#pragma once
// The loopback servers a road is played against: one account server and two game servers on
// 127.0.0.1, each on a free port, scripted from one road file.
//
// A road file holds the peer script of the account server under "account" and one game script
// per server under "servers" ({"A": {"game": [...]}, "B": {...}}), in the loopback peer's format.
// Besides the peer's own placeholders (the request's values and the time it arrives among them),
// strings may hold "${PORT_A}" / "${PORT_B}" (a game server's port, as a number when the string
// is only that).

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "peer/AccountPeer.h"
#include "peer/GamePeer.h"

namespace road {

// A request that reached one of the peers, in the order they arrived.
struct PeerRequest {
    std::string server; // "account", "A" or "B"
    std::string name;   // the account path, or the game message's action
    Json::Value fields; // the game message (null for account requests)
    double seconds = 0; // when the host saw it, from the peers' start
};

class RoadPeers {
public:
    static const std::vector<std::string>& serverNames(); // "A", "B"

    // Starts the servers and scripts them; false with the reason when a server cannot listen or
    // the file is not a road script.
    bool start(const std::string& scriptFile, const std::string& scrambleKey, std::string* error);
    void stop();

    std::string accountBaseUrl() const;
    int gamePort(const std::string& server) const;
    varnhelm::peer::GamePeer* game(const std::string& server) const;
    varnhelm::peer::AccountPeer* account() const { return m_account.get(); }

    // Takes in what reached the peers since the last call; the host polls once a frame, and the
    // road's requests follow each other, so the journal keeps their order across servers.
    void poll();
    const std::vector<PeerRequest>& journal() const { return m_journal; }
    // "A doLogin, B upgrade, ..."
    std::string journalText() const;
    // Whether the journal holds the requests ("B upgrade") in this order among the others; the
    // first one missing when not.
    bool receivedInOrder(const std::vector<std::string>& expected, std::string* missing) const;

private:
    bool scriptGame(const std::string& server, const Json::Value& script, std::string* error);
    Json::Value withPorts(const Json::Value& value) const;

    std::unique_ptr<varnhelm::peer::AccountPeer> m_account;
    std::unique_ptr<varnhelm::peer::GamePeer> m_games[2];
    std::vector<PeerRequest> m_journal;
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
    size_t m_accountSeen = 0;
    size_t m_gameSeen[2] = {0, 0};
};

} // namespace road
