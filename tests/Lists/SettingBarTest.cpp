/*
 * Drives the three-way setting bar both ways its state can change: by the owner's call and by a
 * touch on a box. After either, the state and the three boxes must agree, which one shared helper
 * checks.
 */
#include <gtest/gtest.h>

#include "Lists/ListsFixture.h"
#include "View/Widget/SettingBar.h"
#include "ui/CheckBox.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class SettingRow : public ListsFixture {
protected:
    SettingBar* makeBar() {
        SettingBar* bar = SettingBar::create();
        // An ASSERT needs a function returning void, so the helper only records the failure and
        // each test stops itself on null.
        EXPECT_NE(bar, nullptr);
        if (bar) {
            bar->setPosition(engine::Point(0, 500));
            addWidget(bar);
        }
        return bar;
    }
    // Exactly the box of the state is chosen and locked against touches.
    static void expectShows(SettingBar* bar, int state) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(bar->getCheckBox(i)->getSelectedState(), i == state) << "box " << i;
            EXPECT_EQ(bar->getCheckBox(i)->isTouchEnabled(), i != state) << "box " << i;
        }
    }
};

TEST_F(SettingRow, StartsOnTheLeftAndShowsAStateSetByTheOwner) {
    SettingBar* bar = makeBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getSettingBarState(), SettingBarStateLeft);
    expectShows(bar, 0);

    bar->setSettingBarState(SettingBarStateCenter);
    EXPECT_EQ(bar->getSettingBarState(), SettingBarStateCenter);
    expectShows(bar, 1);

    // Boxes run from 0 to 2, so 3 is the first value past the end; it is ignored and the centre
    // stays chosen.
    bar->setSettingBarState(static_cast<SettingBarState>(3));
    EXPECT_EQ(bar->getSettingBarState(), SettingBarStateCenter);
    expectShows(bar, 1);
}

TEST_F(SettingRow, TouchingAnotherBoxMovesTheChoiceAndClicks) {
    SettingBar* bar = makeBar();
    ASSERT_NE(bar, nullptr);
    tapWidget(bar->getCheckBox(2));
    EXPECT_EQ(bar->getSettingBarState(), SettingBarStateRight);
    expectShows(bar, 2);
    EXPECT_EQ(playedCount("music/click_button.ogg"), 1);

    // The chosen box takes no touch.
    tapWidget(bar->getCheckBox(2));
    EXPECT_EQ(playedCount("music/click_button.ogg"), 1);
    expectShows(bar, 2);
}

TEST_F(SettingRow, ContentNamesTheSetting) {
    SettingBar* bar = makeBar();
    ASSERT_NE(bar, nullptr);
    bar->setContent("Music");
    EXPECT_EQ(bar->getContentLabel()->getStringValue(), "Music");
}

} // namespace
} // namespace varnhelm::test
