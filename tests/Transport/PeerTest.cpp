// The loopback peers themselves: if they are wrong, every transport test is.
#include "peer/AccountPeer.h"
#include "peer/GamePeer.h"
#include "peer/PeerJson.h"

#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

using namespace varnhelm::peer;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// A blocking client socket that reads whole frames.
struct RawClient {
    // Declared before the socket, which is built on it and must be destroyed first.
    asio::io_context io;
    tcp::socket socket{io};

    explicit RawClient(uint16_t port) { socket.connect({asio::ip::make_address("127.0.0.1"), port}); }
    void send(const Bytes& bytes) { asio::write(socket, asio::buffer(bytes)); }
    // Blocks until one whole frame has arrived, however it was split on the wire, and returns
    // header and body together. It takes exactly the announced length, so a following frame stays
    // in the socket for the next call. A connection that ends early makes the read throw.
    Bytes readFrame()
    {
        Bytes header(kHeaderSize);
        asio::read(socket, asio::buffer(header));
        // Byte 0 is the kind; bytes 1 to 4 hold the body length, highest byte first. For example
        // 0, 0, 1, 0x2C gives 256 + 44 = 300.
        const uint32_t length = (uint32_t(header[1]) << 24) | (uint32_t(header[2]) << 16) |
                                (uint32_t(header[3]) << 8) | header[4];
        Bytes frame = header;
        frame.resize(kHeaderSize + length);
        asio::read(socket, asio::buffer(frame.data() + kHeaderSize, length));
        return frame;
    }
};

Json::Value parsed(const DecodedFrame& frame)
{
    Json::Value value;
    // A parse failure is recorded without stopping the test, so the caller goes on with whatever
    // value holds.
    EXPECT_TRUE(parseJson(frame.text, value)) << frame.text;
    return value;
}

} // namespace

TEST(PeerFrame, HeaderIsKindAndBigEndianLength)
{
    const Bytes frame = encodeFrame(std::string(300, 'a'), kTestScrambleKey);
    ASSERT_EQ(frame.size(), 305u);
    // 300 body bytes plus the 5-byte header make 305, and 300 is 0x012C, which fills the last two
    // length bytes.
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 5), (Bytes{4, 0, 0, 1, 0x2C}));
    EXPECT_EQ(frame[5], uint8_t('a' ^ kTestScrambleKey[0]));
    // Body byte 17 is combined with key byte 0 again, which shows the key repeating along the
    // body.
    EXPECT_EQ(frame[5 + 17], uint8_t('a' ^ kTestScrambleKey[0]));
}

TEST(PeerFrame, CompressesOnlyAbove4096Bytes)
{
    // The two sizes sit on either side of the limit: 4096 bytes still go out plain, one more
    // switches to gzip. Both must decode back to the same text.
    const struct { size_t size; uint8_t kind; } cases[] = {{4096, kPlainFrame}, {4097, kGzipFrame}};
    for (const auto& c : cases) {
        const std::string text(c.size, 'x');
        const Bytes frame = encodeFrame(text, kTestScrambleKey);
        EXPECT_EQ(frame[0], c.kind) << c.size;
        const DecodedFrame back = decodeFrame(frame, kTestScrambleKey);
        EXPECT_TRUE(back.ok);
        EXPECT_EQ(back.text, text);
    }
}

TEST(PeerFrame, BadFramesDoNotDecode)
{
    // Never started: building and decoding frames needs no connection.
    GamePeer peer;
    EXPECT_FALSE(decodeFrame(peer.brokenGzipFrame(), peer.key()).ok);
    EXPECT_FALSE(decodeFrame(GamePeer::unknownKindFrame(), peer.key()).ok);
    Json::Value ignored;
    // Unlike the two frames above, this one is judged by its text, which must fail as JSON.
    EXPECT_FALSE(parseJson(decodeFrame(peer.nonJsonFrame(), peer.key()).text, ignored));
}

TEST(GamePeer, AnswersScriptedRepliesAndRefusalsAndRecordsRequests)
{
    GamePeer peer;
    ASSERT_NE(peer.start(), 0);
    Json::Value fields;
    fields["cityId"] = 1012;
    // Replies are scripted by type and action before the client connects, so each request finds
    // its answer ready.
    peer.reply("User", "getCityInfo", fields);
    peer.refuse("User", "doLogin", 1003, "banned");

    RawClient client(peer.port());
    client.send(encodeFrame("{\"action\":\"getCityInfo\",\"type\":\"User\"}", kTestScrambleKey));
    Json::Value reply = parsed(decodeFrame(client.readFrame(), kTestScrambleKey));
    // The script did not set ret or action; the peer adds them to the scripted fields.
    EXPECT_EQ(reply["ret"].asInt(), 0);
    EXPECT_EQ(reply["cityId"].asInt(), 1012);
    EXPECT_EQ(reply["action"].asString(), "getCityInfo");

    client.send(encodeFrame("{\"action\":\"doLogin\",\"type\":\"User\"}", kTestScrambleKey));
    reply = parsed(decodeFrame(client.readFrame(), kTestScrambleKey));
    EXPECT_EQ(reply["ret"].asInt(), 1003);
    EXPECT_EQ(reply["msg"].asString(), "banned");

    // Waiting for both requests guarantees that the two indexes below exist.
    ASSERT_TRUE(peer.waitForFrames(2));
    const auto frames = peer.received();
    EXPECT_EQ(frames[0].type(), "User");
    EXPECT_EQ(frames[1].action(), "doLogin");
    // The second request still belongs to connection 1, as both went over the same socket;
    // connections are numbered from 1.
    EXPECT_EQ(frames[1].connection, 1u);
}

TEST(GamePeer, SplitWritesArriveWholeAndCloseEndsTheConnection)
{
    GamePeer peer;
    ASSERT_NE(peer.start(), 0);
    RawClient client(peer.port());
    ASSERT_TRUE(peer.waitForConnections(1));
    const Bytes frame = peer.frame(GamePeer::message("Notify", "Notify"));
    // The first piece ends after 2 bytes, inside the 5-byte header, and a later cut falls in the
    // body, so both reads in readFrame must cope with a partial arrival.
    ASSERT_TRUE(peer.sendSplit(frame, {2, 7}, std::chrono::milliseconds(5)));
    EXPECT_EQ(client.readFrame(), frame);

    ASSERT_TRUE(peer.closeClient());
    EXPECT_TRUE(peer.waitForDisconnect());
    uint8_t byte;
    boost::system::error_code ec;
    asio::read(client.socket, asio::buffer(&byte, 1), ec);
    // End of file, rather than a reset, shows an orderly close with no stray bytes after the
    // frame.
    EXPECT_EQ(ec, asio::error::eof);
}

TEST(AccountPeer, AnswersScriptedPathsAndRecordsRequestLines)
{
    AccountPeer peer;
    ASSERT_NE(peer.start(), 0);
    // Scripted by path alone; the request below adds a query, which must not stop the match but
    // must appear in the recorded target.
    peer.answer(kServerListPath, 503, "down");

    asio::io_context io;
    tcp::socket socket(io);
    socket.connect({asio::ip::make_address("127.0.0.1"), peer.port()});
    const std::string request = "GET /server!list.action?a=1 HTTP/1.1\r\nHost: x\r\n\r\n";
    asio::write(socket, asio::buffer(request));
    std::string response;
    boost::system::error_code ec;
    char buf[512];
    // Reads until the peer closes the connection: at the end read_some returns 0 and sets ec,
    // which makes both halves of the condition false.
    for (size_t n; (n = socket.read_some(asio::buffer(buf), ec)) > 0 || !ec;)
        response.append(buf, n);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(response.rfind("HTTP/1.1 503", 0), 0u) << response;
    EXPECT_EQ(response.substr(response.size() - 4), "down");
    ASSERT_TRUE(peer.waitForRequests(1));
    EXPECT_EQ(peer.targets(), std::vector<std::string>{"/server!list.action?a=1"});
}
