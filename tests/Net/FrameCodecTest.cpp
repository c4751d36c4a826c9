/*
 * Checks the wire form of a TransportMessage in both directions: a kind byte, a four-byte
 * big-endian length, then the payload XORed with a repeating key and, above 4096 bytes, gzipped.
 * Frames come either from encode() or by hand from the fixture's helpers and a plain gzip writer,
 * so encoder and decoder are each also checked against something other than themselves. Decoding
 * takes the steps backwards: inflate kind 8, then unscramble. Expected bytes are worked out with
 * kTestKey, so that must be the configured key when a test starts. Cut, corrupt and oversized
 * input pins when a frame is refused and when it yields the leading part of its text.
 */
#include "Net/TransportMessage.h"
#include "Net/Utils.h"
#include "NetTestSupport.h"
#include "base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace nettest;

namespace {

class FrameCodec : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so this member is constructed before the body
    // runs and destroyed after it, also around a test that sets another key meanwhile.
    TestKeyScope key;

    // Runs the real encoder. The payload is filled in place through the reference getPayload()
    // returns; the message ends with this call, while the shared buffer lives on with the caller.
    static std::shared_ptr<ByteBuffer> encodeText(const std::string& text)
    {
        TransportMessage message;
        message.getPayload() = bytesOf(text);
        return message.encode();
    }

    static Bytes frameBytes(const std::shared_ptr<ByteBuffer>& frame) { return frame->bytes(); }

    // Adds no header, so a test can hand decode() a frame that is cut short or has other bytes in
    // front.
    static std::shared_ptr<ByteBuffer> bufferOf(const Bytes& bytes)
    {
        return std::make_shared<ByteBuffer>(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }

    // Builds a frame without the encoder. The payload goes in as given, so the caller scrambles it
    // first and, for kind 8, gzips it after that. The length counts the payload alone, not the
    // five header bytes.
    static Bytes frame(uint8_t kind, const Bytes& payload)
    {
        Bytes out{kind, static_cast<uint8_t>(payload.size() >> 24), static_cast<uint8_t>(payload.size() >> 16),
                  static_cast<uint8_t>(payload.size() >> 8), static_cast<uint8_t>(payload.size())};
        out.insert(out.end(), payload.begin(), payload.end());
        return out;
    }
};

// 300 bytes stay below the compression limit, so the frame is 5 + 300 = 305 bytes long, and 300 =
// 0x12C fills the two low length bytes. The header itself is not scrambled; the key starts at the
// first payload byte.
TEST_F(FrameCodec, HeaderIsKindAndBigEndianLength)
{
    const std::string text = noisyText(300);
    Bytes bytes = frameBytes(encodeText(text));
    ASSERT_EQ(bytes.size(), 305u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 5), (Bytes{0x04, 0x00, 0x00, 0x01, 0x2C}));
    EXPECT_EQ(Bytes(bytes.begin() + 5, bytes.end()), xorWithKey(bytesOf(text), kTestKey));
}

// Pins the limit from both sides: 4096 bytes still go out plain, 4097 do not. In a compressed
// frame the length field counts the gzipped bytes, not the text, hence the comparison with the
// frame's size less its header.
TEST_F(FrameCodec, CompressesAbove4096Bytes)
{
    Bytes at = frameBytes(encodeText(noisyText(4096)));
    EXPECT_EQ(at[0], 4);
    EXPECT_EQ(Utils::readInt(at.data() + 1), 4096u);
    EXPECT_EQ(at.size(), 4101u);

    Bytes above = frameBytes(encodeText(noisyText(4097)));
    EXPECT_EQ(above[0], 8);
    EXPECT_EQ(Utils::readInt(above.data() + 1), above.size() - 5);
}

// Kind 8 belongs to the encoded bytes only; encode() must not change the message's own kind. The
// limit applies to the size before compression, so 5000 equal letters pass it although they shrink
// to very little.
TEST_F(FrameCodec, MessageKindStaysPlainWhenFrameIsCompressed)
{
    TransportMessage message;
    message.getPayload() = bytesOf(std::string(5000, 'x'));
    ASSERT_EQ(message.encode()->get(0), 8);
    EXPECT_EQ(message.getKind(), 4);
}

// The indices show a key of 17 bytes: 16 takes its last byte, 17 starts again at the first, and 35
// = 2 * 17 + 1 lands on the second.
TEST_F(FrameCodec, ScramblingTwiceRestoresAndWrapsTheKey)
{
    Bytes data(40, 0x00);
    Utils::XOR(data.data(), data.size(), reinterpret_cast<const uint8_t*>(kTestKey.data()), kTestKey.size());
    // XOR with zero shows the key byte used at each index.
    EXPECT_EQ(data[0], static_cast<uint8_t>(kTestKey[0]));
    EXPECT_EQ(data[16], static_cast<uint8_t>(kTestKey[16]));
    EXPECT_EQ(data[17], static_cast<uint8_t>(kTestKey[0]));
    EXPECT_EQ(data[35], static_cast<uint8_t>(kTestKey[1]));

    // XOR is its own inverse, so the same call scrambles and restores. The check between the two
    // calls matters: an XOR that did nothing would pass the final comparison too.
    Bytes text = bytesOf(noisyText(100));
    Bytes work = text;
    Utils::XOR(work.data(), work.size(), reinterpret_cast<const uint8_t*>(kTestKey.data()), kTestKey.size());
    EXPECT_NE(work, text);
    Utils::XOR(work.data(), work.size(), reinterpret_cast<const uint8_t*>(kTestKey.data()), kTestKey.size());
    EXPECT_EQ(work, text);
}

// encode() has to use the key set last, not one kept from an earlier call. The second key is one
// repeated letter, so the first payload byte, at index 5 behind the header, must be 0x7B ^ 0x41 =
// 0x3A.
TEST_F(FrameCodec, UsesTheConfiguredKey)
{
    Bytes withTestKey = frameBytes(encodeText("{\"a\":1}"));
    NetSettings::setScrambleKey("AAAAAAAAAAAAAAAAA");
    Bytes withOther = frameBytes(encodeText("{\"a\":1}"));
    EXPECT_NE(withTestKey, withOther);
    EXPECT_EQ(withOther[5], static_cast<uint8_t>('{' ^ 'A'));
}

// Fixes the order of the steps: scramble first, gzip second. Inflating the body therefore gives
// scrambled bytes. With the order swapped, the body would not start with a gzip header and the
// plain reader would fail.
TEST_F(FrameCodec, CompressedFrameInflatesToScrambledText)
{
    const std::string text = "{\"data\":\"" + noisyText(6000) + "\"}";
    Bytes bytes = frameBytes(encodeText(text));
    ASSERT_EQ(bytes[0], 8);
    bool ok = false;
    Bytes inflated = plainGunzip(Bytes(bytes.begin() + 5, bytes.end()), ok);
    ASSERT_TRUE(ok) << "a plain gzip reader reads the frame";
    EXPECT_EQ(inflated, xorWithKey(bytesOf(text), kTestKey));
}

// The lengths take in a single byte, both sides of the compression limit and a size far above it.
// The encoder's buffer goes into decode() without a setReadPos(), so encode() must leave it
// readable from the kind byte on.
TEST_F(FrameCodec, RoundTripsSmallAndLargePayloads)
{
    for (size_t length : {1u, 300u, 4096u, 4097u, 100000u}) {
        const std::string text = noisyText(length, static_cast<uint32_t>(length));
        TransportMessage received;
        ASSERT_TRUE(received.decode(encodeText(text))) << length;
        EXPECT_EQ(textOf(received.getPayload()), text) << length;
    }
}

// Both kinds read the payload at the frame's read position and leave the frame as it was:
// the same frame decodes again, and bytes ahead of the frame are never taken for it.
TEST_F(FrameCodec, BothKindsDecodeFromTheReadPositionAndLeaveTheFrameWhole)
{
    const std::string text = "{\"type\":\"User\",\"pad\":\"" + noisyText(5000) + "\"}";
    const Bytes scrambled = xorWithKey(bytesOf(text), kTestKey);
    const struct {
        const char* name;
        Bytes frame;
    } cases[] = {{"plain", frame(4, scrambled)}, {"compressed", frame(8, plainGzip(scrambled))}};
    for (const auto& c : cases) {
        // The frame starts at index 3. A decoder that began at the start of the buffer instead of
        // the read position would meet 0xEE where the kind belongs.
        Bytes bytes{0xEE, 0xEE, 0xEE};
        bytes.insert(bytes.end(), c.frame.begin(), c.frame.end());
        auto buffer = bufferOf(bytes);
        for (int pass = 1; pass <= 2; ++pass) {
            // Decoding may move the position, so it is set again for the second pass. That pass
            // would give garbled text for the plain frame if the first one had unscrambled the
            // buffer's bytes in place.
            buffer->setReadPos(3);
            TransportMessage received;
            ASSERT_TRUE(received.decode(buffer)) << c.name << " pass " << pass;
            EXPECT_EQ(textOf(received.getPayload()), text) << c.name << " pass " << pass;
            EXPECT_EQ(buffer->bytes(), bytes) << c.name << " pass " << pass;
        }
    }
}

// The body does not come from Utils::gzcompress, so decoding cannot lean on a habit of the
// project's own writer. A received message keeps the frame's kind, 8, whereas a message that was
// encoded still reports 4.
TEST_F(FrameCodec, ReadsGzipFromAPlainWriter)
{
    const std::string text = "{\"type\":\"User\",\"pad\":\"" + noisyText(5000) + "\"}";
    Bytes compressed = plainGzip(xorWithKey(bytesOf(text), kTestKey));
    TransportMessage received;
    ASSERT_TRUE(received.decode(bufferOf(frame(8, compressed))));
    EXPECT_EQ(received.getKind(), 8);
    EXPECT_EQ(textOf(received.getPayload()), text);
}

TEST_F(FrameCodec, InflatesOverSeveralPassesWhenTextIsMoreThanTwiceItsSize)
{
    // Repetitive text compresses far below half its size, so one chunk of twice the
    // compressed length cannot hold it.
    const std::string text = "{\"list\":\"" + std::string(200000, 'a') + "\"}";
    Bytes compressed = plainGzip(xorWithKey(bytesOf(text), kTestKey));
    // Guards the premise of the test. The scrambled run of letters repeats every 17 bytes and so
    // still compresses well; if it did not, a single pass would do and the loop would go untested.
    ASSERT_LT(compressed.size() * 2, text.size());
    TransportMessage received;
    ASSERT_TRUE(received.decode(bufferOf(frame(8, compressed))));
    EXPECT_EQ(textOf(received.getPayload()), text);
}

struct DroppedFrame {
    const char* name;
    Bytes bytes;
};

TEST_F(FrameCodec, DropsUnusableFrames)
{
    // Each broken stream is a valid one with a single byte changed. Byte 0 is part of the gzip
    // magic number. Byte 10 starts the first deflate block, so nothing is inflated before the
    // error; a stream that breaks further in can still give a part of its text, as
    // BrokenGzipGivesAtMostTheTextBeforeTheBreak shows.
    Bytes badMagic = plainGzip(bytesOf(noisyText(3000)));
    badMagic[0] = 0x00;
    Bytes badData = plainGzip(bytesOf(noisyText(3000)));
    badData[10] = 0xFF; // a reserved deflate block type right after the gzip header

    // The last two rows bypass frame(), which would write a matching length: one claims 50 payload
    // bytes and brings two, the other ends after three of the five header bytes.
    const DroppedFrame cases[] = {
        {"kind 5", frame(5, bytesOf("{\"a\":1}"))},
        {"kind 4, length 0", frame(4, {})},
        {"kind 8, length 0", frame(8, {})},
        {"gzip with a broken header", frame(8, badMagic)},
        {"gzip with broken data", frame(8, badData)},
        {"not gzip", frame(8, bytesOf("this is not a gzip stream at all"))},
        {"length beyond the bytes", Bytes{4, 0, 0, 0, 50, '{', '}'}},
        {"header cut short", Bytes{4, 0, 0}},
    };
    for (const auto& c : cases) {
        TransportMessage received;
        EXPECT_FALSE(received.decode(bufferOf(c.bytes))) << c.name;
    }
    // Later frames are read as usual.
    TransportMessage next;
    EXPECT_TRUE(next.decode(encodeText("{}")));
}

// A true result from decode() does not mean the payload is complete: for a cut stream it holds
// what could be inflated up to the cut. That part must match the text from its first byte on.
TEST_F(FrameCodec, BrokenGzipGivesAtMostTheTextBeforeTheBreak)
{
    const std::string text = noisyText(3000);
    Bytes gzipText = plainGzip(xorWithKey(bytesOf(text), kTestKey));
    Bytes cut(gzipText.begin(), gzipText.begin() + gzipText.size() / 2);
    TransportMessage received;
    ASSERT_TRUE(received.decode(bufferOf(frame(8, cut))));
    const std::string got = textOf(received.getPayload());
    EXPECT_GT(got.size(), 0u);
    EXPECT_LT(got.size(), text.size());
    EXPECT_EQ(got, text.substr(0, got.size()));
}

// The cap applies to the inflated size and is inclusive. A run of one letter keeps the frame
// itself small, so the refusal can come only from what it inflates to.
TEST_F(FrameCodec, DropsAFrameThatInflatesPastTheReceiveBuffer)
{
    Bytes huge(NetSettings::kReceiveBufferSize + 1, 'a');
    Bytes compressed = plainGzip(huge);
    ASSERT_LT(compressed.size(), 100000u);
    TransportMessage received;
    EXPECT_FALSE(received.decode(bufferOf(frame(8, compressed))));
    EXPECT_TRUE(received.getPayload().empty());

    // This run was not scrambled before compression, so decoding turns it into other bytes than
    // 'a'; only the size can be compared.
    Bytes fits(NetSettings::kReceiveBufferSize, 'a');
    TransportMessage exact;
    EXPECT_TRUE(exact.decode(bufferOf(frame(8, plainGzip(fits)))));
    EXPECT_EQ(exact.getPayload().size(), NetSettings::kReceiveBufferSize);
}

// How frames inflated before the output went straight into the payload: passes of twice the
// input through a scratch chunk, a failing pass dropped whole, the cap checked per pass.
bool chunkedReferenceDecode(const Bytes& gzip, Bytes& text)
{
    text.clear();
    z_stream s{};
    // 47 is 32 + 15, which makes zlib detect a gzip or zlib header by itself and use the largest
    // window.
    if (inflateInit2(&s, 47) != Z_OK)
        return false;
    // The floor of 64 keeps empty input from getting a chunk of zero length. A 1000-byte stream
    // gets passes of 2000 bytes.
    const size_t chunkSize = std::max<size_t>(2 * gzip.size(), 64);
    Bytes chunk(chunkSize);
    s.next_in = const_cast<Bytef*>(gzip.data());
    s.avail_in = static_cast<uInt>(gzip.size());
    bool overCap = false;
    while (true) {
        s.next_out = chunk.data();
        s.avail_out = static_cast<uInt>(chunkSize);
        const int ret = inflate(&s, Z_SYNC_FLUSH);
        // Other codes end the loop before this pass's output is appended. They cover corrupt data,
        // a failed trailer check and Z_BUF_ERROR, which inflate() returns once the input has run
        // out and nothing more can be produced; without this exit a cut stream would loop forever.
        if (ret != Z_OK && ret != Z_STREAM_END)
            break;
        const size_t pass = chunkSize - s.avail_out;
        // Tested before the insert, so the text never grows beyond the cap, and a total equal to
        // the cap is still accepted.
        if (text.size() + pass > NetSettings::kReceiveBufferSize) {
            overCap = true;
            break;
        }
        text.insert(text.end(), chunk.begin(), chunk.begin() + pass);
        if (ret == Z_STREAM_END)
            break;
    }
    inflateEnd(&s);
    // A stream that breaks in a later pass still counts as decoded if an earlier one delivered
    // text. Going over the cap fails even though the earlier passes are still in the output.
    return !overCap && !text.empty();
}

// Overwrites the last four bytes, where gzip keeps the uncompressed length, low byte first: 6000 =
// 0x1770 becomes 70 17 00 00. The checksum before it stays as it was. The stream is taken by
// value, so the caller can reuse its own for the next claim.
Bytes withTrailerSize(Bytes gzip, uint32_t size)
{
    for (int i = 0; i < 4; ++i)
        gzip[gzip.size() - 4 + i] = static_cast<uint8_t>(size >> (8 * i));
    return gzip;
}

// The payload is inflated into a buffer sized from the gzip trailer. The trailer is only a
// hint: whatever it claims, a frame decodes to its text or is dropped exactly as before.
TEST_F(FrameCodec, ATrailerThatLiesDecodesOrIsDroppedAsBefore)
{
    const struct {
        const char* name;
        Bytes text;
    } texts[] = {
        {"noisy, one pass", bytesOf(noisyText(6000))},
        {"reply-like, several passes", bytesOf("{\"grids\":[" + [] {
             std::string rows;
             for (int i = 0; i < 3000; ++i)
                 rows += "{\"x\":" + std::to_string(i % 800) + ",\"cid\":" + std::to_string(i * 7) + "},";
             return rows;
         }() + "{}]}")},
        {"repetitive, many passes", bytesOf(std::string(300000, 'a'))},
        {"past the cap", Bytes(NetSettings::kReceiveBufferSize + 1, 'a')},
    };
    const struct {
        const char* name;
        uint32_t (*claim)(uint32_t size);
    } lies[] = {
        {"true", [](uint32_t n) { return n; }},
        {"zero", [](uint32_t) { return 0u; }},
        {"one short", [](uint32_t n) { return n - 1; }},
        {"half", [](uint32_t n) { return n / 2; }},
        {"one over", [](uint32_t n) { return n + 1; }},
        {"three times", [](uint32_t n) { return n * 3; }},
        {"past the cap", [](uint32_t) { return static_cast<uint32_t>(NetSettings::kReceiveBufferSize + 1); }},
        {"largest", [](uint32_t) { return 0xFFFFFFFFu; }},
    };
    for (const auto& t : texts) {
        const Bytes scrambled = xorWithKey(t.text, kTestKey);
        const Bytes gzip = plainGzip(scrambled);
        for (const auto& lie : lies) {
            // A claim that differs from the real length fails zlib's check at the end of the
            // stream, and the pass in which that happens is lost. If one pass holds the whole
            // text, nothing remains and both decoders must drop the frame; with several passes,
            // the earlier ones are kept.
            const Bytes told = withTrailerSize(gzip, lie.claim(static_cast<uint32_t>(t.text.size())));
            Bytes expected;
            const bool expectedOk = chunkedReferenceDecode(told, expected);
            TransportMessage received;
            const bool ok = received.decode(bufferOf(frame(8, told)));
            EXPECT_EQ(ok, expectedOk) << t.name << ", trailer " << lie.name;
            if (!ok) {
                EXPECT_TRUE(received.getPayload().empty()) << t.name << ", trailer " << lie.name;
                continue;
            }
            // decode() has already unscrambled the payload. Applying the key again gives back the
            // inflated bytes, the form in which the reference decoder leaves them.
            const Bytes got = xorWithKey(received.getPayload(), kTestKey);
            EXPECT_EQ(got.size(), expected.size()) << t.name << ", trailer " << lie.name;
            EXPECT_TRUE(got == expected) << t.name << ", trailer " << lie.name;
            // Never other bytes than the text's: all of it, or the passes before the check failed.
            ASSERT_LE(got.size(), scrambled.size());
            // Needs the length check above: std::equal walks the whole of the first range and
            // would read past the end of the scrambled bytes if the result were longer.
            EXPECT_TRUE(std::equal(got.begin(), got.end(), scrambled.begin())) << t.name << ", trailer " << lie.name;
            if (std::string(lie.name) == "true") {
                EXPECT_EQ(got, scrambled) << t.name;
            }
        }
    }
}

TEST(FrameUtils, GzdecompressIntoAVectorAppendsAndKeepsTheCap)
{
    const Bytes text = bytesOf(noisyText(20000));
    const Bytes gzip = plainGzip(text);
    Bytes out{'>', ' '};
    ASSERT_EQ(Utils::gzdecompress(gzip.data(), gzip.size(), out, NetSettings::kReceiveBufferSize), 0);
    ASSERT_EQ(out.size(), text.size() + 2);
    EXPECT_TRUE(std::equal(text.begin(), text.end(), out.begin() + 2));

    // A cap right at the text's length holds; one byte less refuses it.
    Bytes exact;
    EXPECT_EQ(Utils::gzdecompress(gzip.data(), gzip.size(), exact, text.size()), 0);
    EXPECT_EQ(exact, text);
    // A refused call may leave some output behind, so callers must go by the return code, not by
    // whether the vector is empty. Only the upper bound on its size is promised.
    Bytes under;
    EXPECT_EQ(Utils::gzdecompress(gzip.data(), gzip.size(), under, text.size() - 1), -1);
    EXPECT_LE(under.size(), text.size() - 1);
}

// Unlike the decompressing call, this one replaces the vector's contents: the three bytes put in
// beforehand must be gone, since the gzip magic number is expected at index 0.
TEST(FrameUtils, GzcompressWritesAStreamAPlainReaderReads)
{
    Bytes text = bytesOf(noisyText(300000));
    Bytes out{1, 2, 3};
    ASSERT_EQ(Utils::gzcompress(text.data(), text.size(), out), 0);
    ASSERT_GT(out.size(), 10u);
    EXPECT_EQ(out[0], 0x1f);
    EXPECT_EQ(out[1], 0x8b);
    bool ok = false;
    EXPECT_EQ(plainGunzip(out, ok), text);
    EXPECT_TRUE(ok);
}

TEST(FrameUtils, GzdecompressAppendsAndReadsZlibStreamsToo)
{
    Bytes text = bytesOf("hello, zlib header");
    // compressBound() gives the worst case. compress() then stores the real length in size, and
    // the resize below cuts off the unused tail before the stream is read.
    uLongf size = compressBound(text.size());
    Bytes zlibStream(size);
    ASSERT_EQ(compress(zlibStream.data(), &size, text.data(), text.size()), Z_OK);
    zlibStream.resize(size);

    auto out = std::make_shared<ByteBuffer>(16);
    // These two bytes must stay in front of the 18 inflated ones, so the buffer ends up with 20.
    out->putBytes(reinterpret_cast<const uint8_t*>("> "), 2);
    ASSERT_EQ(Utils::gzdecompress(zlibStream.data(), zlibStream.size(), out), 0);
    EXPECT_EQ(textOf(out->bytes()), "> hello, zlib header");
}

TEST(FrameUtils, ReadsHeaderFields)
{
    const uint8_t header[] = {0x08, 0x12, 0x34, 0x56, 0x78};
    EXPECT_EQ(Utils::readByte(header), 8);
    EXPECT_EQ(Utils::readInt(header + 1), 0x12345678u);
}

} // namespace

#include "Net/AppMessageFactory.h"
#include "TestMessages.h"

namespace {

// Serialised, framed, compressed, taken apart and built again: the pieces fit together.
TEST_F(FrameCodec, ReplyTextSurvivesFramingIntoATypedMessage)
{
    AppMessageFactory factory(testmsg::registry());
    // The padding lifts the reply above 4096 bytes, so the gzip branch is part of the trip.
    const std::string reply = "{\"type\":\"User\",\"action\":\"getCityInfo\",\"ret\":0,\"cityId\":77,\"pad\":\"" +
                              noisyText(6000) + "\"}";
    TransportMessage received;
    ASSERT_TRUE(received.decode(encodeText(reply)));
    auto message = std::dynamic_pointer_cast<testmsg::CityInfoResponse>(factory.create(received.getPayload(), 0));
    // The cast gives null when the factory built some other class, so the test has to stop here
    // before cityId is read.
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->cityId, 77);
}

} // namespace
