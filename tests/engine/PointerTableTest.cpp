#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

#include "base/PointerTable.h"

using engine::PointerMap;
using engine::PointerSet;

namespace {

// Random additions, replacements and removals over a few hundred keys, checked against a
// standard map after every one: removal shifts the keys behind it back, across the wrap of the
// array too, and growth moves them all, so each must still be found exactly where it was left.
TEST(PointerTable, AgreesWithAStandardMapThroughEveryChange) {
    static int pool[300];
    std::unordered_map<const int*, int> expected;
    PointerMap<const int*, int> table;
    std::mt19937 random(7);
    for (int op = 0; op < 20000; ++op) {
        const int* key = &pool[random() % 300];
        if (random() % 2 == 0) {
            EXPECT_EQ(table.set(key, op), expected.count(key) == 0);
            expected[key] = op;
        } else {
            EXPECT_EQ(table.erase(key), expected.erase(key) == 1);
        }
        if (op % 5000 == 4999) {
            table.clear();
            expected.clear();
        }
        ASSERT_EQ(table.size(), expected.size()) << "after op " << op;
        if (op % 97 == 0) {
            for (const int& slot : pool) {
                const int* found = table.find(&slot);
                const auto want = expected.find(&slot);
                ASSERT_EQ(found != nullptr, want != expected.end()) << "op " << op;
                if (found) {
                    EXPECT_EQ(*found, want->second);
                }
            }
        }
    }
}

TEST(PointerTable, NullIsNeverAKey) {
    PointerSet<const int*> set;
    EXPECT_FALSE(set.insert(nullptr));
    EXPECT_EQ(set.count(nullptr), 0u);
    EXPECT_FALSE(set.erase(nullptr));
    EXPECT_TRUE(set.empty());
}

} // namespace
