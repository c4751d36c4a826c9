/*
 * Checks reading pixel sizes from the first bytes of PNG and JPEG files, and the rules for
 * building an image from raw pixels. Valid sizes come from fixture files and from JPEG streams put
 * together byte by byte, which lets each case break or vary one thing. The PNG failures are made
 * by damaging copies of a good file. Failed reads are judged by the returned flag alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/Image.h"
#include "textures/ImageHeader.h"

namespace {

// A file that cannot be opened gives an empty vector, so a missing fixture shows up as a failed
// size check in the tests.
std::vector<unsigned char> fixtureBytes(const std::string& name) {
    std::ifstream in(std::string(VARNHELM_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns the size and reports success through ok; the size means something only when ok is true.
engine::ImagePixelSize sizeOf(const std::vector<unsigned char>& bytes, bool& ok) {
    engine::ImagePixelSize size;
    ok = engine::readImageSize(bytes.data(), bytes.size(), size);
    return size;
}

// A JPEG made of the given segments after SOI.
std::vector<unsigned char> jpeg(std::initializer_list<std::vector<unsigned char>> segments) {
    std::vector<unsigned char> out = {0xFF, 0xD8};
    // No end marker is added, so the reader runs into the end of the bytes where the segments
    // stop.
    for (const auto& s : segments) out.insert(out.end(), s.begin(), s.end());
    return out;
}

// Builds a frame header for one component. The length 0x000B is 11 and counts its own two bytes: 2
// length, 1 precision, 2 height, 2 width, 1 component count and 3 for the component. Height comes
// before width, both high byte first: for 300 by 200 the bytes are 00 C8 01 2C.
std::vector<unsigned char> sof(unsigned char marker, int w, int h) {
    return {0xFF, marker, 0x00, 0x0B, 0x08, static_cast<unsigned char>(h >> 8), static_cast<unsigned char>(h),
            static_cast<unsigned char>(w >> 8), static_cast<unsigned char>(w), 0x01, 0x01, 0x11, 0x00};
}

// The length 4 covers its own two bytes and two of payload, so the next marker starts right after
// these six bytes.
const std::vector<unsigned char> kApp0 = {0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00};

} // namespace

TEST(TextureImageHeader, FixtureFilesGiveTheirPixelSizes) {
    struct Case {
        const char* file;
        int width, height;
    } cases[] = {{"sheets/tiny.png", 3, 2}, {"sheets/units.png", 64, 32}, {"sheets/tiny.jpg", 16, 8}};
    for (const auto& c : cases) {
        bool ok = false;
        const auto size = sizeOf(fixtureBytes(c.file), ok);
        ASSERT_TRUE(ok) << c.file;
        EXPECT_EQ(size.width, c.width) << c.file;
        EXPECT_EQ(size.height, c.height) << c.file;
    }
}

// The accepted rows use the markers C0 to C3. C4 lies next to them but starts a Huffman table, so
// it must be skipped by its length and not read as a size.
TEST(TextureImageHeader, JpegTakesTheFirstBaselineOrProgressiveFrameHeader) {
    struct Case {
        const char* what;
        // The failing rows each stop the search differently. A length of 0x1000 claims 4096 bytes
        // where only the length itself follows, the truncated header announces 11 bytes but has 4,
        // and a scan before any frame ends the search although a valid frame comes after it.
        std::vector<unsigned char> bytes;
        bool ok;
        // Zero in the rows that must fail, where the sizes are not compared.
        int width, height;
    } cases[] = {
        {"SOF0 after APP0", jpeg({kApp0, sof(0xC0, 300, 200)}), true, 300, 200},
        {"SOF2 progressive", jpeg({sof(0xC2, 1024, 768)}), true, 1024, 768},
        {"fill bytes before a marker", jpeg({{0xFF, 0xFF}, sof(0xC1, 5, 6)}), true, 5, 6},
        {"first of two frames", jpeg({sof(0xC0, 7, 8), sof(0xC0, 9, 10)}), true, 7, 8},
        {"DHT (C4) is not a frame", jpeg({{0xFF, 0xC4, 0x00, 0x02}, sof(0xC3, 11, 12)}), true, 11, 12},
        {"scan before any frame", jpeg({{0xFF, 0xDA, 0x00, 0x02}, sof(0xC0, 1, 1)}), false, 0, 0},
        {"segment length past the end", jpeg({{0xFF, 0xE0, 0x10, 0x00}}), false, 0, 0},
        {"truncated frame header", jpeg({{0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00}}), false, 0, 0},
        {"zero width", jpeg({sof(0xC0, 0, 5)}), false, 0, 0},
        {"no SOI", {0xFF, 0xE0, 0x00, 0x02}, false, 0, 0},
    };
    for (const auto& c : cases) {
        bool ok = false;
        const auto size = sizeOf(c.bytes, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(size.width, c.width) << c.what;
            EXPECT_EQ(size.height, c.height) << c.what;
        }
    }
}

TEST(TextureImageHeader, PngNeedsSignatureAndIhdr) {
    std::vector<unsigned char> good = fixtureBytes("sheets/units.png");
    // The size fields end at byte 24: 8 of signature, 4 of chunk length, 4 of chunk type, 4 of
    // width and 4 of height. The check also protects the indexing and the copy of 23 bytes below.
    ASSERT_GE(good.size(), 24u);
    std::vector<unsigned char> badSignature = good;
    // Byte 1 is the P of the signature.
    badSignature[1] = 'X';
    std::vector<unsigned char> notIhdr = good;
    // Byte 12 is the first letter of the chunk type, so IHDR turns into JHDR while the signature
    // stays valid.
    notIhdr[12] = 'J';
    // One byte short of the 24 needed, which cuts off the last byte of the height.
    std::vector<unsigned char> truncated(good.begin(), good.begin() + 23);
    for (const auto* bytes : {&badSignature, &notIhdr, &truncated}) {
        bool ok = true;
        sizeOf(*bytes, ok);
        EXPECT_FALSE(ok);
    }
    engine::ImagePixelSize size;
    // No data at all must be refused without reading through the null pointer.
    EXPECT_FALSE(engine::readImageSize(nullptr, 0, size));
}

TEST(TextureImage, RawDataNeedsFourBytesAPixelAndAPositiveSize) {
    // Exactly 2 by 2 pixels of 4 bytes, 16 in all; the case that is one byte short passes a length
    // of 15 for the same size.
    const unsigned char pixels[2 * 2 * 4] = {0, 0, 0, 0, 10, 20, 30, 40, 0, 0, 0, 0, 0xFF, 0, 0, 0x80};
    struct Case {
        const char* what;
        std::size_t length;
        int width, height, bits;
        bool ok;
    } cases[] = {
        {"exact", sizeof pixels, 2, 2, 8, true},
        {"one byte short", sizeof pixels - 1, 2, 2, 8, false},
        {"zero width", sizeof pixels, 0, 2, 8, false},
        {"negative height", sizeof pixels, 2, -2, 8, false},
        {"16 bits per component", sizeof pixels, 2, 2, 16, false},
    };
    for (const auto& c : cases) {
        // A new image for each case, so data from an earlier success cannot hide a failure.
        engine::Image image;
        EXPECT_EQ(image.initWithRawData(pixels, c.length, c.width, c.height, c.bits), c.ok) << c.what;
        // A refused call must leave no pixel data, so getData() tells the same story as the return
        // value.
        EXPECT_EQ(image.getData() != nullptr, c.ok) << c.what;
    }
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(pixels, sizeof pixels, 2, 2));
    // Rows from the top: (1, 0) is the second pixel, (1, 1) the last.
    EXPECT_EQ(image.getPixelRGBA(1, 0), 0x0A141E28u);
    // The bytes FF 00 00 80 are packed with red highest and alpha lowest, so half transparent red
    // reads 0xFF000080.
    EXPECT_EQ(image.getPixelRGBA(1, 1), 0xFF000080u);
    // Coordinates outside the image give 0 instead of reading beyond a row or the buffer.
    EXPECT_EQ(image.getPixelRGBA(2, 0), 0u);
    EXPECT_EQ(image.getPixelRGBA(-1, 0), 0u);
}
