#pragma once
// The asynchronous TCP client of the game-server connection: one fixed receive buffer cut in
// place, and a write queue on a strand that keeps exactly one write outstanding.
//
// Threads: one network thread at a time runs the io_context (each connect's thread joins the
// one before it first), and it is the thread that started the client. Everything but write(frame)
// runs there, so the socket, the buffer, the write queue and the connected flag are touched by
// that thread only; debug builds assert it. The game thread only posts through write(frame).
// Every handler holds the client by a shared pointer, so one left in the io_context after its
// session went away still finds the client; without a session it does nothing.

#include <boost/asio/io_context.hpp>
#include <boost/asio/io_context_strand.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/system/error_code.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <thread>

class ByteBuffer;
class CAsyn_session;

class ATCP_Client : public std::enable_shared_from_this<ATCP_Client> {
public:
    static constexpr uint32_t kReceiveBufferSize = 5120000;

    ATCP_Client(boost::asio::io_context& io, CAsyn_session* session);
    virtual ~ATCP_Client();
    ATCP_Client(const ATCP_Client&) = delete;
    ATCP_Client& operator=(const ATCP_Client&) = delete;

    // Null detaches the client from a session that is going away.
    virtual void bindApp(CAsyn_session* session);
    // Network thread: resolves the host and starts the connect.
    virtual void start(const std::string& host, uint16_t port, boost::asio::io_context& io);
    // Closes and releases the socket; the outstanding read then completes as aborted.
    virtual void stop();
    virtual void OnConnect(const boost::system::error_code& ec);
    virtual void OnRecv(const boost::system::error_code& ec, std::size_t bytes);
    virtual void OnClose(const boost::system::error_code& ec);

    // Any thread: hands the frame to the strand.
    void write(std::shared_ptr<ByteBuffer> frame);
    void writeImpl(std::shared_ptr<ByteBuffer> frame, uint64_t attempt);
    void write();
    void writeHandler(const boost::system::error_code& ec, std::size_t bytes);
    void clearBuffer();

    // Network thread: the attempt this client was last started for.
    uint64_t startedAttempt() const { return m_attempt; }

private:
    // Network thread: a handler of the given attempt acts only while the client still runs it
    // and has a session; one left over from an older connection does nothing.
    bool runs(uint64_t attempt) const { return m_session && attempt == m_attempt; }
    void startReceive();
    // Debug builds: stops when called off the network thread that started the client.
    void assertOnIoThread() const;

    boost::asio::io_context& m_io;
    std::shared_ptr<boost::asio::ip::tcp::socket> m_socket;
    boost::asio::io_context::strand m_strand;
    std::deque<std::shared_ptr<ByteBuffer>> m_writeQueue; // strand only
    uint8_t m_buffer[kReceiveBufferSize];
    uint32_t m_fillIndex = 0;
    uint32_t m_readIndex = 0;
    CAsyn_session* m_session;
    std::string m_host;
    uint16_t m_port = 0;
    uint64_t m_attempt = 0;
    bool m_connected = false; // writes wait until the connect has succeeded
    std::thread::id m_ioThread; // the network thread that started the client last
};
