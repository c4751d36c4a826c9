#include "Net/TransportMessage.h"
#include "Net/Utils.h"
#include "NetTestSupport.h"
#include "base/Log.h"

#include <gtest/gtest.h>

using namespace nettest;

namespace {

class FrameCodec : public ::testing::Test {
protected:
    TestKeyScope key;

    static std::shared_ptr<ByteBuffer> encodeText(const std::string& text)
    {
        TransportMessage message;
        message.getPayload() = bytesOf(text);
        return message.encode();
    }

    static Bytes frameBytes(const std::shared_ptr<ByteBuffer>& frame) { return frame->bytes(); }

    static std::shared_ptr<ByteBuffer> bufferOf(const Bytes& bytes)
    {
        return std::make_shared<ByteBuffer>(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }

    static Bytes frame(uint8_t kind, const Bytes& payload)
    {
        Bytes out{kind, static_cast<uint8_t>(payload.size() >> 24), static_cast<uint8_t>(payload.size() >> 16),
                  static_cast<uint8_t>(payload.size() >> 8), static_cast<uint8_t>(payload.size())};
        out.insert(out.end(), payload.begin(), payload.end());
        return out;
    }
};

TEST_F(FrameCodec, HeaderIsKindAndBigEndianLength)
{
    const std::string text = noisyText(300);
    Bytes bytes = frameBytes(encodeText(text));
    ASSERT_EQ(bytes.size(), 305u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 5), (Bytes{0x04, 0x00, 0x00, 0x01, 0x2C}));
    EXPECT_EQ(Bytes(bytes.begin() + 5, bytes.end()), xorWithKey(bytesOf(text), kTestKey));
}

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

TEST_F(FrameCodec, MessageKindStaysPlainWhenFrameIsCompressed)
{
    TransportMessage message;
    message.getPayload() = bytesOf(std::string(5000, 'x'));
    ASSERT_EQ(message.encode()->get(0), 8);
    EXPECT_EQ(message.getKind(), 4);
}

TEST_F(FrameCodec, ScramblingTwiceRestoresAndWrapsTheKey)
{
    Bytes data(40, 0x00);
    Utils::XOR(data.data(), data.size(), reinterpret_cast<const uint8_t*>(kTestKey.data()), kTestKey.size());
    // XOR with zero shows the key byte used at each index.
    EXPECT_EQ(data[0], static_cast<uint8_t>(kTestKey[0]));
    EXPECT_EQ(data[16], static_cast<uint8_t>(kTestKey[16]));
    EXPECT_EQ(data[17], static_cast<uint8_t>(kTestKey[0]));
    EXPECT_EQ(data[35], static_cast<uint8_t>(kTestKey[1]));

    Bytes text = bytesOf(noisyText(100));
    Bytes work = text;
    Utils::XOR(work.data(), work.size(), reinterpret_cast<const uint8_t*>(kTestKey.data()), kTestKey.size());
    EXPECT_NE(work, text);
    Utils::XOR(work.data(), work.size(), reinterpret_cast<const uint8_t*>(kTestKey.data()), kTestKey.size());
    EXPECT_EQ(work, text);
}

TEST_F(FrameCodec, UsesTheConfiguredKey)
{
    Bytes withTestKey = frameBytes(encodeText("{\"a\":1}"));
    NetSettings::setScrambleKey("AAAAAAAAAAAAAAAAA");
    Bytes withOther = frameBytes(encodeText("{\"a\":1}"));
    EXPECT_NE(withTestKey, withOther);
    EXPECT_EQ(withOther[5], static_cast<uint8_t>('{' ^ 'A'));
}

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
        Bytes bytes{0xEE, 0xEE, 0xEE};
        bytes.insert(bytes.end(), c.frame.begin(), c.frame.end());
        auto buffer = bufferOf(bytes);
        for (int pass = 1; pass <= 2; ++pass) {
            buffer->setReadPos(3);
            TransportMessage received;
            ASSERT_TRUE(received.decode(buffer)) << c.name << " pass " << pass;
            EXPECT_EQ(textOf(received.getPayload()), text) << c.name << " pass " << pass;
            EXPECT_EQ(buffer->bytes(), bytes) << c.name << " pass " << pass;
        }
    }
}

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
    Bytes badMagic = plainGzip(bytesOf(noisyText(3000)));
    badMagic[0] = 0x00;
    Bytes badData = plainGzip(bytesOf(noisyText(3000)));
    badData[10] = 0xFF; // a reserved deflate block type right after the gzip header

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

TEST_F(FrameCodec, DropsAFrameThatInflatesPastTheReceiveBuffer)
{
    Bytes huge(NetSettings::kReceiveBufferSize + 1, 'a');
    Bytes compressed = plainGzip(huge);
    ASSERT_LT(compressed.size(), 100000u);
    TransportMessage received;
    EXPECT_FALSE(received.decode(bufferOf(frame(8, compressed))));
    EXPECT_TRUE(received.getPayload().empty());

    Bytes fits(NetSettings::kReceiveBufferSize, 'a');
    TransportMessage exact;
    EXPECT_TRUE(exact.decode(bufferOf(frame(8, plainGzip(fits)))));
    EXPECT_EQ(exact.getPayload().size(), NetSettings::kReceiveBufferSize);
}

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
    uLongf size = compressBound(text.size());
    Bytes zlibStream(size);
    ASSERT_EQ(compress(zlibStream.data(), &size, text.data(), text.size()), Z_OK);
    zlibStream.resize(size);

    auto out = std::make_shared<ByteBuffer>(16);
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
    const std::string reply = "{\"type\":\"User\",\"action\":\"getCityInfo\",\"ret\":0,\"cityId\":77,\"pad\":\"" +
                              noisyText(6000) + "\"}";
    TransportMessage received;
    ASSERT_TRUE(received.decode(encodeText(reply)));
    auto message = std::dynamic_pointer_cast<testmsg::CityInfoResponse>(factory.create(received.getPayload(), 0));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->cityId, 77);
}

} // namespace
