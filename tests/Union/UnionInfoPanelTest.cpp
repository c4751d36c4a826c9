// The union dialog and its information panel: the tab that opens, tabs kept or replaced, the
// rows of a position's rights with their badges and countdowns, the share lock, the nested
// scroll views, the fire effects, and what the dialog leaves behind when it goes.

#include "Core/GameController.h"
#include "Dispatch/NetMessageController.h"
#include "Union/UnionFixture.h"
#include "View/Social/WriteMailDialog.h"
#include "View/Union/ShareUnionDialog.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionInfoPanel.h"
#include "View/Union/UnionInfoRightItem.h"
#include "View/Union/UnionMemberPanel.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/UnionFlagNode.h"
#include "Util/TimeUtil.h"
#include "Util/UnionUtil.h"
#include "common/ReplyFeeder.h"
#include "particles/ParticleSystemQuad.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Opens the information panel with a chosen position and reply, and finds its rows by right
// instead of by place, since the place depends on the position's rights.
class UnionInfoPanelTest : public UnionFixture {
protected:
    // unionMembers go inside the "union" object, `reply` beside it. The parameter hides the
    // fixture's reply() here, so the reply is fed through feedUnionInfo. The result is null when
    // the dialog could not open, and then nothing is fed.
    UnionInfoPanel* openInfo(int position, const std::string& unionMembers = "", const std::string& reply = "") {
        dialog = openUnionDialog();
        UnionInfoPanel* panel = infoPanelOf(dialog);
        if (panel) feedUnionInfo(position, unionMembers, reply);
        return panel;
    }
    // The rights in the order of the rows, which the layout places from the top down.
    static std::vector<int> rightsOf(UnionInfoPanel* panel) {
        std::vector<int> rights;
        for (UnionInfoRightItem* row : panel->getRightRows()) rights.push_back(row->getRight());
        return rights;
    }
    // Null when the position has no such right. Rows are reused by refresh, so a pointer taken
    // earlier may stand for another right afterwards; look it up again.
    static UnionInfoRightItem* rowOf(UnionInfoPanel* panel, int right) {
        for (UnionInfoRightItem* row : panel->getRightRows())
            if (row->getRight() == right) return row;
        return nullptr;
    }
    // Joins visibility and text in one value, so a stale number on a disabled badge reads as
    // "hidden".
    static std::string badge(UnionInfoRightItem* row) {
        return row->getBadge()->isEnabled() ? row->getBadgeLabel()->getStringValue() : "hidden";
    }

    // The dialog opened last, kept for tests that switch its tabs.
    UnionDialog* dialog = nullptr;
};

TEST_F(UnionInfoPanelTest, OpensOnTheInformationTabWhichAsksForTheUnion) {
    UnionDialog* first = openUnionDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getDialogType(), -126);
    EXPECT_FALSE(first->isNeedMask());
    ASSERT_NE(infoPanelOf(first), nullptr);
    EXPECT_EQ(first->getTabGroup()->getSelectedIndex(), 0);
    // Opening asks for the union exactly once and for nothing else.
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.loadUnionInfo"});

    first->switchToPanel(UnionTabMember);
    EXPECT_NE(dynamic_cast<UnionMemberPanel*>(first->getCurrentPanel()), nullptr);
    // The member tab is on screen at this point, so this shows that preparing the dialog resets
    // both the panel and the tab group.
    first->prepareShow();
    EXPECT_NE(infoPanelOf(first), nullptr) << "prepareShow always shows the information tab";
    EXPECT_EQ(first->getTabGroup()->getSelectedIndex(), 0);
}

TEST_F(UnionInfoPanelTest, TheShownTabIsNeitherRecreatedNorReloadedAndAnUnknownIndexKeepsIt) {
    UnionInfoPanel* panel = openInfo(UnionPositionMember);
    ASSERT_NE(panel, nullptr);
    sent->take();
    // 0 is the tab already shown; -1, 4 and 99 belong to no tab. In all four cases the panel must
    // stay the same object.
    for (int index : {0, -1, 4, 99}) {
        SCOPED_TRACE(index);
        dialog->switchToPanel(index);
        EXPECT_EQ(dialog->getCurrentPanel(), panel);
    }
    dialog->onTabSwitch(dialog->getTabGroup(), 0, 0);
    EXPECT_EQ(dialog->getCurrentPanel(), panel);
    EXPECT_TRUE(sent->take().empty()) << "no second loadUnionInfo";
    // The reply is fed once only, so a panel that had been recreated or cleared would have no name
    // here.
    EXPECT_EQ(panel->getUnionInfo().name, "Wolves") << "the panel kept its reply";

    // The last argument is the tab to go to, the one before it the tab left.
    dialog->onTabSwitch(dialog->getTabGroup(), 0, 1);
    auto* members = dynamic_cast<UnionMemberPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(sentOf("Union.loadUnionMemberList").size(), 1u) << "the member tab asked its list once";
    // The switch names tab 0, but the sender is not the dialog's own tab group, so it is ignored.
    dialog->onTabSwitch(nullptr, 1, 0);
    EXPECT_EQ(dialog->getCurrentPanel(), members) << "another sender's switch is not this dialog's";
}

TEST_F(UnionInfoPanelTest, TheReplyDrawsTheUnionAndStoresItsId) {
    // Cleared first, so the 12 found below can only come from the reply.
    data()->getUser()->unionId = 0;
    UnionInfoPanel* panel = openInfo(UnionPositionLeader, R"("announcement":"Hold the river")");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(data()->getUser()->unionId, 12);
    EXPECT_EQ(panel->getNameLabel()->getStringValue(), "[WOL]Wolves");
    EXPECT_EQ(panel->getValueLabel(0)->getStringValue(), "Ann");
    EXPECT_EQ(panel->getValueLabel(1)->getStringValue(), "7/30");
    EXPECT_EQ(panel->getValueLabel(2)->getStringValue(), "12,345");
    EXPECT_EQ(panel->getValueLabel(3)->getStringValue(), "9,876,543");
    EXPECT_TRUE(panel->getFlag()->isVisible());
    EXPECT_EQ(panel->getFlag()->getFlagId(), 501191941);
    EXPECT_EQ(panel->getAnnounceLabel()->getStringValue(), "Hold the river");
    // An announcement is drawn in green, the placeholder for a missing one in grey.
    EXPECT_EQ(panel->getAnnounceLabel()->getColor(), engine::Color3B(54, 255, 0));
    // Changes the stored union and the drawn flag together, without a new reply.
    panel->setFlag(103070905);
    EXPECT_EQ(panel->getUnionInfo().flag, 103070905);
    EXPECT_EQ(panel->getFlag()->getFlagId(), 103070905);

    feedUnionInfo(UnionPositionLeader);
    sent->take();
    // Asks again, so the reply fed next, which has no announcement, finds the panel listening.
    panel->prepareShow();
    feedUnionInfo(UnionPositionLeader);
    EXPECT_EQ(panel->getAnnounceLabel()->getStringValue(), "No announcement");
    EXPECT_EQ(panel->getAnnounceLabel()->getColor(), engine::Color3B(170, 170, 170));
}

TEST_F(UnionInfoPanelTest, RowsFollowThePositionsRights) {
    UnionInfoPanel* panel = openInfo(UnionPositionMember);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(rightsOf(panel), (std::vector<int>{2, 3, 4, 7, 12}));
    EXPECT_FALSE(panel->getAnnounceButton()->isEnabled());
    const float rowHeight = panel->getRightRows().front()->getSize().height;
    // The list is never lower than 300. With rows 50 high, for example, five need 250, so the list
    // is 300 high.
    const float listHeight = std::max(5 * rowHeight, 300.f);
    EXPECT_EQ(panel->getRightsList()->getSize().height, listHeight);
    // The information block stands on top of the list, so its y is the list's height and moves
    // with the number of rows.
    EXPECT_EQ(panel->getInfoBlock()->getPosition(), engine::Point(0, listHeight));
    // Rows hang from the top edge: row i lies at listHeight - (i + 1) * rowHeight. In the 50-high
    // example, row 0 is at 250 and row 4 at 50, and the spare room is at the bottom.
    EXPECT_EQ(panel->getRightRows()[0]->getPosition(), engine::Point(0, listHeight - rowHeight));
    EXPECT_EQ(panel->getRightRows()[4]->getPosition(), engine::Point(0, listHeight - 5 * rowHeight));
    UnionInfoRightItem* firstRow = panel->getRightRows().front();
    EXPECT_EQ(firstRow->getTitleLabel()->getStringValue(), UnionUtil::getUnionRightTitle(2));

    // The same union with another position: the rights depend on the position passed in, not on
    // the union's data.
    panel->refresh(panel->getUnionInfo(), UnionPositionLeader);
    EXPECT_EQ(rightsOf(panel), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}));
    EXPECT_EQ(panel->getRightRows().front(), firstRow) << "rows are reused";
    EXPECT_TRUE(panel->getAnnounceButton()->isEnabled());
    EXPECT_EQ(panel->getRightsList()->getChildrenCount(), 12u);

    // Shrinks from twelve rows to five. The children are counted because rows that were merely
    // hidden would still be in the list.
    panel->refresh(panel->getUnionInfo(), UnionPositionMember);
    EXPECT_EQ(panel->getRightsList()->getChildrenCount(), 5u) << "rows beyond the rights are removed";
    // Position 9 must give an empty list, not a read past the end of the rights table.
    panel->refresh(panel->getUnionInfo(), 9);
    EXPECT_TRUE(panel->getRightRows().empty()) << "a position outside the table holds no right";
}

TEST_F(UnionInfoPanelTest, BadgesNeverShowZeroAndTheHelpBadgeStopsAtTen) {
    // applyCount belongs inside "union", the two relation counts beside it. The relation badge
    // adds them up: 2 + 1 = 3.
    UnionInfoPanel* panel = openInfo(UnionPositionLeader, R"("applyCount":0)",
                                     R"("relationApplyListCount":2,"relationQueueListCount":1)");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(badge(rowOf(panel, 0)), "hidden");
    EXPECT_EQ(badge(rowOf(panel, 5)), "3");
    struct Case {
        int count;
        const char* shown;
    };
    for (const Case& c : {Case{0, "hidden"}, Case{-4, "hidden"}, Case{1, "1"}, Case{10, "10"}, Case{57, "10"}}) {
        SCOPED_TRACE(c.count);
        data()->setHelpQueueCount(c.count);
        // No event is sent for the help count; the row picks it up by itself as time passes, so
        // the test has to step before reading.
        stepFor(0.6);
        EXPECT_EQ(badge(rowOf(panel, 3)), c.shown);
    }
    data()->setApplyMemberCount(4);
    data()->setApplyRelationCount(0);
    // The application badges work the other way round: setting the counts alone is not relied on,
    // and this event makes the rows read them.
    bus()->trigger(UnionNoticeCountChanged);
    EXPECT_EQ(badge(rowOf(panel, 0)), "4");
    EXPECT_EQ(badge(rowOf(panel, 5)), "hidden");
    // Gives the row a negative count directly, past the data manager; the badge must not show
    // "-3".
    rowOf(panel, 0)->prepareShow(0, -3, panel);
    EXPECT_EQ(badge(rowOf(panel, 0)), "hidden");
}

TEST_F(UnionInfoPanelTest, GiftsShowTheirCountAndTheWaitForTheEarliestGift) {
    // The gift time is an absolute time in seconds, so the label shows the difference from now: 90
    // seconds, formatted and put in brackets.
    const int soon = static_cast<int>(now()) + 90;
    UnionInfoPanel* panel = openInfo(UnionPositionMember, "", R"("giftCount":2,"minGiftTime":)" + std::to_string(soon));
    ASSERT_NE(panel, nullptr);
    UnionInfoRightItem* gifts = rowOf(panel, 2);
    EXPECT_EQ(badge(gifts), "2");
    EXPECT_TRUE(gifts->getExtraLabel()->isEnabled());
    EXPECT_EQ(gifts->getExtraLabel()->getStringValue(), "(" + TimeUtil::formatTimeSecondsToHMS(90) + ")");
    EXPECT_EQ(gifts->getExtraLabel()->getColor(), engine::Color3B(255, 0, 0));
    // With no gift and no time, the event must clear the badge and the countdown on the existing
    // row, without a new reply.
    bus()->trigger(UnionInfoLoaded, {0, 0});
    EXPECT_EQ(badge(gifts), "hidden");
    EXPECT_FALSE(gifts->getExtraLabel()->isEnabled());
}

TEST_F(UnionInfoPanelTest, ShareWhileLockedToastsAndOpensTheShareDialogOnceTheLockIsOver) {
    // The lock is also an absolute time, three seconds ahead: long enough for the first press, and
    // over after the four seconds stepped below.
    const int until = static_cast<int>(now()) + 3;
    UnionInfoPanel* panel = openInfo(UnionPositionMember, R"("shareTime":)" + std::to_string(until));
    ASSERT_NE(panel, nullptr);
    UnionInfoRightItem* share = rowOf(panel, 7);
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(share->getExtraLabel()->isEnabled());
    EXPECT_EQ(share->getExtraLabel()->getStringValue().front(), '(');
    share->onButtonClick(share->getButton(), engine::ui::TouchEventType::ENDED);
    // The press is answered by a toast and must not open the share dialog as well.
    EXPECT_EQ(lastToast(), "Sharing is locked");
    EXPECT_EQ(view()->getDialogOf<ShareUnionDialog>(-166), nullptr);

    stepFor(4.0);
    EXPECT_FALSE(share->getExtraLabel()->isEnabled()) << "the countdown ends with the lock";
    // The same row object is pressed again with no new reply, so the lock has to be judged against
    // the clock at each press.
    share->onButtonClick(share->getButton(), engine::ui::TouchEventType::ENDED);
    auto* opened = view()->getDialogOf<ShareUnionDialog>(-166);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getUnionInfo().name, "Wolves") << "a copy of the union";
}

TEST_F(UnionInfoPanelTest, GiftAndShareTimesLongPastCountAsNow) {
    // Subtracting the present time from the lowest 32-bit value overflows an int, and from
    // -447000001 it does so once the clock is past 1700483647. A wrapped result would look like a
    // time far ahead and show a countdown or a lock.
    for (const char* past : {"-2147483648", "-447000001", "0"}) {
        UnionInfoPanel* panel = openInfo(UnionPositionMember, std::string(R"("shareTime":)") + past,
                                         std::string(R"("giftCount":2,"minGiftTime":)") + past);
        ASSERT_NE(panel, nullptr) << past;
        // Lets more than a second pass, so a countdown started by mistake would have ticked and be
        // visible.
        stepFor(1.1);
        UnionInfoRightItem* gifts = rowOf(panel, 2);
        UnionInfoRightItem* share = rowOf(panel, 7);
        ASSERT_NE(gifts, nullptr);
        ASSERT_NE(share, nullptr);
        // The count does not depend on the time: two gifts are still announced, just without a
        // wait.
        EXPECT_EQ(badge(gifts), "2") << past;
        EXPECT_FALSE(gifts->getExtraLabel()->isEnabled()) << past;
        EXPECT_FALSE(share->getExtraLabel()->isEnabled()) << past;
        share->onButtonClick(share->getButton(), engine::ui::TouchEventType::ENDED);
        EXPECT_NE(view()->getDialogOf<ShareUnionDialog>(-166), nullptr) << "no lock: " << past;
        // Clears the share and union dialogs, so the next value starts with a new panel and finds
        // no share dialog from this round.
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(UnionInfoPanelTest, EachRowOpensItsRightsDialog) {
    UnionInfoPanel* panel = openInfo(UnionPositionLeader, R"("leastprestige":300,"leastprestigesetting":1)");
    ASSERT_NE(panel, nullptr);
    struct Case {
        int right;
        int type;
    };
    // onClick takes the right, not the row's place, so 13 opens its dialog although a leader's
    // list has no row for it. Right 7 is covered by the share tests; 6, 10 and 14 follow below.
    for (const Case& c : {Case{0, -130}, Case{1, -131}, Case{2, -225}, Case{3, -220}, Case{4, -222}, Case{5, -172},
                          Case{8, -136}, Case{9, -166}, Case{11, -146}, Case{12, -169}, Case{13, -165}}) {
        SCOPED_TRACE(c.right);
        // Cleared before each click, so the top dialog can only be the one this right opened.
        view()->removeAllDialogs();
        panel->onClick(c.right);
        EXPECT_EQ(topDialogType(), c.type);
    }
    view()->removeAllDialogs();
    panel->onClick(6);
    auto* mail = view()->getDialogOf<WriteMailDialog>(-44);
    ASSERT_NE(mail, nullptr);
    // The mail dialog is not special to the union, so its type alone would not show that it was
    // opened for union mail.
    EXPECT_TRUE(mail->isUnionMail());
    view()->removeAllDialogs();
    panel->onClick(10);
    EXPECT_EQ(topDialogType(), -168);
    view()->removeAllDialogs();
    panel->onClick(14);
    EXPECT_EQ(view()->getDialogCount(), 0) << "rights without a dialog open nothing";
}

TEST_F(UnionInfoPanelTest, TheAnnouncementScrollsAloneAndTheFireBurns) {
    UnionInfoPanel* panel = openInfo(UnionPositionLeader, R"("announcement":"A")");
    ASSERT_NE(panel, nullptr);
    engine::ui::ScrollView* inner = panel->getAnnounceScroll();
    using engine::ui::TouchEventType;
    // While a finger is on the announcement, the outer view must not take touches, or both would
    // scroll at once.
    for (auto event : {TouchEventType::BEGAN, TouchEventType::MOVED}) {
        panel->onButtonClick(inner, event);
        EXPECT_FALSE(panel->getOuterScroll()->isTouchEnabled());
    }
    // A touch can end by being cancelled instead of lifted. Both ends must switch the outer view
    // on again, or the panel could no longer be scrolled.
    panel->onButtonClick(inner, TouchEventType::CANCELED);
    EXPECT_TRUE(panel->getOuterScroll()->isTouchEnabled());
    panel->onButtonClick(inner, TouchEventType::BEGAN);
    panel->onButtonClick(inner, TouchEventType::ENDED);
    EXPECT_TRUE(panel->getOuterScroll()->isTouchEnabled());

    const engine::Size view = inner->getSize();
    // The container never gets smaller than the view, which keeps a one-line text in place.
    EXPECT_EQ(inner->getInnerContainerSize(), view) << "a short announcement fills the view";
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "line\n";
    // A changed copy is passed to refresh, so the long text is laid out without another reply.
    MemLoadUnionInfo info = panel->getUnionInfo();
    info.announcement = longText;
    panel->refresh(info, UnionPositionLeader);
    EXPECT_GT(inner->getInnerContainerSize().height, view.height);
    EXPECT_EQ(inner->getInnerContainerSize().width, view.width);
    // The label fills the container and is centred in it, so half the container's height keeps the
    // first line at the top edge.
    EXPECT_EQ(panel->getAnnounceLabel()->getTextAreaSize(), inner->getInnerContainerSize());
    EXPECT_EQ(panel->getAnnounceLabel()->getPositionY(), inner->getInnerContainerSize().height / 2);

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        std::vector<engine::ParticleSystemQuad*> fires;
        // The fire panel may hold other nodes as well, so the particle systems are picked out by
        // type. Their order is the order they were added, which the indices below depend on.
        for (engine::Node* node : panel->getFirePanel(i)->getNodes())
            if (auto* p = dynamic_cast<engine::ParticleSystemQuad*>(node)) fires.push_back(p);
        ASSERT_EQ(fires.size(), 2u);
        // Searched for as a part of the path, since the file may be reported with its folder.
        EXPECT_EQ(fires[0]->getFile().find("huopeng1.plist") != std::string::npos, true);
        EXPECT_EQ(fires[0]->getEmissionRate(), 2.f);
        EXPECT_EQ(fires[0]->getPosition(), engine::Point(0, 32));
        EXPECT_EQ(fires[1]->getEmissionRate(), 12.f);
        EXPECT_EQ(fires[1]->getPosition(), engine::Point(0, 11));
        EXPECT_EQ(fires[1]->getPositionType(), engine::ParticleSystemQuad::PositionType::GROUPED);
        EXPECT_EQ(fires[1]->getScale(), 2.f);
    }
}

TEST_F(UnionInfoPanelTest, AnErrorReplyChangesNothingAndLeavingLeavesNoListener) {
    // Counted before the dialog exists, so the last line can require exactly this number again.
    const std::size_t subscriptions = bus()->getDelegateCount();
    dialog = openUnionDialog();
    UnionInfoPanel* panel = infoPanelOf(dialog);
    ASSERT_NE(panel, nullptr);
    // A "ret" other than 0 with no union in it: the rows and the flag must stay as they were
    // before any reply.
    feedReply(parseJson(R"({"type":"Union","action":"loadUnionInfo","ret":7,"msg":"no"})"));
    EXPECT_TRUE(panel->getRightRows().empty());
    EXPECT_FALSE(panel->getFlag()->isVisible());

    // Asks again after the error, which shows that the failed reply does not block the next one.
    panel->prepareShow();
    EXPECT_GT(controller()->getNetMessageController()->getListenerCount(), 0u);
    feedUnionInfo(UnionPositionLeader);
    EXPECT_GT(bus()->getDelegateCount(), subscriptions) << "the rows follow the union counters";
    // Leaves a request unanswered on purpose, so that the dialog goes away while its listener is
    // still waiting.
    panel->prepareShow();
    view()->removeAllDialogs();
    step();
    // A listener or subscription left behind would be called with a panel that no longer exists.
    EXPECT_EQ(controller()->getNetMessageController()->getListenerCount(), 0u);
    EXPECT_EQ(bus()->getDelegateCount(), subscriptions);
}

} // namespace
} // namespace varnhelm::test
