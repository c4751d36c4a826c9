/*
 * Checks a byte buffer that keeps separate read and write positions. Calls without an index work
 * at these positions and advance them, while reads at an index leave the read position alone and
 * writes at an index can move the write position. Accesses outside the data give zeros or do
 * nothing. Further tests cover what copies, clones and resizing do to bytes and positions, and
 * where the debug prints go.
 */
#include "Net/ByteBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/Log.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Big-endian puts the highest byte first, so 0x1234 is stored as 12 34 whatever the processor's
// own order is.
TEST(ByteBuffer, StoresIntegersBigEndianAndReadsThemBack)
{
    ByteBuffer b;
    b.put(uint8_t{0xAB});
    b.putShort(0x1234);
    b.putInt(0x01020304u);
    b.putLong(0x1122334455667788ull);
    EXPECT_EQ(b.bytes(), (Bytes{0xAB, 0x12, 0x34, 0x01, 0x02, 0x03, 0x04, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}));
    EXPECT_EQ(b.get(), 0xAB);
    EXPECT_EQ(b.getShort(), 0x1234);
    EXPECT_EQ(b.getInt(), 0x01020304u);
    EXPECT_EQ(b.getLong(), 0x1122334455667788ull);
    EXPECT_EQ(b.bytesRemaining(), 0u);
}

// Floats are stored as they lie in memory, unlike the integers, so their bytes depend on the
// machine. The double starts at index 4, behind the four bytes of the float.
TEST(ByteBuffer, FloatsKeepTheProcessorsOrder)
{
    ByteBuffer b;
    b.putFloat(1.5f);
    b.putDouble(-2.25);
    float f = 1.5f;
    EXPECT_EQ(0, std::memcmp(b.bytes().data(), &f, sizeof f));
    EXPECT_EQ(b.getFloat(), 1.5f);
    EXPECT_EQ(b.getDouble(), -2.25);
    EXPECT_EQ(b.getDouble(4), -2.25);
}

// The read position moves by the full width even past the end, from 0 to 4 with three bytes, and
// bytesRemaining must then give 0 instead of wrapping around. A short getInt drops the bytes that
// are there, whereas getBytes delivers them and fills the rest with zeros.
TEST(ByteBuffer, ShortReadGivesZeroAndStillMoves)
{
    const uint8_t three[] = {1, 2, 3};
    ByteBuffer b(three, 3);
    EXPECT_EQ(b.getInt(), 0u);
    EXPECT_EQ(b.getReadPos(), 4u);
    EXPECT_EQ(b.get(), 0);
    EXPECT_EQ(b.getReadPos(), 5u);
    EXPECT_EQ(b.peek(), 0);
    EXPECT_EQ(b.bytesRemaining(), 0u);

    ByteBuffer c(three, 3);
    uint8_t dest[5] = {9, 9, 9, 9, 9};
    c.getBytes(dest, 5);
    EXPECT_EQ(Bytes(dest, dest + 5), (Bytes{1, 2, 3, 0, 0}));
    EXPECT_EQ(c.getReadPos(), 5u);
}

TEST(ByteBuffer, PositionalAccessChecksTheRange)
{
    const uint8_t data[] = {0, 0, 0, 0, 0, 0};
    ByteBuffer b(data, 6);
    // 2 + 4 = 6 just fits, so the write fills the last four bytes.
    b.putInt(0xDEADBEEFu, 2);
    EXPECT_EQ(b.getWritePos(), 6u);
    EXPECT_EQ(b.getInt(2), 0xDEADBEEFu);
    b.putInt(0x11111111u, 3); // 3 + 4 > 6: nothing happens
    EXPECT_EQ(b.getInt(2), 0xDEADBEEFu);
    EXPECT_EQ(b.getWritePos(), 6u);
    EXPECT_EQ(b.getInt(3), 0u);
    EXPECT_EQ(b.get(6), 0);
    EXPECT_EQ(b.size(), 6u);
    EXPECT_EQ(b.getReadPos(), 0u);
}

// A write at an index leaves the write position behind it: after index 1 it is 2, so the short
// replaces the 3 and the 4. Writing two bytes at index 3 then makes the buffer grow to five.
TEST(ByteBuffer, AppendingAfterAPositionalWriteOverwritesFromThere)
{
    const uint8_t data[] = {1, 2, 3, 4};
    ByteBuffer b(data, 4);
    b.put(uint8_t{9}, 1);
    b.putShort(0x0708);
    EXPECT_EQ(b.bytes(), (Bytes{1, 9, 7, 8}));
    b.putBytes(data, 2, 3);
    EXPECT_EQ(b.bytes(), (Bytes{1, 9, 7, 1, 2}));
}

// The raw vector is handed out as it is: a caller that reads from the read position on (as the
// frame decoder does) must not find the bytes moved under it.
TEST(ByteBuffer, RawBufLeavesBytesAndPositionsAlone)
{
    // One byte and one int are read, which puts the read position at 5, where the text starts.
    const uint8_t data[] = {8, 0, 0, 0, 3, 'a', 'b', 'c'};
    ByteBuffer b(data, 8);
    b.get();
    b.getInt();
    std::vector<uint8_t>& raw = b.getRawBuf();
    EXPECT_EQ(raw, (Bytes{8, 0, 0, 0, 3, 'a', 'b', 'c'}));
    EXPECT_EQ(b.getReadPos(), 5u);
    EXPECT_EQ(b.getWritePos(), 8u);
    EXPECT_EQ(Bytes(raw.begin() + b.getReadPos(), raw.end()), (Bytes{'a', 'b', 'c'}));
    EXPECT_EQ(b.copy()->bytes(), (Bytes{'a', 'b', 'c'})); // the unread bytes, at the front of a copy

    ByteBuffer fresh(data, 8);
    EXPECT_EQ(fresh.getRawBuf().size(), 8u); // nothing read: unchanged
}

// The scan ends at the first zero byte, so the last a stays. When zero itself is sought, that byte
// is replaced and the scan ends there too. The 1 in the last call is the start index, which spares
// the b at index 0.
TEST(ByteBuffer, ReplaceStopsAtZeroUnlessKeyIsZero)
{
    const uint8_t data[] = {'a', 'x', 'a', 0, 'a'};
    ByteBuffer b(data, 5);
    b.replace('a', 'b');
    EXPECT_EQ(b.bytes(), (Bytes{'b', 'x', 'b', 0, 'a'}));
    b.replace(0, '-');
    EXPECT_EQ(b.bytes(), (Bytes{'b', 'x', 'b', '-', 'a'}));
    b.replace('b', 'c', 1, true);
    EXPECT_EQ(b.bytes(), (Bytes{'b', 'x', 'c', '-', 'a'}));
}

// copy takes just the unread bytes, clone takes all of them, and both start reading at 0. equals
// ignores the read position, which is 1 in b and 0 in the clone. resize also resets it, and fills
// new space with zeros.
TEST(ByteBuffer, CopyCloneEqualsClearResize)
{
    const uint8_t data[] = {1, 2, 3, 4};
    ByteBuffer b(data, 4);
    b.get();
    auto copy = b.copy();
    EXPECT_EQ(copy->bytes(), (Bytes{2, 3, 4}));
    EXPECT_EQ(copy->getReadPos(), 0u);
    EXPECT_EQ(copy->getWritePos(), 3u);
    auto clone = b.clone();
    EXPECT_TRUE(clone->equals(&b));
    EXPECT_EQ(clone->getReadPos(), 0u);
    EXPECT_FALSE(copy->equals(&b));

    ByteBuffer other;
    other.put(copy.get());
    EXPECT_EQ(other.bytes(), (Bytes{2, 3, 4}));

    b.resize(2);
    EXPECT_EQ(b.bytes(), (Bytes{1, 2}));
    EXPECT_EQ(b.getReadPos(), 0u);
    b.resize(3);
    EXPECT_EQ(b.bytes(), (Bytes{1, 2, 0}));
    b.clear();
    EXPECT_EQ(b.size(), 0u);
    EXPECT_EQ(b.getWritePos(), 0u);
}

// The debug prints go to the engine's log, line by line, and never to standard output.
TEST(ByteBuffer, PrintsGoThroughTheLogWithTheirText)
{
    const uint8_t bytes[] = {0x01, 0x7f, 'A'};
    ByteBuffer buffer(bytes, 3);
    buffer.setName("frame");
    // Reading one byte makes the read position 1 and shows that the dumps still start at the first
    // byte.
    buffer.get();
    const struct {
        void (ByteBuffer::*print)() const;
        std::vector<std::string> lines;
    } cases[] = {
        {&ByteBuffer::printInfo, {"ByteBuffer frame Length: 3. Info Print"}},
        {&ByteBuffer::printHex, {"ByteBuffer frame Length: 3. Hex Print", "0x01 0x7f 0x41 "}},
        {&ByteBuffer::printAscii, {"ByteBuffer frame Length: 3. ASCII Print", "\x01 \x7f A "}},
        {&ByteBuffer::printAH, {"ByteBuffer frame Length: 3. ASCII & Hex Print", "\x01 \x7f A ", "0x01 0x7f 0x41 "}},
        {&ByteBuffer::printPosition, {"ByteBuffer frame Length: 3 Read Pos: 1. Write Pos: 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.front());
        // A new capture for each case keeps the lines of earlier prints out of the comparison.
        engine::LogCapture log;
        testing::internal::CaptureStdout();
        (buffer.*c.print)();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(log.lines(), c.lines);
    }
}

} // namespace
