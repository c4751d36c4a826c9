#pragma once
// The session base of the game-server connection: cuts frames out of the received bytes, decodes
// them and hands them on, and frames outgoing messages for the TCP client.

#include <boost/asio/io_context.hpp>
#include <boost/system/error_code.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class ATCP_Client;
class ByteBuffer;
class TransportMessage;

class CAsyn_session {
public:
    CAsyn_session();
    virtual ~CAsyn_session();
    CAsyn_session(const CAsyn_session&) = delete;
    CAsyn_session& operator=(const CAsyn_session&) = delete;

    virtual void onMessage(std::shared_ptr<TransportMessage> message) = 0;
    // Decodes one whole frame and, when it is usable, passes it to onMessage.
    virtual void onMessageRcv(std::shared_ptr<ByteBuffer> frame);
    virtual void onConnected(const boost::system::error_code& ec);
    virtual void onClosed(const boost::system::error_code& ec);
    // Cuts one frame from the front of the bytes and hands it on; returns its length, or 0 while
    // no whole frame is buffered.
    virtual unsigned decode(const uint8_t* bytes, uint32_t length);

    // Network thread: makes the TCP client on first use, then starts it for the given attempt. The
    // scrambling key is the copy the game thread took for this connection; received frames are
    // read with it.
    void connect(const std::string& host, uint16_t port, boost::asio::io_context& io, const std::string& key,
                 uint64_t attempt);
    // Network thread: the attempt the TCP client is being started for.
    uint64_t startingAttempt() const { return m_startingAttempt; }
    // Stops the TCP client when there is one.
    void close();
    // Game thread: frames the message and hands it to the TCP client.
    void send(std::shared_ptr<TransportMessage> message, bool hexPrint = false);
    void send(std::shared_ptr<ByteBuffer> frame, bool hexPrint = false);

    // Game thread: each connection attempt gets a number, and work posted for an older attempt
    // is dropped. The key is this connection's copy of the scrambling key; sends use it.
    uint64_t beginAttempt(const std::string& key);
    uint64_t currentAttempt() const { return m_attempt.load(); }
    // Game thread: a close asked for now is for the newest attempt, started or not; returns it.
    uint64_t markClosed();
    // Network thread, before an attempt connects: its close came first, so it does not connect.
    bool closedBefore(uint64_t attempt) const { return attempt <= m_closedAttempt.load(); }
    // Network thread: a close asked for during the given attempt. It stops the client when the
    // client runs that attempt or an older one still winding down (the newer one then finds
    // itself closed before it starts); it is ignored when the client has since been started for
    // a newer one, so no close carries over into a later connection.
    void closeFor(uint64_t attempt);

    // Header size: the kind byte and the 32-bit big-endian payload length.
    static constexpr uint32_t kFrameHeaderSize = 5;
    // Header plus announced payload, in 64 bits; 0 while fewer than 5 bytes are given.
    static uint64_t announcedFrameLength(const uint8_t* bytes, uint32_t length);

protected:
    // Made by the network thread at the first connect and read by the game thread's send, so
    // it is published through atomic loads and stores. Shared with the client's own pending
    // handlers, which keep it alive until they have run or the io_context is gone.
    std::shared_ptr<ATCP_Client> tcpClient() const;

private:
    std::shared_ptr<ATCP_Client> m_tcpClient; // std::atomic_load / std::atomic_store only
    std::atomic<uint64_t> m_attempt{0};
    std::atomic<uint64_t> m_closedAttempt{0}; // the newest attempt a close was asked for
    std::string m_sendKey;    // game thread
    std::string m_receiveKey; // network thread
    uint64_t m_startingAttempt = 0; // network thread
};
