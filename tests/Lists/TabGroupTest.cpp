/*
 * Tests tab groups at two levels: a plain group filled by hand with three buttons, and the
 * ready-made groups that read their bar from a layout. In both, a recorder attached to the group
 * writes down the events as strings, so a test compares the whole history in order. A tap on
 * another tab reports a switch, or a lock event when that tab is locked, while selecting by index
 * changes the selection silently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lists/ListsFixture.h"
#include "View/Widget/GeneralTabGroups.h"
#include "Core/Layout/UISoundButton.h"
#include "label/Label.h"
#include "ui/Button.h"

namespace varnhelm::test {
namespace {

// Records what a tab group tells its owner, as "switch old new" and "lock index".
class TabEvents {
public:
    // The listeners hold a pointer to this recorder, so it has to outlive the group's last event;
    // the fixtures keep it as a member for that reason.
    void attach(TabGroup* group) {
        group->addSwitchTabEventLisntener([this](TabGroup*, int oldIndex, int newIndex) {
            events.push_back("switch " + std::to_string(oldIndex) + " " + std::to_string(newIndex));
        });
        group->addSwitchLockTabEventLisntener(
            [this](TabGroup*, int index) { events.push_back("lock " + std::to_string(index)); });
    }
    std::vector<std::string> events;
};

class Tabs : public ListsFixture {
protected:
    // A plain group of three buttons side by side on a bar.
    TabGroup* makePlainGroup() {
        TabGroup* group = TabGroup::create();
        engine::ui::Layout* bar = makeRow(720, 100);
        bar->setPosition(engine::Point(0, 400));
        // The centres fall at 120, 340 and 560. With buttons 200 wide that gives 20 to 220, 240 to
        // 440 and 460 to 660, so no tap can land on two of them.
        for (int i = 0; i < 3; ++i) {
            UISoundButton* button = UISoundButton::create();
            button->ignoreContentAdaptWithSize(false);
            button->setSize(engine::Size(200, 80));
            button->setPosition(engine::Point(120 + 220 * i, 50));
            button->setTouchEnabled(true);
            bar->addChild(button);
            group->addButton(button);
        }
        bar->addChild(group);
        addWidget(bar);
        recorder.attach(group);
        return group;
    }
    TabEvents recorder;
};

TEST_F(Tabs, PressingTheSelectedTabFiresNothingAndAnotherReportsOldAndNew) {
    TabGroup* group = makePlainGroup();
    // -1 stands for no selection. The call below sets 0 without an event, and the old index in the
    // later "switch 0 2" proves that it took effect.
    EXPECT_EQ(group->getSelectedIndex(), -1);
    group->selectButton(0);
    EXPECT_TRUE(recorder.events.empty());

    tapWidget(group->getButtonAt(0));
    EXPECT_TRUE(recorder.events.empty());
    tapWidget(group->getButtonAt(2));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"switch 0 2"}));
    EXPECT_EQ(group->getSelectedIndex(), 2);
}

TEST_F(Tabs, SelectingByIndexIgnoresTheCurrentAndOutOfRangeIndexes) {
    TabGroup* group = makePlainGroup();
    group->selectButton(1);
    // 1 is already selected, -1 lies below the range and 3 is one past the last button.
    for (int index : {1, -1, 3}) {
        group->selectButton(index);
        EXPECT_EQ(group->getSelectedIndex(), 1) << "index " << index;
    }
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(group->getButtonAt(3), nullptr);
}

TEST_F(Tabs, AddingAButtonTwiceKeepsOneEntryWithTheTabClick) {
    TabGroup* group = makePlainGroup();
    // Adding button 1 again must not make a fourth entry, which would give one button two indexes.
    group->addButton(group->getButtonAt(1));
    EXPECT_EQ(group->getButtonsCount(), 3);
    auto* button = dynamic_cast<UISoundButton*>(group->getButtonAt(0));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isClickSoundEnabled());
    EXPECT_EQ(button->getClickSound(), "music/click_tab_first.ogg");
}

TEST_F(Tabs, FontsAndTexturesGoToTheButtonsOfTheirLook) {
    TabGroup* group = makePlainGroup();
    group->selectButton(1);
    engine::FontDefinition normal;
    normal.fontSize = 31;
    normal.fontFillColor = engine::Color3B(1, 2, 3);
    normal.shadow.shadowEnabled = true;
    group->setNormalFont(normal);
    // With tab 1 selected, the normal font goes to 0 and 2 only; the selected button keeps the
    // size of 20 it had before.
    EXPECT_FLOAT_EQ(group->getButtonAt(0)->getTitleFontSize(), 31);
    EXPECT_FLOAT_EQ(group->getButtonAt(2)->getTitleFontSize(), 31);
    // A font with a shadow ends up as style 3, and the one with a stroke further down as style 2.
    EXPECT_EQ(group->getButtonAt(0)->getTitleRenderer()->getFontStyle(), 3);
    EXPECT_FLOAT_EQ(group->getButtonAt(1)->getTitleFontSize(), 20);

    engine::FontDefinition selected;
    selected.fontSize = 26;
    selected.fontFillColor = engine::Color3B(9, 9, 9);
    selected.stroke.strokeEnabled = true;
    selected.stroke.strokeColor = engine::Color3B(200, 0, 0);
    group->setSelectFont(selected);
    EXPECT_FLOAT_EQ(group->getButtonAt(1)->getTitleFontSize(), 26);
    EXPECT_EQ(group->getButtonAt(1)->getTitleRenderer()->getFontStyle(), 2);

    const char* image = "TarnholtUI/common_ui/common_dialog_tab2_btn_select.png";
    group->setSelectTexture(image, engine::ui::TextureResType::LOCAL);
    EXPECT_EQ(group->getButtonAt(1)->getNormalFile(), image);
    EXPECT_NE(group->getButtonAt(0)->getNormalFile(), image);
}

class GeneralTabs : public ListsFixture {
protected:
    // One helper serves the groups of two, three and four tabs. It selects the first tab after
    // attaching the recorder, and that still leaves the history empty, since selecting by index is
    // silent.
    template <class Group>
    Group* makeGroup() {
        Group* group = Group::create();
        EXPECT_NE(group, nullptr);
        if (!group) return nullptr;
        addWidget(group);
        recorder.attach(group);
        group->selectButton(0);
        return group;
    }
    TabEvents recorder;
};

TEST_F(GeneralTabs, ReadTheirBarWithTheDialogLook) {
    General3TabGroup* group = makeGroup<General3TabGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getButtonsCount(), 3);
    EXPECT_FLOAT_EQ(group->getPositionY(), 864);
    EXPECT_EQ(group->getButtonAt(0)->getNormalFile(), "TarnholtUI/common_ui/common_dialog_tab3_btn_select.png");
    EXPECT_EQ(group->getButtonAt(1)->getNormalFile(), "TarnholtUI/common_ui/common_dialog_tab3_btn_normal.png");
    EXPECT_EQ(group->getButtonAt(1)->getTitleColor(), engine::Color3B(199, 98, 9));
    EXPECT_EQ(group->getButtonAt(0)->getTitleColor(), engine::Color3B(247, 243, 239));
    EXPECT_FLOAT_EQ(group->getButtonAt(0)->getTitleFontSize(), 28);
    group->setText("Info", "Draft", "Queue");
    EXPECT_EQ(group->getButtonAt(2)->getTitleText(), "Queue");
}

TEST_F(GeneralTabs, ALockedTabFiresItsLockEventAndKeepsTheSelection) {
    General3TabGroup* group = makeGroup<General3TabGroup>();
    ASSERT_NE(group, nullptr);
    group->lockTab();
    // Lock icons are numbered from 1 and buttons from 0, so icon 2 belongs to button 1 and icon 3
    // to button 2.
    EXPECT_TRUE(group->getLockIcon(2)->isVisible());
    EXPECT_TRUE(group->getLockIcon(3)->isVisible());

    tapWidget(group->getButtonAt(1));
    // The lock event takes the place of the switch. The selection stays at 0, which is why the
    // switch after unlocking still reports 0 as the old index.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"lock 1"}));
    EXPECT_EQ(group->getSelectedIndex(), 0);

    group->unlockTab();
    EXPECT_FALSE(group->getLockIcon(2)->isVisible());
    tapWidget(group->getButtonAt(2));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"lock 1", "switch 0 2"}));
}

TEST_F(GeneralTabs, FourTabBarLocksOnlyTheLastTwoWithLockTab5) {
    General4TabGroup* group = makeGroup<General4TabGroup>();
    ASSERT_NE(group, nullptr);
    group->lockTab5();
    // The first tab has no lock icon at all, so asking for it gives null rather than a hidden
    // image.
    EXPECT_EQ(group->getLockIcon(1), nullptr);
    EXPECT_FALSE(group->getLockIcon(2)->isVisible());
    EXPECT_TRUE(group->getLockIcon(3)->isVisible());
    EXPECT_TRUE(group->getLockIcon(4)->isVisible());
    tapWidget(group->getButtonAt(1));
    tapWidget(group->getButtonAt(3));
    // Button 1 is still free and switches; button 3, under icon 4, only reports its lock.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"switch 0 1", "lock 3"}));
}

TEST_F(GeneralTabs, TwoTabBarLocksItsSecondTab) {
    General2TabGroup* group = makeGroup<General2TabGroup>();
    ASSERT_NE(group, nullptr);
    group->lockTab();
    tapWidget(group->getButtonAt(1));
    // Tab 0 was never left, so this tap is on the selected tab and adds nothing to the history.
    tapWidget(group->getButtonAt(0));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"lock 1"}));
}

} // namespace
} // namespace varnhelm::test
