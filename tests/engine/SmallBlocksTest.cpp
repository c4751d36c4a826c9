// The small-block cutter behind the actions' memory: blocks are whole, apart and aligned, one
// given back is handed out again first for its size alone, and a thousand blocks across chunks
// never overlap.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "base/AsanBuild.h"
#include "base/SmallBlocks.h"

#ifdef ENGINE_ASAN_BUILD
#include <sanitizer/asan_interface.h>
#endif

using engine::blocks::Cutter;

namespace {

// Rounds up to a whole number of steps by integer division. With a step of 16, 17 becomes (17 +
// 15) / 16 * 16 = 32, while 16 stays 16 and 0 stays 0.
std::size_t rounded(std::size_t size) { return (size + Cutter::kStep - 1) / Cutter::kStep * Cutter::kStep; }

TEST(SmallBlocks, ABlockIsWholeAlignedAndHandedOutAgainFirstForItsSizeAlone) {
    // The sizes cover zero, both sides of a step boundary and the largest size the cutter serves.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{16}, std::size_t{17}, std::size_t{64},
                             std::size_t{200}, Cutter::kLargest}) {
        SCOPED_TRACE(size);
        Cutter cutter;
        auto* a = static_cast<unsigned char*>(cutter.take(size));
        auto* b = static_cast<unsigned char*>(cutter.take(size));
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % Cutter::kStep, 0u);
        // A request for zero bytes still gets a block of one full step, which rounded() alone
        // would not give.
        const std::size_t bytes = std::max(rounded(size), Cutter::kStep);
        // Either block may lie lower in memory, so the lower address is subtracted from the higher
        // one.
        const auto apart = a < b ? static_cast<std::size_t>(b - a) : static_cast<std::size_t>(a - b);
        EXPECT_GE(apart, bytes);
        std::memset(a, 0xA5, bytes);
        std::memset(b, 0x5A, bytes);
        // The second fill must not have reached the last byte of the first block.
        EXPECT_EQ(a[bytes - 1], 0xA5);
        cutter.give(a, size);
        // Another size takes from its own blocks.
        const std::size_t otherSize = bytes == Cutter::kLargest ? Cutter::kStep : bytes + Cutter::kStep;
        // The other size is one step up, or the smallest step when the block is already the
        // largest. It must not be served from a, which was just given back.
        void* other = cutter.take(otherSize);
        EXPECT_NE(other, a);
        // Taking the first size again returns the block given back last.
        EXPECT_EQ(cutter.take(size), a);
        cutter.give(other, otherSize);
        cutter.give(a, size);
        cutter.give(b, size);
    }
    Cutter cutter;
    EXPECT_EQ(cutter.take(Cutter::kLargest + 1), nullptr) << "larger sizes are the heap's";
}

TEST(SmallBlocks, BlocksAcrossManyChunksNeverOverlapAndComeBackWhole) {
    Cutter cutter;
    constexpr std::size_t kSize = 48;
    // Enough blocks to use up the bytes of three chunks, so cutting has to cross chunk borders.
    const std::size_t many = 3 * Cutter::kChunkBytes / kSize;
    std::vector<std::uint32_t*> blocks;
    for (std::size_t i = 0; i < many; ++i) {
        auto* block = static_cast<std::uint32_t*>(cutter.take(kSize));
        // Every word of the block holds its index. The check waits until all blocks are cut, so a
        // later block that overlapped an earlier one would have overwritten it.
        for (std::size_t w = 0; w < kSize / sizeof(std::uint32_t); ++w) block[w] = static_cast<std::uint32_t>(i);
        blocks.push_back(block);
    }
    for (std::size_t i = 0; i < many; ++i)
        ASSERT_EQ(blocks[i][kSize / sizeof(std::uint32_t) - 1], static_cast<std::uint32_t>(i)) << "block " << i;
    const std::set<std::uint32_t*> given(blocks.begin(), blocks.end());
    EXPECT_EQ(given.size(), many);
    for (std::uint32_t* block : blocks) cutter.give(block, kSize);
    // Blocks taken again must come from those given back, not from newly cut memory.
    for (std::size_t i = 0; i < many; ++i) EXPECT_EQ(given.count(static_cast<std::uint32_t*>(cutter.take(kSize))), 1u);
}

#ifdef ENGINE_ASAN_BUILD
// A block given back is out of bounds until it is taken again, so a stale pointer into it is
// caught.
TEST(SmallBlocks, AGivenBackBlockIsPoisonedUntilTakenAgain) {
    Cutter cutter;
    void* block = cutter.take(40);
    EXPECT_FALSE(__asan_address_is_poisoned(block));
    cutter.give(block, 40);
    EXPECT_TRUE(__asan_address_is_poisoned(block));
    // The byte just past the 40 requested is poisoned too, since the whole rounded block is closed
    // off.
    EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(block) + 40));
    EXPECT_EQ(cutter.take(40), block);
    // Once taken, the block is open up to its rounded size: byte 47 is the last of 48.
    EXPECT_FALSE(__asan_address_is_poisoned(static_cast<char*>(block) + 47));
    cutter.give(block, 40);
}
#endif

} // namespace
