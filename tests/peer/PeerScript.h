#pragma once
// A peer script: what the loopback game server and account server answer, kept in a JSON file
// so that tests and the host's demo run play the same road.
//
// Format (every member optional):
//   {
//     "account": {                      // account-server answers by path (query ignored)
//       "/server!one.action": {"status": 200, "body": <JSON value or text>}
//     },
//     "game": [                          // game-server answers by (type, action)
//       {"type": "User", "action": "doLogin",
//        "replies": [<answer>, <answer>, ...]}
//     ]
//   }
// An answer is the reply object without "type" and "action", which the peer adds: {"version":
// 1100} answers with {"type","action","ret":0,"version":1100}; a non-zero "ret" makes it a
// refusal. The first request of a pair gets the first answer, the next the second, and the
// last answer repeats. A reply whose "replies" is empty sends nothing back.
// Placeholders: the text "${GAME_HOST}" anywhere in a string, and a string that is exactly
// "${GAME_PORT}" (which becomes a number), stand for the game peer's address; in a game answer
// a string that is exactly "${REQUEST.key}" becomes the request's value of that key (the
// passport a login sent, say), or null when the request has none, and one that is exactly
// "${NOW}" or "${NOW+N}" becomes the Unix time in seconds when the request arrives, plus N
// (so the queue times of a reply are relative to the moment it is asked).

#include <string>

#include <json/value.h>

namespace varnhelm::peer {

class AccountPeer;
class GamePeer;

struct PeerScriptAddress {
    std::string gameHost = "127.0.0.1";
    int gamePort = 0;
};

class PeerScript {
public:
    // False (with the reason) when the text is no JSON object or a member has the wrong shape.
    bool parse(const std::string& text, std::string* error = nullptr);
    bool loadFile(const std::string& path, std::string* error = nullptr);

    // Scripts the peers; earlier answers of the same pair or path are replaced.
    void applyTo(GamePeer& peer, const PeerScriptAddress& address) const;
    void applyTo(AccountPeer& peer, const PeerScriptAddress& address) const;

    const Json::Value& root() const { return m_root; }
    // The placeholders of a value replaced, at any depth; those of the request and the time only
    // with a request.
    static Json::Value substitute(const Json::Value& value, const PeerScriptAddress& address,
                                  const Json::Value* request = nullptr);

private:
    Json::Value m_root;
};

} // namespace varnhelm::peer
