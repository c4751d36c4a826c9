// The page cursor of the union lists: whether a page follows, whatever page count the server
// sent, and the restart of a searched list.

#include <gtest/gtest.h>

#include <climits>

#include "View/Union/UnionPageCursor.h"

namespace varnhelm::test {
namespace {

TEST(UnionPageCursor, APageFollowsOnlyBelowTheLastPageWhateverTheCount) {
    struct Row {
        int page, pageCount;
        bool more;
        int next;
    };
    // Page 0 of 2 has page 1 after it, page 1 of 2 has nothing. The INT_MAX and INT_MIN rows sit
    // where page + 1 or pageCount - 1 leaves the range of int, which is undefined behaviour, so
    // the comparison has to be written without either overflowing.
    const Row kRows[] = {
        {0, 0, false, 0},
        {0, 1, false, 0},
        {0, 2, true, 1},
        {1, 2, false, 1},
        {0, -3, false, 0},
        {0, INT_MIN, false, 0},
        {INT_MAX - 2, INT_MAX, true, INT_MAX - 1},
        {INT_MAX - 1, INT_MAX, false, INT_MAX - 1},
        {INT_MAX, INT_MAX, false, INT_MAX},
        {INT_MAX, INT_MIN, false, INT_MAX},
    };
    for (const Row& r : kRows) {
        UnionPageCursor cursor;
        cursor.place(r.page, r.pageCount);
        EXPECT_EQ(cursor.hasMoreAfter(), r.more) << "page " << r.page << " of " << r.pageCount;
        // Where no page follows, next() stays on the current page: 1 of 2 gives 1, not 2.
        EXPECT_EQ(cursor.next(), r.next) << "page " << r.page << " of " << r.pageCount;
    }
}

TEST(UnionPageCursor, AFreshBeginningForgetsTheLastSearchAtOnceAndAPlainOneDoesNot) {
    UnionPageCursor search;
    ASSERT_TRUE(search.beginAfresh(0));
    ASSERT_TRUE(search.accept(0, 3));
    // Page 1 is now awaited, but page() stays 0 because the position moves on acceptance, not on
    // asking.
    EXPECT_TRUE(search.beginAfresh(1));
    EXPECT_FALSE(search.beginAfresh(2)) << "one further page at a time";
    EXPECT_EQ(search.page(), 0);
    EXPECT_TRUE(search.beginAfresh(0)) << "a new search always goes";
    EXPECT_EQ(search.pageCount(), 0);
    EXPECT_FALSE(search.hasMoreAfter()) << "the last search's pages are gone before the reply";
    // Refusing page 1 must leave page 0 awaited, or the right reply after it would be refused too.
    EXPECT_FALSE(search.accept(1, 3)) << "the last search's page comes too late";
    EXPECT_TRUE(search.accept(0, 2));
    EXPECT_TRUE(search.hasMoreAfter());

    UnionPageCursor list;
    list.place(0, 3);
    // begin(0) keeps the count of 3 where beginAfresh(0) drops it to 0.
    EXPECT_TRUE(list.begin(0));
    EXPECT_EQ(list.pageCount(), 3);
    EXPECT_TRUE(list.hasMoreAfter()) << "a list asked again keeps its pages until the reply";
}

} // namespace
} // namespace varnhelm::test
