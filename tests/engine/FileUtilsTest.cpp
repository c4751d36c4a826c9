/*
 * Checks how file names turn into paths and bytes, and that the engine's own 48-bit random
 * generator draws the same numbers as the C library's. The fixture lays out a small asset tree in
 * the writable directory and makes it the resource root, so each file test starts from the same
 * four files. both.txt exists twice with different contents, which lets the search order show. The
 * generator tests need no files and run without the fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/Random.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Files : public varnhelm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Ends in a slash, so the tests build an expected path by plain joining.
        root = writableDir() + "assets/";
        write("assets/top.txt", "top");
        write("assets/hd/both.txt", "hd");
        write("assets/both.txt", "plain");
        write("assets/empty.bin", "");
        FileUtils::getInstance()->setDefaultResourceRootPath(root);
    }
    void write(const std::string& relative, const std::string& content) {
        std::string path = writableDir() + relative;
        // An ofstream does not create missing folders. The stream below is a temporary that closes
        // at the end of its statement, so the content is written out before a test reads it.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    FileUtils* files() { return FileUtils::getInstance(); }
    std::string root;
};

TEST_F(Files, NamesResolveThroughTheSearchPathsInOrder) {
    EXPECT_EQ(files()->fullPathForFilename("top.txt"), root + "top.txt");
    EXPECT_EQ(files()->fullPathForFilename("both.txt"), root + "both.txt");
    files()->setSearchPaths({"hd", ""});
    EXPECT_EQ(files()->fullPathForFilename("both.txt"), root + "hd/both.txt");
    // hd has no top.txt, so the lookup has to go on to the second entry.
    EXPECT_EQ(files()->fullPathForFilename("top.txt"), root + "top.txt");
    // Missing: unchanged, so the later read fails.
    EXPECT_EQ(files()->fullPathForFilename("missing.txt"), "missing.txt");
    EXPECT_EQ(files()->fullPathForFilename("/etc/absolute"), "/etc/absolute");
}

TEST_F(Files, ReadsGiveTheBytesOrNothing) {
    EXPECT_EQ(files()->getStringFromFile("top.txt"), "top");
    EXPECT_EQ(files()->getDataFromFile("top.txt"), (std::vector<unsigned char>{'t', 'o', 'p'}));
    EXPECT_TRUE(files()->getDataFromFile("missing.txt").empty());
    EXPECT_EQ(files()->getStringFromFile("missing.txt"), "");
    EXPECT_TRUE(files()->isFileExist("empty.bin"));
    EXPECT_EQ(files()->getFileSize("empty.bin"), 0);
    EXPECT_FALSE(files()->isFileExist("missing.txt"));
    // -1 tells a missing file from an empty one; the bytes alone cannot, since both give none.
    EXPECT_EQ(files()->getFileSize("missing.txt"), -1);
    EXPECT_FALSE(files()->isFileExist("hd")) << "a directory is not a file";
    // The in-place parser's buffer: the bytes and a NUL after them.
    std::size_t size = 99;
    std::unique_ptr<char[]> buffer = files()->getBufferFromFile("top.txt", size);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(size, 3u);
    EXPECT_STREQ(buffer.get(), "top");
    buffer = files()->getBufferFromFile("empty.bin", size);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(buffer[0], '\0');
    // 99 is put back so that the 0 expected below must come from the failing call itself.
    size = 99;
    EXPECT_FALSE(files()->getBufferFromFile("missing.txt", size));
    EXPECT_EQ(size, 0u);
    EXPECT_FALSE(files()->getBufferFromFile("hd", size));
}

TEST_F(Files, UnresolvedNamesAreNeverReadFromTheWorkingDirectory) {
    std::ofstream(workingDir() + "stray.txt") << "stray";
    EXPECT_FALSE(files()->isFileExist("stray.txt"));
    EXPECT_EQ(files()->getStringFromFile("stray.txt"), "");
}

TEST_F(Files, NamesClimbingOutOfTheRootDoNotResolve) {
    write("secret.txt", "secret");
    EXPECT_EQ(files()->fullPathForFilename("../secret.txt"), "../secret.txt");
    EXPECT_EQ(files()->getStringFromFile("../secret.txt"), "");
    // Starts inside the root but steps up twice from hd and reaches the real secret.txt beside
    // assets, which a check of the leading .. alone would miss.
    EXPECT_EQ(files()->getStringFromFile("hd/../../secret.txt"), "");
    EXPECT_TRUE(logs().contains("leaves the asset root"));
    // Absolute names are the caller's own choice and stay as they are.
    EXPECT_EQ(files()->getStringFromFile(writableDir() + "secret.txt"), "secret");
}

TEST_F(Files, WritablePathEndsInASlash) {
    files()->setWritablePath("/tmp/somewhere");
    EXPECT_EQ(files()->getWritablePath(), "/tmp/somewhere/");
}

TEST(Rand48, MatchesTheStandardFormulaForEverySeed) {
    // The C library's generator implements the same recurrence; ours must agree on every host.
    for (long seed : {0L, 1L, 42L, -5L, 20260101L, 0x7fffffffL, 0x123456789abL}) {
        // The seeds include a negative one and one wider than 32 bits, where a different
        // truncation would part the two sequences.
        SCOPED_TRACE(seed);
        engine::srand48(seed);
        ::srand48(seed);
        for (int i = 0; i < 200; ++i) ASSERT_EQ(engine::lrand48(), ::lrand48()) << "draw " << i;
    }
}

TEST(Rand48, KnownFirstDrawForSeedZero) {
    // x0 = 0x330E; x1 = 0x5DEECE66D·0x330E + 0xB mod 2^48; result = x1 >> 17.
    engine::srand48(0);
    const unsigned long long x1 = (0x5DEECE66DULL * 0x330EULL + 0xBULL) & ((1ULL << 48) - 1);
    // Shifting 48 bits by 17 leaves 31, so the draw is never negative and fits a long on every
    // host.
    EXPECT_EQ(engine::lrand48(), static_cast<long>(x1 >> 17));
}

} // namespace
