#include <gtest/gtest.h>

#include <climits>

#include "Util/SoldierKind.h"

namespace {

TEST(SoldierKind, TypesWrapEveryTwelveKeepingTheSignOfTheRemainder) {
    const int kRows[][2] = {{1, 1},   {12, 12},  {13, 1},     {24, 12},      {25, 1},
                            {99, 3},  {0, 0},    {-1, -1},    {-5, -5},      {-11, 1},
                            {-12, 0}, {-23, 1},  {INT_MAX, 7}, {INT_MIN, -8}, {INT_MIN + 1, -7}};
    for (const auto& row : kRows) EXPECT_EQ(SoldierKind::wrap(row[0]), row[1]) << "type " << row[0];
}

} // namespace
