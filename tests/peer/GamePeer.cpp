#include "GamePeer.h"

#include "PeerJson.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <deque>

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace varnhelm::peer {

struct GamePeer::Connection {
    explicit Connection(asio::io_context& io) : socket(io), timer(io) {}
    tcp::socket socket;
    asio::steady_timer timer;
    size_t index = 0;
    bool open = true;
    uint8_t readBuffer[65536];
    FrameCutter cutter;
    std::deque<Chunk> writes;
    bool writing = false;
};

std::string ReceivedFrame::type() const
{
    return json.isObject() && json["type"].isString() ? json["type"].asString() : std::string();
}

std::string ReceivedFrame::action() const
{
    return json.isObject() && json["action"].isString() ? json["action"].asString() : std::string();
}

GamePeer::GamePeer(std::string key) : m_key(std::move(key)) {}

GamePeer::~GamePeer()
{
    stop();
}

uint16_t GamePeer::start()
{
    if (m_acceptor)
        return m_port;
    auto acceptor = openLoopbackAcceptor(m_io.context());
    if (!acceptor)
        return 0;
    m_port = acceptor->local_endpoint().port();
    m_acceptor = std::move(acceptor);
    accept();
    m_io.run();
    return m_port;
}

void GamePeer::stop()
{
    if (!m_acceptor)
        return;
    m_io.runSync([this] {
        boost::system::error_code ignored;
        m_acceptor->close(ignored);
        if (m_current)
            dropConnection(m_current);
        m_current.reset();
    });
    m_io.stop();
    m_acceptor.reset();
}

void GamePeer::accept()
{
    auto conn = std::make_shared<Connection>(m_io.context());
    m_acceptor->async_accept(conn->socket, [this, conn](const boost::system::error_code& ec) {
        if (ec)
            return; // the acceptor closed
        boost::system::error_code ignored;
        conn->socket.set_option(tcp::no_delay(true), ignored);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            conn->index = ++m_connections;
            ++m_open;
        }
        m_signal.notify();
        m_current = conn;
        readFrom(conn);
        accept();
    });
}

void GamePeer::readFrom(const std::shared_ptr<Connection>& conn)
{
    conn->socket.async_read_some(
        asio::buffer(conn->readBuffer), [this, conn](const boost::system::error_code& ec, size_t n) {
            if (ec) {
                dropConnection(conn);
                return;
            }
            conn->cutter.append(conn->readBuffer, n);
            Bytes raw;
            while (conn->open && conn->cutter.next(raw))
                onFrame(conn, raw);
            if (conn->open)
                readFrom(conn);
        });
}

void GamePeer::onFrame(const std::shared_ptr<Connection>& conn, const Bytes& raw)
{
    ReceivedFrame frame;
    frame.connection = conn->index;
    const DecodedFrame decoded = decodeFrame(raw, m_key);
    frame.kind = decoded.kind;
    frame.length = decoded.length;
    frame.decoded = decoded.ok;
    frame.text = decoded.text;
    frame.isJson = decoded.ok && parseJson(decoded.text, frame.json);

    Responder responder;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back(frame);
        auto it = m_script.find({frame.type(), frame.action()});
        if (it != m_script.end())
            responder = it->second;
    }
    m_signal.notify();
    if (!responder || !frame.isJson)
        return;
    std::vector<Chunk> answers;
    for (const Json::Value& answer : responder(frame.json))
        answers.push_back(Chunk{this->frame(answer), {}});
    queueOn(conn, std::move(answers));
}

void GamePeer::queueOn(const std::shared_ptr<Connection>& conn, std::vector<Chunk> chunks)
{
    for (Chunk& chunk : chunks)
        conn->writes.push_back(std::move(chunk));
    if (!conn->writing)
        writeNext(conn);
}

void GamePeer::writeNext(const std::shared_ptr<Connection>& conn)
{
    // One write at a time, in queue order; a chunk's delay is waited out before it goes.
    if (!conn->open || conn->writes.empty()) {
        conn->writing = false;
        return;
    }
    conn->writing = true;
    Chunk& chunk = conn->writes.front();
    if (chunk.delay.count() > 0) {
        conn->timer.expires_after(chunk.delay);
        chunk.delay = std::chrono::milliseconds(0);
        conn->timer.async_wait([this, conn](const boost::system::error_code&) { writeNext(conn); });
        return;
    }
    auto bytes = std::make_shared<Bytes>(std::move(chunk.bytes));
    conn->writes.pop_front();
    asio::async_write(conn->socket, asio::buffer(*bytes),
                      [this, conn, bytes](const boost::system::error_code& ec, size_t) {
                          if (ec) {
                              dropConnection(conn);
                              return;
                          }
                          writeNext(conn);
                      });
}

void GamePeer::dropConnection(const std::shared_ptr<Connection>& conn)
{
    if (!conn->open)
        return;
    conn->open = false;
    conn->writes.clear();
    boost::system::error_code ignored;
    conn->timer.cancel();
    conn->socket.shutdown(tcp::socket::shutdown_both, ignored);
    conn->socket.close(ignored);
    if (m_current == conn)
        m_current.reset();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_open;
    }
    m_signal.notify();
}

bool GamePeer::enqueue(std::vector<Chunk> chunks)
{
    bool sent = false;
    m_io.runSync([&] {
        if (!m_current || !m_current->open)
            return;
        queueOn(m_current, std::move(chunks));
        sent = true;
    });
    return sent;
}

// --- script ---

Json::Value GamePeer::message(const std::string& type, const std::string& action, int ret)
{
    Json::Value value(Json::objectValue);
    value["type"] = type;
    value["action"] = action;
    value["ret"] = ret;
    return value;
}

void GamePeer::reply(const std::string& type, const std::string& action, const Json::Value& fields)
{
    Json::Value answer = message(type, action);
    if (fields.isObject())
        for (const std::string& name : fields.getMemberNames())
            answer[name] = fields[name];
    respond(type, action, [answer](const Json::Value&) { return std::vector<Json::Value>{answer}; });
}

void GamePeer::refuse(const std::string& type, const std::string& action, int ret, const std::string& msg)
{
    Json::Value answer = message(type, action, ret);
    answer["msg"] = msg;
    respond(type, action, [answer](const Json::Value&) { return std::vector<Json::Value>{answer}; });
}

void GamePeer::respond(const std::string& type, const std::string& action, Responder responder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script[{type, action}] = std::move(responder);
}

void GamePeer::clearScript()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.clear();
}

// --- actions ---

bool GamePeer::push(const Json::Value& msg, bool forceGzip)
{
    return enqueue({Chunk{frame(msg, forceGzip), {}}});
}

bool GamePeer::pushDuplicateLogin()
{
    return push(message("User", "duplicateLogin"));
}

bool GamePeer::pushNotify(int notifyType, const Json::Value& fields)
{
    Json::Value msg = message("Notify", "Notify");
    msg["notifyType"] = notifyType;
    if (fields.isObject())
        for (const std::string& name : fields.getMemberNames())
            msg[name] = fields[name];
    return push(msg);
}

bool GamePeer::pushTogether(const std::vector<Json::Value>& messages)
{
    Bytes all;
    for (const Json::Value& msg : messages) {
        const Bytes one = frame(msg);
        all.insert(all.end(), one.begin(), one.end());
    }
    return sendRaw(all);
}

bool GamePeer::sendRaw(const Bytes& bytes)
{
    return enqueue({Chunk{bytes, {}}});
}

bool GamePeer::sendSplit(const Bytes& bytes, const std::vector<size_t>& cuts, std::chrono::milliseconds gap)
{
    std::vector<Chunk> chunks;
    size_t from = 0;
    for (size_t cut : cuts) {
        if (cut <= from || cut >= bytes.size())
            continue;
        chunks.push_back(Chunk{Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                     bytes.begin() + static_cast<std::ptrdiff_t>(cut)),
                               chunks.empty() ? std::chrono::milliseconds(0) : gap});
        from = cut;
    }
    chunks.push_back(Chunk{Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end()),
                           chunks.empty() ? std::chrono::milliseconds(0) : gap});
    return enqueue(std::move(chunks));
}

bool GamePeer::closeClient()
{
    bool closed = false;
    m_io.runSync([&] {
        if (!m_current)
            return;
        dropConnection(m_current);
        closed = true;
    });
    return closed;
}

// --- frames ---

Bytes GamePeer::frame(const Json::Value& msg, bool forceGzip) const
{
    return encodeFrame(toCompactJson(msg), m_key, forceGzip);
}

Bytes GamePeer::frameOfText(const std::string& text, bool forceGzip) const
{
    return encodeFrame(text, m_key, forceGzip);
}

Bytes GamePeer::unknownKindFrame()
{
    const std::string text = "{\"type\":\"User\",\"action\":\"x\",\"ret\":0}";
    return rawFrame(5, Bytes(text.begin(), text.end()));
}

Bytes GamePeer::emptyFrame()
{
    return headerOnly(kPlainFrame, 0);
}

Bytes GamePeer::brokenGzipFrame() const
{
    Bytes whole = frameOfText(toCompactJson(message("User", "broken")), true);
    Bytes payload(whole.begin() + kHeaderSize, whole.end());
    payload.resize(payload.size() / 2);
    return rawFrame(kGzipFrame, payload);
}

Bytes GamePeer::nonJsonFrame() const
{
    return frameOfText("this is no json {");
}

Bytes GamePeer::oversizeHeader(uint32_t length)
{
    return headerOnly(kPlainFrame, length);
}

// --- observation ---

std::vector<ReceivedFrame> GamePeer::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

std::vector<Json::Value> GamePeer::requestsWith(const std::string& action) const
{
    std::vector<Json::Value> found;
    for (const ReceivedFrame& frame : received())
        if (frame.isJson && frame.action() == action) found.push_back(frame.json);
    return found;
}

void GamePeer::clearReceived()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
}

size_t GamePeer::connectionCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

bool GamePeer::clientConnected() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open > 0;
}

bool GamePeer::waitForFrames(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_signal.waitFor(lock, timeout, [&] { return m_received.size() >= count; });
}

std::optional<ReceivedFrame> GamePeer::waitForRequest(const std::string& type, const std::string& action,
                                                      std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    std::optional<ReceivedFrame> found;
    m_signal.waitFor(lock, timeout, [&] {
        for (const ReceivedFrame& f : m_received)
            if (f.type() == type && f.action() == action) {
                found = f;
                return true;
            }
        return false;
    });
    return found;
}

bool GamePeer::waitForConnections(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_signal.waitFor(lock, timeout, [&] { return m_connections >= count; });
}

bool GamePeer::waitForDisconnect(std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_signal.waitFor(lock, timeout, [&] { return m_open == 0; });
}

} // namespace varnhelm::peer
