/*
 * Runs a session's TCP connection from name lookup to close. A start leads through OnConnect to
 * the first read; OnRecv then lets the session cut frames from the buffer and asks for the next
 * read, until an error, an empty read or an oversized frame ends in OnClose. Outgoing frames are
 * posted to the strand, wait in the queue until the connection is up, and then go out one after
 * another, each completion starting the next. Handlers carry the attempt number they were made
 * for, which ties them to one connection.
 */
#include "Net/ATCP_Client.h"

#include "Net/ByteBuffer.h"
#include "Net/CAsyn_session.h"

#include "base/Log.h"

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <cassert>
#include <cstring>
#include <exception>
#include <sstream>

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

std::string endpointText(const tcp::endpoint& endpoint)
{
    std::ostringstream out;
    out << endpoint;
    return out.str();
}

} // namespace

// The object must be owned by a std::shared_ptr before start() or write(frame) is called, since
// both use shared_from_this().
ATCP_Client::ATCP_Client(asio::io_context& io, CAsyn_session* session)
    : m_io(io), m_socket(std::make_shared<tcp::socket>(io)), m_strand(io), m_session(session)
{
}

ATCP_Client::~ATCP_Client()
{
    if (m_socket) {
        boost::system::error_code ignored;
        m_socket->close(ignored);
    }
}

void ATCP_Client::bindApp(CAsyn_session* session)
{
    m_session = session;
}

void ATCP_Client::assertOnIoThread() const
{
    assert(m_ioThread == std::this_thread::get_id() && "ATCP_Client state belongs to the network thread");
}

void ATCP_Client::start(const std::string& host, uint16_t port, asio::io_context& io)
{
    // assertOnIoThread() compares against this id, so start() has to be called on the thread that
    // will run the io_context.
    m_ioThread = std::this_thread::get_id();
    m_host = host;
    m_port = port;
    // A new connection starts clean: nothing written for an earlier one goes out on it.
    // The thread's own attempt: one closed before it started stays closed when a newer one was
    // asked for meanwhile.
    m_attempt = m_session->startingAttempt();
    m_writeQueue.clear();
    m_connected = false;
    if (m_session->closedBefore(m_attempt)) {
        // Closed while an older connection wound down: reported as a failed connect.
        engine::log("connection closed before it started");
        m_session->onConnected(asio::error::operation_aborted);
        return;
    }

    // This lookup is synchronous and holds up the network thread until it answers.
    boost::system::error_code ec;
    tcp::resolver resolver(io);
    const tcp::resolver::results_type endpoints = resolver.resolve(host, std::to_string(port), ec);
    if (ec || endpoints.empty()) {
        engine::log("could not resolve %s: %s", host.c_str(), ec ? ec.message().c_str() : "no address");
        // Reported like a failed connect, so the game thread learns that the attempt is over.
        m_session->onConnected(ec ? ec : asio::error::host_not_found);
        return;
    }
    const tcp::endpoint endpoint = endpoints.begin()->endpoint();
    engine::log("Connecting to: %s", endpointText(endpoint).c_str());
    // stop() releases the socket, so a start after it needs a new one. After a failed connect or
    // OnClose the closed object is still here, and async_connect opens it again.
    if (!m_socket) {
        engine::log("reset socket %s", endpointText(endpoint).c_str());
        m_socket = std::make_shared<tcp::socket>(io);
        engine::log("reconnect %s", endpointText(endpoint).c_str());
    }
    // The handler's own copy keeps the socket object alive even if stop() resets the member while
    // the connect is pending.
    auto socket = m_socket;
    socket->async_connect(endpoint, [self = shared_from_this(), socket, attempt = m_attempt](
                                        const boost::system::error_code& error) {
        if (self->runs(attempt))
            self->OnConnect(error);
    });
}

// The session is not told here: the aborted read reaches it through OnRecv and OnClose. A second
// call finds no socket and returns.
void ATCP_Client::stop()
{
    if (!m_socket)
        return;
    boost::system::error_code ignored;
    m_socket->close(ignored);
    m_socket.reset();
}

void ATCP_Client::OnConnect(const boost::system::error_code& ec)
{
    assertOnIoThread();
    if (ec) {
        // A failed socket is not connected again; the next start opens it afresh.
        if (m_socket) {
            boost::system::error_code ignored;
            m_socket->close(ignored);
        }
        m_session->onConnected(ec);
        engine::log("Error: %s:%d", ec.category().name(), ec.value());
        // Nothing more runs for this attempt; the network thread's run ends.
        m_io.stop();
        return;
    }
    engine::log("Successful connection");
    m_session->onConnected(ec);
    // Must come before startReceive(), so that bytes left from an earlier connection are not
    // decoded in front of the new ones.
    clearBuffer();
    // The flag is set on the strand, in turn with writeImpl(). Frames posted earlier found it
    // false and only queued up; with three waiting, write() sends the first and writeHandler() the
    // other two.
    asio::post(m_strand, [self = shared_from_this(), attempt = m_attempt] {
        if (!self->runs(attempt))
            return;
        self->assertOnIoThread();
        self->m_connected = true;
        if (!self->m_writeQueue.empty())
            self->write();
    });
    startReceive();
}

void ATCP_Client::startReceive()
{
    if (!m_socket) {
        // Stopped while a completed connect or read waited to be handled: no read is left to
        // end in the close, so it is reported here, as the aborted read would have.
        OnClose(asio::error::operation_aborted);
        return;
    }
    auto socket = m_socket;
    // New bytes are appended behind the unfinished frame: with 1000 bytes held, the read may add
    // up to 5119000.
    socket->async_receive(asio::buffer(m_buffer + m_fillIndex, kReceiveBufferSize - m_fillIndex),
                          [self = shared_from_this(), socket, attempt = m_attempt](
                              const boost::system::error_code& ec, std::size_t n) {
                              if (self->runs(attempt))
                                  self->OnRecv(ec, n);
                          });
}

void ATCP_Client::OnRecv(const boost::system::error_code& ec, std::size_t bytes)
{
    assertOnIoThread();
    m_fillIndex += static_cast<uint32_t>(bytes);
    if (ec || bytes == 0) {
        engine::log("OnRecv() error:%s", ec.message().c_str());
        OnClose(ec);
        return;
    }
    try {
        // Each decode() call returns the number of bytes it used, and 0 ends the loop until more
        // arrive. If 250 bytes hold two frames of 100, the loop stops with m_readIndex at 200 and
        // 50 bytes left over.
        while (m_readIndex < m_fillIndex) {
            const unsigned cut = m_session->decode(m_buffer + m_readIndex, m_fillIndex - m_readIndex);
            if (cut == 0)
                break;
            m_readIndex += cut;
        }
        const uint32_t left = m_fillIndex - m_readIndex;
        const uint64_t announced = CAsyn_session::announcedFrameLength(m_buffer + m_readIndex, left);
        if (announced > kReceiveBufferSize) {
            // It could never fit; waiting for it would only fill the buffer.
            engine::log("frame of %llu bytes exceeds the receive buffer; closing the connection",
                        static_cast<unsigned long long>(announced));
            OnClose(boost::system::error_code());
            return;
        }
        if (left == 0) {
            m_fillIndex = 0;
            m_readIndex = 0;
        } else if (m_readIndex > 0) {
            // The remainder can be longer than the gap before it, so the ranges may overlap and
            // memmove is required. In the example of 50 leftover bytes, they move to offset 0 and
            // the next read starts at 50.
            std::memmove(m_buffer, m_buffer + m_readIndex, left);
            m_fillIndex = left;
            m_readIndex = 0;
        }
        startReceive();
    } catch (const std::exception& e) {
        // An exception while decoding ends the connection. `ec` holds no error here, because a
        // failed read has already returned.
        engine::log("exception in ATCP_Client::OnRecv():%s", e.what());
        OnClose(ec);
    }
}

void ATCP_Client::OnClose(const boost::system::error_code& ec)
{
    assertOnIoThread();
    engine::log("connection OnClose()");
    // Frames that still arrive for this attempt are queued but not written, and the next start()
    // discards them.
    m_connected = false;
    if (m_socket) {
        boost::system::error_code ignored;
        m_socket->close(ignored);
        m_socket->shutdown(tcp::socket::shutdown_both, ignored);
    }
    // Called last, so the session sees the flag cleared and the socket closed.
    m_session->onClosed(ec);
}

void ATCP_Client::write(std::shared_ptr<ByteBuffer> frame)
{
    // Taken at the time of the call, not when the strand gets to it: a frame sent during attempt 4
    // is dropped if attempt 5 has started by then. A session must be bound.
    const uint64_t attempt = m_session->currentAttempt();
    asio::post(m_strand, [self = shared_from_this(), frame, attempt] { self->writeImpl(frame, attempt); });
}

void ATCP_Client::writeImpl(std::shared_ptr<ByteBuffer> frame, uint64_t attempt)
{
    if (!runs(attempt))
        return; // sent while no connection was up; dropped like any send without one
    assertOnIoThread();
    m_writeQueue.push_back(std::move(frame));
    // A frame being written stays at the front of the queue, so a size above 1 means a write is
    // under way and writeHandler() will reach this frame.
    if (m_writeQueue.size() > 1 || !m_connected)
        return;
    write();
}

void ATCP_Client::write()
{
    assertOnIoThread();
    if (m_writeQueue.empty() || !m_socket)
        return;
    std::shared_ptr<ByteBuffer> frame = m_writeQueue.front();
    std::vector<uint8_t>& bytes = frame->getRawBuf();
    auto socket = m_socket;
    // asio::buffer only refers to the bytes, so the handler holds `frame` until the write is done.
    // async_write may send in several pieces, and a second write started meanwhile could mix its
    // bytes in.
    asio::async_write(*socket, asio::buffer(bytes),
                      asio::bind_executor(m_strand, [self = shared_from_this(), socket, frame, attempt = m_attempt](
                                                        const boost::system::error_code& ec, std::size_t n) {
                          if (self->runs(attempt))
                              self->writeHandler(ec, n);
                      }));
}

void ATCP_Client::writeHandler(const boost::system::error_code& ec, std::size_t)
{
    assertOnIoThread();
    // The finished frame leaves the queue only now, which is what held back later frames in
    // writeImpl().
    if (!m_writeQueue.empty())
        m_writeQueue.pop_front();
    if (ec) {
        engine::log("could not write: %s", ec.message().c_str());
        return;
    }
    if (!m_writeQueue.empty())
        write();
}

void ATCP_Client::clearBuffer()
{
    std::memset(m_buffer, 0, sizeof m_buffer);
    // Bytes from m_readIndex up to m_fillIndex are received but not yet decoded; both at 0 means
    // an empty buffer.
    m_fillIndex = 0;
    m_readIndex = 0;
}
