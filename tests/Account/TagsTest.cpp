// The tag page: five stored display switches announced as game event 145.
#include <gtest/gtest.h>

#include "Account/AccountFixture.h"
#include "Base/LocalStoreManager.h"
#include "Model/TaskRecords.h"
#include "View/City/Bar/CityTopBar.h"
#include "View/Login/SetTagDialog.h"
#include "View/Login/SetTagListItem.h"
#include "base/Director.h"
#include "ui/CheckBox.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Indexed by a row's kind, so the order must match the rows of the page: entry 4, for example,
// belongs to the "Low frame rate" row.
const char* const kStoreKeys[] = {"is_show_buildingname", "is_show_tasktag", "is_show_buildingstate",
                                  "is_show_flag", "is_low_frame_rate"};

// Taps the page's check boxes and follows each switch to the local store, the announced event and,
// for two of them, the effect on the frame interval or the task strip. Stored values that a test
// wants to see in the rows must be set before open().
class Tags : public AccountFixture {
protected:
    SetTagDialog* open() {
        auto* page = show<SetTagDialog>();
        if (page) page->prepareShow();
        return page;
    }
    // Looked up afresh on each call, since a pointer kept across destroyInstance() would dangle.
    LocalStoreManager* store() { return LocalStoreManager::getInstance(); }
};

TEST_F(Tags, RowsShowTheStoredSwitchesInKindOrder) {
    store()->setBoolean("is_show_tasktag", true);
    store()->setBoolean("is_low_frame_rate", true);
    SetTagDialog* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getRows().size(), 5u);
    // Kinds 1 and 4 were stored above; the other three have no value and must show as off.
    const bool expected[] = {false, true, false, false, true};
    for (int kind = 0; kind < 5; ++kind) {
        EXPECT_EQ(page->getRows()[kind]->getSetTagZoneType(), kind);
        EXPECT_EQ(page->getRows()[kind]->isSelected(), expected[kind]) << kind;
    }
    EXPECT_EQ(page->getRows()[4]->getNameText()->getStringValue(), "Low frame rate");
}

TEST_F(Tags, EachSwitchIsStoredAtOnceAndAnnounced) {
    SetTagDialog* page = open();
    ASSERT_NE(page, nullptr);
    stepFor(0.2);
    for (int kind = 0; kind < 5; ++kind) {
        engine::ui::CheckBox* box = page->getRows()[kind]->getCheckBox();
        tapWidget(box);
        // The fallback is the opposite of the expected value, here and after the second tap, so a
        // key that was never written fails.
        EXPECT_TRUE(store()->getBoolean(kStoreKeys[kind], false)) << kind;
        tapWidget(box);
        EXPECT_FALSE(store()->getBoolean(kStoreKeys[kind], true)) << kind;
        // Taking the events in every round leaves exactly one on and one off, in the order of the
        // taps.
        EXPECT_EQ(events->take(), (std::vector<std::string>{"BuildingTagSwitched(" + std::to_string(kind) + ", 1)",
                                                           "BuildingTagSwitched(" + std::to_string(kind) + ", 0)"}));
    }
    const std::vector<std::string> sounds = playedSounds();
    // Five switches tapped twice each make ten clicks.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "music/click_button.ogg"), 10);
}

TEST_F(Tags, LowFrameRateAppliesAtOnceAndIsKeptAcrossAStoreRestart) {
    SetTagDialog* page = open();
    ASSERT_NE(page, nullptr);
    stepFor(0.2);
    engine::Director* director = engine::Director::getInstance();
    tapWidget(page->getRows()[4]->getCheckBox());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 30.0);
    // Throws away the store in memory, so the value read next must already have been saved by the
    // tap itself.
    LocalStoreManager::destroyInstance();
    EXPECT_TRUE(LocalStoreManager::getInstance()->getBoolean("is_low_frame_rate", false));
    // The page stayed open across the restart, and its box must still work with the new store.
    tapWidget(page->getRows()[4]->getCheckBox());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
}

TEST_F(Tags, TaskTagHidesTheTaskStripAtOnceAndUnselectingLetsTheRefreshShowIt) {
    CityTopBar* bar = addTopBar();
    ASSERT_NE(bar, nullptr);
    engine::ui::Widget* strip = bar->getWidget("btn_task/img_recommend_back");
    ASSERT_NE(strip, nullptr);
    MemTaskItemInfo task;
    task.tid = 77;
    task.summary = "Build a farm";
    bar->showRecommendTaskPanel(task);
    ASSERT_TRUE(strip->isVisible());
    SetTagDialog* page = open();
    ASSERT_NE(page, nullptr);
    stepFor(0.2);
    // The strip must vanish on the tap itself, before any refresh has run.
    tapWidget(page->getRows()[1]->getCheckBox());
    EXPECT_FALSE(strip->isVisible());
    // What the bar's per-second refresh does with the task.
    bar->showRecommendTaskPanel(task);
    EXPECT_FALSE(strip->isVisible()) << "stays hidden while switched off";
    tapWidget(page->getRows()[1]->getCheckBox());
    // With the shown id back at 0, task 77 no longer counts as being on display, so passing the
    // same task again brings the strip back.
    EXPECT_EQ(bar->getShownRecommendTaskId(), 0) << "the next refresh shows the task again";
    bar->showRecommendTaskPanel(task);
    EXPECT_TRUE(strip->isVisible());
}

} // namespace
} // namespace varnhelm::test
