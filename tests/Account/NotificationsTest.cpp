// The notification page: six three-way switches read from the server and written back.
#include <gtest/gtest.h>

#include "Account/AccountFixture.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "View/Login/PersonalizeDialog.h"
#include "View/Login/PersonalizeListItem.h"
#include "base/Clock.h"

namespace varnhelm::test {
namespace {

// Checks how the page's six switches travel: a getGcmRegSetting reply fed in by settingReply sets
// the rows, and leaving through close() sends them out again. Whether anything is written depends
// on a good read having come first, so the tests drain the sent record before closing and look
// only at what leaving adds.
class Notifications : public AccountFixture {
protected:
    PersonalizeDialog* open() {
        auto* page = PersonalizeDialog::create();
        if (!page) return nullptr;
        page->prepareShow();
        view()->showDialog(page);
        stepFor(0.6);
        return page;
    }
    std::vector<int> states(PersonalizeDialog* page) {
        std::vector<int> values;
        for (PersonalizeListItem* row : page->getRows()) values.push_back(row->getSettingState());
        return values;
    }
    void settingReply(const std::string& setting) {
        reply("Event", "getGcmRegSetting", R"({"setting":")" + setting + R"("})");
    }
    void close() {
        view()->removeAllDialogs();
        step();
    }
};

TEST_F(Notifications, OpeningAsksForTheStoredSwitches) {
    PersonalizeDialog* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getRows().size(), 6u);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Event.getGcmRegSetting"});
}

TEST_F(Notifications, ReplySetsTheRowsFromItsFirstSixValues) {
    struct Case {
        const char* setting;
        std::vector<int> rows;
    };
    // Position matters. In "1,7,-1,2,x,1" the 7, the -1 and the x are unusable, so rows 1, 2 and 4
    // keep the 0 of a new page while the 2 still lands in row 3. A seventh value is ignored, and
    // fewer than six change nothing.
    const Case cases[] = {
        {"2,2,2,2,2,2,1", {2, 2, 2, 2, 2, 2}},
        {"0,2,1,0,0,1", {0, 2, 1, 0, 0, 1}},
        {"1,7,-1,2,x,1", {1, 0, 0, 2, 0, 1}},
        {"2,2", {0, 0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        PersonalizeDialog* page = open();
        ASSERT_NE(page, nullptr);
        settingReply(c.setting);
        EXPECT_EQ(states(page), c.rows) << c.setting;
        close();
    }
}

TEST_F(Notifications, UnpackKeepsOnlyValuesZeroToTwo) {
    // Starting from 1 tells a skipped value from a parsed 0: 5 and -3 leave their 1 standing,
    // while the 0 overwrites its own.
    std::vector<int> values = {1, 1, 1, 1, 1, 1};
    EXPECT_TRUE(PersonalizeDialog::unpackStringToSetting("2,5,0,-3,2,2,9", values));
    EXPECT_EQ(values, (std::vector<int>{2, 1, 0, 1, 2, 2}));
    // Five values are one too few, so the call fails and the vector keeps its contents, although
    // each value is in range.
    EXPECT_FALSE(PersonalizeDialog::unpackStringToSetting("2,2,2,2,2", values));
    EXPECT_EQ(values, (std::vector<int>{2, 1, 0, 1, 2, 2}));
}

TEST_F(Notifications, LeavingAfterAGoodReadWritesTheSwitchesEvenUntouched) {
    std::vector<int> saved;
    JavaCallHelper::registerInstance(java::kGcmManagerClass, "saveGcmSetting", "(IIIIII)V",
                                     [&saved](const JavaCall& call) {
                                         for (size_t i = 0; i < call.args.size(); ++i)
                                             saved.push_back(call.args.at(i).asInt());
                                         return JavaValue();
                                     });
    PersonalizeDialog* page = open();
    ASSERT_NE(page, nullptr);
    settingReply("0,2,1,0,0,1");
    EXPECT_EQ(page->packSettingToString(), "0,2,1,0,0,1");
    // Drops the read request, so the next take() holds only what leaving sends.
    sent->take();
    close();
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Event.settingGcmReg {"gcmValue":"0,2,1,0,0,1"})"});
    EXPECT_EQ(saved, (std::vector<int>{0, 2, 1, 0, 0, 1}));
}

TEST_F(Notifications, LeavingWithoutAGoodReadWritesNothing) {
    enum class Read { Refused, TimedOut, TooShort, Missing };
    for (Read read : {Read::Refused, Read::TimedOut, Read::TooShort, Read::Missing}) {
        PersonalizeDialog* page = open();
        ASSERT_NE(page, nullptr);
        switch (read) {
        case Read::Refused: refuse("Event", "getGcmRegSetting"); break;
        case Read::TimedOut:
            // The clock jumps first and frames run afterwards, so the request has expired before
            // the late reply comes. That reply is well formed, so only its lateness can keep it
            // from counting.
            engine::ManualClock::advance(20001);
            stepFor(1.1);
            settingReply("2,2,2,2,2,2"); // too late: nobody listens any more
            break;
        case Read::TooShort: settingReply("2,2"); break;
        case Read::Missing: break;
        }
        EXPECT_FALSE(page->isSettingRead()) << static_cast<int>(read);
        sent->take();
        // Cleared on each round so the zero below counts only calls made by leaving.
        JavaCallHelper::clearCallLog();
        close();
        EXPECT_TRUE(sent->take().empty()) << static_cast<int>(read);
        EXPECT_EQ(javaCalls("saveGcmSetting"), 0u) << static_cast<int>(read);
    }
}

} // namespace
} // namespace varnhelm::test
