/*
 * Runs the buffer, friend and rank replies through the shared reply table and expects no trace of
 * them. prepare() takes a snapshot of the store just before the reply, and probe() reduces the
 * comparison with it to one word, so all rows can expect the same text.
 */
#include "Handler/BufferHandler.h"
#include "Handler/FriendHandler.h"
#include "Handler/RankHandler.h"

#include <gtest/gtest.h>

#include "Handler/ReplyTable.h"

namespace varnhelm::test {
namespace {

// Buffer lists, friends and the leaderboard are read by the dialog that asked; their handlers
// change nothing, ask nothing and show nothing.
class ScreenReplyHandlerTest : public ReplyTableTest {
protected:
    const char* file() const override { return "social_replies.json"; }
    void prepare() override { m_before = storeSnapshot(); }
    std::string probe() override {
        const std::string now = storeSnapshot();
        // On a difference the whole snapshot is returned, so the failed comparison prints the
        // values that moved.
        return now == m_before ? "unchanged" : now;
    }

private:
    // Empty until prepare() has run; a probe taken earlier would return the full snapshot instead
    // of the word the rows expect.
    std::string m_before;
};

TEST_P(ScreenReplyHandlerTest, ReplyChangesNothing) {
    runCase();
}

// The empty lists are events, requests and toasts. Signals, sounds and analytics keep their empty
// defaults and are checked as well.
INSTANTIATE_TEST_SUITE_P(Table, ScreenReplyHandlerTest,
                         ::testing::Values(ReplyCase{"getUserBuffer", "unchanged", {}, {}, {}},
                                           ReplyCase{"getCityBuffer", "unchanged", {}, {}, {}},
                                           ReplyCase{"getHeroBuffer", "unchanged", {}, {}, {}},
                                           ReplyCase{"getUserBufferByType", "unchanged", {}, {}, {}},
                                           ReplyCase{"getCityBufferByType", "unchanged", {}, {}, {}},
                                           ReplyCase{"getMianzhanpaiBuffer", "unchanged", {}, {}, {}},
                                           ReplyCase{"getUserRelation", "unchanged", {}, {}, {}},
                                           ReplyCase{"addUserRelation", "unchanged", {}, {}, {}},
                                           ReplyCase{"removeRelation", "unchanged", {}, {}, {}},
                                           ReplyCase{"searchUser", "unchanged", {}, {}, {}},
                                           ReplyCase{"getPageRank", "unchanged", {}, {}, {}},
                                           ReplyCase{"searchRank", "unchanged", {}, {}, {}},
                                           ReplyCase{"getMyRank", "unchanged", {}, {}, {}}),
                         replyCaseName);

// The table alone could not notice a missing handler, because a reply that nobody handles leaves
// the store unchanged too.
TEST_F(ScreenReplyHandlerTest, EachTypeHasItsHandler) {
    for (const char* type : {"Buffer", "Friend", "Rank"})
        EXPECT_NE(controller()->getNetMessageController()->getNetHandler(type), nullptr) << type;
}

} // namespace
} // namespace varnhelm::test
