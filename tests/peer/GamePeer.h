#pragma once
// A scripted game server on 127.0.0.1 for tests: it speaks the frame format both ways, answers
// requests by (type, action) from a script, pushes messages, writes raw or split bytes and bad
// frames, closes on command, and records every frame it receives. Its I/O runs on its own thread;
// every call here is safe from the test thread.

#include "PeerFrame.h"
#include "PeerIo.h"

#include <json/value.h>

#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace varnhelm::peer {

// The 17-letter scrambling key the tests configure on both sides.
inline const std::string kTestScrambleKey = "QWERTYUIOPASDFGHJ";

struct ReceivedFrame {
    size_t connection = 0; // 1 for the first accepted connection
    uint8_t kind = 0;
    uint32_t length = 0;
    bool decoded = false; // known kind and inflated
    bool isJson = false;
    std::string text;
    Json::Value json;

    std::string type() const;
    std::string action() const;
};

class GamePeer {
public:
    // A request's answer: the messages sent back, one frame each, in order.
    using Responder = std::function<std::vector<Json::Value>(const Json::Value& request)>;

    explicit GamePeer(std::string key = kTestScrambleKey);
    ~GamePeer();
    GamePeer(const GamePeer&) = delete;
    GamePeer& operator=(const GamePeer&) = delete;

    // Listens on 127.0.0.1 at a free port and returns it; 0 when listening failed.
    uint16_t start();
    void stop();
    uint16_t port() const { return m_port; }
    const std::string& key() const { return m_key; }

    // --- The script (kept across connections) ---
    // Answers with {"type","action","ret":0} plus the given members.
    void reply(const std::string& type, const std::string& action, const Json::Value& fields = Json::Value());
    // Answers with a refusal {"type","action","ret":ret,"msg":msg}.
    void refuse(const std::string& type, const std::string& action, int ret, const std::string& msg = "");
    void respond(const std::string& type, const std::string& action, Responder responder);
    void clearScript();

    // --- Actions on the newest connection; false when none is open ---
    bool push(const Json::Value& message, bool forceGzip = false);
    bool pushDuplicateLogin();
    // A pushed notification {"type":"Notify","action":"Notify","notifyType":code,"ret":0} plus fields.
    bool pushNotify(int notifyType, const Json::Value& fields = Json::Value());
    // Several whole messages in one write.
    bool pushTogether(const std::vector<Json::Value>& messages);
    bool sendRaw(const Bytes& bytes);
    // The bytes cut at the given offsets, each piece its own write, `gap` apart.
    bool sendSplit(const Bytes& bytes, const std::vector<size_t>& cuts,
                   std::chrono::milliseconds gap = std::chrono::milliseconds(40));
    bool closeClient();

    // --- Frames, well formed and bad ---
    Bytes frame(const Json::Value& message, bool forceGzip = false) const;
    Bytes frameOfText(const std::string& text, bool forceGzip = false) const;
    static Bytes unknownKindFrame();            // kind 5
    static Bytes emptyFrame();                  // kind 4, length 0
    Bytes brokenGzipFrame() const;              // kind 8, stream cut short
    Bytes nonJsonFrame() const;                 // scrambled text that is no JSON
    static Bytes oversizeHeader(uint32_t length); // a header only, announcing `length` bytes
    static Json::Value message(const std::string& type, const std::string& action, int ret = 0);

    // --- What happened ---
    std::vector<ReceivedFrame> received() const;
    // The JSON requests received with this action, in the order they came.
    std::vector<Json::Value> requestsWith(const std::string& action) const;
    size_t connectionCount() const;
    bool clientConnected() const;
    bool waitForFrames(size_t count, std::chrono::milliseconds timeout = kDefaultWait) const;
    std::optional<ReceivedFrame> waitForRequest(const std::string& type, const std::string& action,
                                                std::chrono::milliseconds timeout = kDefaultWait) const;
    bool waitForConnections(size_t count, std::chrono::milliseconds timeout = kDefaultWait) const;
    // Until no connection is open (the client closed, or closeClient went through).
    bool waitForDisconnect(std::chrono::milliseconds timeout = kDefaultWait) const;
    void clearReceived();

private:
    struct Connection;
    struct Chunk {
        Bytes bytes;
        std::chrono::milliseconds delay{0};
    };

    void accept();
    void readFrom(const std::shared_ptr<Connection>& conn);
    void onFrame(const std::shared_ptr<Connection>& conn, const Bytes& raw);
    bool enqueue(std::vector<Chunk> chunks);
    void queueOn(const std::shared_ptr<Connection>& conn, std::vector<Chunk> chunks);
    void writeNext(const std::shared_ptr<Connection>& conn);
    void dropConnection(const std::shared_ptr<Connection>& conn);

    const std::string m_key;
    PeerIo m_io;
    std::unique_ptr<boost::asio::ip::tcp::acceptor> m_acceptor;
    uint16_t m_port = 0;
    std::shared_ptr<Connection> m_current; // I/O thread only

    mutable std::mutex m_mutex; // guards everything below
    mutable Signal m_signal;
    std::map<std::pair<std::string, std::string>, Responder> m_script;
    std::vector<ReceivedFrame> m_received;
    size_t m_connections = 0;
    size_t m_open = 0;
};

} // namespace varnhelm::peer
