#include "Handler/MailHandler.h"

#include <gtest/gtest.h>

#include "Handler/ReplyTable.h"

namespace varnhelm::test {
namespace {

// The actions the social suite leaves out: attachments, the read marks, sending, the outbox,
// the favourites and complaints.
class MailHandlerTest : public ReplyTableTest {
protected:
    void SetUp() override {
        ReplyTableTest::SetUp();
        // The goods toast joins the gains in one line; here it is recorded as "goods:name xcount,...".
        HandlerHooks::goodsToasted.install([this](const std::list<MemGood>& goods) {
            std::string line = "goods:";
            for (const MemGood& item : goods)
                line += (line.size() > 6 ? "," : "") + item.name + " x" + std::to_string(item.count);
            toasts.push_back(line);
        });
    }
    const char* file() const override { return "mail_replies.json"; }
    void prepare() override {
        store()->setUnReadMailCount(3);
        store()->setUnReadReportCount(1);
    }
    std::string probe() override {
        return "mail " + std::to_string(store()->getUnReadMailCount()) + " reports " +
               std::to_string(store()->getUnReadReportCount());
    }
};

TEST_P(MailHandlerTest, ReplyLeavesItsEffects) {
    runCase();
}

// The counts move only with the count reply the read and delete replies ask for.
const std::string kCounts = "mail 3 reports 1";

INSTANTIATE_TEST_SUITE_P(
    Table, MailHandlerTest,
    ::testing::Values(ReplyCase{"getMailAttach", kCounts, {}, {}, {"goods:Parchment x2,Spins x500"}},
                      ReplyCase{"shareSth2PersonMail", kCounts, {}, {}, {}},
                      ReplyCase{"readInboxMail", kCounts, {}, {kUnreadCount}, {}},
                      ReplyCase{"readInboxMailInBatch", kCounts, {}, {kUnreadCount}, {"1:mail read"}},
                      ReplyCase{"sendPersonMail", kCounts, {}, {}, {"1:mail sent"}},
                      // A refused mail is not reported as sent.
                      ReplyCase{"sendRefused", kCounts, {}, {}, {"2:no such player"}},
                      ReplyCase{"sendUnionMail", kCounts, {}, {}, {"1:union mail sent"}},
                      ReplyCase{"deleteOutboxMail", kCounts, {}, {}, {"1:mail deleted"}},
                      ReplyCase{"delFavouriteMailInBatch", kCounts, {}, {}, {"1:unfavoured"}},
                      ReplyCase{"delFavouriteMail", kCounts, {}, {}, {"1:unfavoured"}},
                      ReplyCase{"addFavouriteMail", kCounts, {}, {}, {"1:favoured"}},
                      ReplyCase{"complainSomeOne", kCounts, {}, {}, {"1:complaint sent"}},
                      ReplyCase{"getInboxMail", kCounts, {}, {}, {}},
                      ReplyCase{"getOutboxMail", kCounts, {}, {}, {}},
                      ReplyCase{"getFavouriteList", kCounts, {}, {}, {}}),
    replyCaseName);

} // namespace
} // namespace varnhelm::test
