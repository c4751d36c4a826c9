/*
 * Checks how codes, amounts and times are turned into pictures, ranges and event states. Pure
 * lookups run as table-driven tests without a fixture. Loading goods icons needs picture files,
 * and choosing the main event needs the controller's clock, so those tests build on FacesFixture.
 * The event tests write into the list held by DataManager, which EventUtil reads back, so the list
 * must be filled before each query.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Core/GameController.h"
#include "Faces/FacesFixture.h"
#include "Model/DataManager.h"
#include "Service/EventUtil.h"
#include "Service/GoodsUtil.h"
#include "Util/ResourceName.h"
#include "Util/ResourceUtil.h"
#include "ui/ImageView.h"

namespace varnhelm::test {
namespace {

using namespace ResourceName::Image;

// The lookup is a plain function pointer, so functions from different classes with the same
// signature share one loop. The description is printed on failure.
struct IconCase {
    const char* what;
    std::string (*lookup)(int);
    int code;
    std::string expected;
};

// The fallback differs by lookup: many return an empty path, avatars outside 1 to 12 get a default
// portrait, and prestige 12 gets the picture of rank 0.
TEST(ResourceUtil, CodesGiveTheirIconsAndUnknownCodesTheirFallback) {
    // The soldier rows agree with (code - 1) % 12 + 1, where C++ division truncates towards zero:
    // 13 gives 1, 24 gives 12 and -11 gives 1, but -5 stays -5 and has no picture. INT_MIN is
    // listed because subtracting 1 from it would overflow.
    const IconCase cases[] = {
        {"soldier 13 repeats 1", &ResourceUtil::getSoldierIconSmall, 13, SOLDIER_ICON_SMALL_1},
        {"soldier 24 repeats 12", &ResourceUtil::getSoldierIconSmall, 24, SOLDIER_ICON_SMALL_12},
        {"soldier 0 has none", &ResourceUtil::getSoldierIconSmall, 0, ""},
        {"soldier -5 has none", &ResourceUtil::getSoldierIconSmall, -5, ""},
        {"soldier -11 wraps to 1", &ResourceUtil::getSoldierIconSmall, -11, SOLDIER_ICON_SMALL_1},
        {"the lowest soldier type has none", &ResourceUtil::getSoldierIconSmall, INT_MIN, ""},
        {"big soldier 14", &ResourceUtil::getSoldierIconBig, 14, ARMY_2_BIG},
        {"avatar 12", &ResourceUtil::getAvatarIcon, 12, USERINFO_USER_AVATAR_12},
        {"avatar 0", &ResourceUtil::getAvatarIcon, 0, ResourceUtil::kNoHeroAvatar},
        {"avatar 13", &ResourceUtil::getAvatarIcon, 13, ResourceUtil::kNoHeroAvatar},
        {"resource 5 is gold", &ResourceUtil::getResourceIcon, 5, COMMON_RESOURCE_GOLD},
        {"resource 6 has none", &ResourceUtil::getResourceIcon, 6, ""},
        {"goal 0 premium gold", &ResourceUtil::getGoalResourceIcon, 0, SETTING_UI_BIND_GOLD},
        {"goal spin", &ResourceUtil::getGoalResourceIcon, 999900, ResourceUtil::kSpinIcon},
        {"reward 6", &ResourceUtil::getRewardIcon, 6, SETTING_UI_BIND_GOLD},
        {"reward 0 has none", &ResourceUtil::getRewardIcon, 0, ""},
        {"union gift 10", &ResourceUtil::getUnionGiftIcon, 10, ResourceUtil::kUnionGiftPointIcon},
        {"union gift 6 has none", &ResourceUtil::getUnionGiftIcon, 6, ""},
        {"need 9 idle people", &ResourceUtil::getResourceNeedIcon, 9, RESOURCE_UI_ICON_POPULATION_FREE},
        {"need 12 has none", &ResourceUtil::getResourceNeedIcon, 12, ""},
        {"prestige 11", &ResourceUtil::getPrestigeRankIcon, 11, PRESTIGE_RANK_ICON_11},
        {"prestige 12 shows 0", &ResourceUtil::getPrestigeRankIcon, 12, PRESTIGE_RANK_ICON_0},
        {"hero state 5", &ResourceUtil::getHeroStateIcon, 5, RECRUITHALL_UI_HERO_STATE_CAPTURE},
        {"hero state 2 has none", &ResourceUtil::getHeroStateIcon, 2, ""},
        {"union gift box 2", &GoodsUtil::getUnionGiftIcon, 2, "TarnholtUI/union_ui/union_ui_gift_brozen_box.jpg"},
        {"union gift box 6", &GoodsUtil::getUnionGiftIcon, 6, ""},
        {"event top 7", &EventUtil::getItemTopImage, 7, "TarnholtUI/event_ui/event_ui_item_top_purpele.png"},
        {"event top 8", &EventUtil::getItemTopImage, 8, "TarnholtUI/event_ui/event_ui_item_top_green.png"},
        {"event icon 15", &EventUtil::getItemEventIcon, 15, "TarnholtUI/event_ui/event_ui_item_icon_9.png"},
        {"event icon 17", &EventUtil::getItemEventIcon, 17, "TarnholtUI/event_ui/event_ui_item_icon_5.png"},
    };
    for (const IconCase& c : cases) EXPECT_EQ(c.lookup(c.code), c.expected) << c.what;
}

TEST(GoodsUtil, ShopPictureStepsAtItsThresholds) {
    // The boundaries are not alike: 2000 and 7000 are the last amounts of their pictures, while
    // 10000 is the first amount of picture 4.
    const std::pair<int, int> cases[] = {{0, 0}, {2000, 0}, {2001, 1}, {4000, 1}, {7000, 2},
                                         {7001, 3}, {9999, 3}, {10000, 4}};
    for (const auto& [gold, picture] : cases)
        EXPECT_EQ(GoodsUtil::getShopImgByCount(gold),
                  "TarnholtUI/shop_ui/main_shop_ui_gold_" + std::to_string(picture) + ".png")
            << gold;
}

TEST(GoodsUtil, BoxRangesAreGoodsToOpen) {
    // Both ends of each range count: 16 to 18, 41 to 43, 10001 to 19000, 20001 to 21099 and 999900
    // to 1000000. The table also lists outside neighbours, except 40 and 20000.
    const std::pair<int, bool> cases[] = {{15, false},    {16, true},     {18, true},     {19, false},
                                          {41, true},     {43, true},     {44, false},    {10000, false},
                                          {10001, true},  {19000, true},  {19001, false}, {20001, true},
                                          {21099, true},  {21100, false}, {999899, false}, {999900, true},
                                          {1000000, true}, {1000001, false}};
    for (const auto& [gid, open] : cases) EXPECT_EQ(GoodsUtil::isNeedOpenGoods(gid), open) << gid;
    EXPECT_TRUE(GoodsUtil::isLotterySpinGoods(999900));
    EXPECT_FALSE(GoodsUtil::isLotterySpinGoods(21099));
}

class GoodsIcons : public FacesFixture {
protected:
    void SetUp() override {
        FacesFixture::SetUp();
        for (const char* name : {"good_icon_20001.jpg", "good_icon_10001.jpg", "good_icon_10001_lv.png",
                                 "good_icon_10001_3.png", "good_icon_10001_10.png"})
            addPicture(std::string("TarnholtUI/goods_ui/goodicon/") + name, 64, 64);
        icon = engine::ui::ImageView::create();
    }
    engine::ui::ImageView* overlay() const {
        // A dynamic_cast of null gives null, so a missing child and a child of another class both
        // read as no overlay.
        return dynamic_cast<engine::ui::ImageView*>(icon->getChildByTag(GoodsUtil::kIconOverlayTag));
    }
    engine::ui::ImageView* icon = nullptr;
};

TEST_F(GoodsIcons, LevelGoodsGetABadgeOverlayThatOtherGoodsRemove) {
    GoodsUtil::loadGoodsIcon(icon, 20001);
    EXPECT_EQ(icon->getTextureFile(), "TarnholtUI/goods_ui/goodicon/good_icon_20001.jpg");
    EXPECT_EQ(overlay(), nullptr);

    // Gid 10003 is level 3 of the goods based on 10001: the icon shows the base picture, the
    // overlay shows the _3 picture, and the _lv badge is a child of the overlay. Removing the
    // overlay therefore takes the badge with it.
    GoodsUtil::loadGoodsIcon(icon, 10003);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(icon->getTextureFile(), "TarnholtUI/goods_ui/goodicon/good_icon_10001.jpg");
    EXPECT_EQ(overlay()->getTextureFile(), "TarnholtUI/goods_ui/goodicon/good_icon_10001_3.png");
    EXPECT_EQ(overlay()->getPosition(), engine::Point(30, -40));
    EXPECT_EQ(overlay()->getLocalZOrder(), 1);
    ASSERT_EQ(overlay()->getChildrenCount(), 1u);
    auto* badge = dynamic_cast<engine::ui::ImageView*>(overlay()->getChildren()[0]);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getTextureFile(), "TarnholtUI/goods_ui/goodicon/good_icon_10001_lv.png");

    // Another level keeps the one overlay.
    GoodsUtil::loadGoodsIcon(icon, 10010);
    EXPECT_EQ(overlay()->getTextureFile(), "TarnholtUI/goods_ui/goodicon/good_icon_10001_10.png");
    // A second overlay stacked on the first would make this 2.
    EXPECT_EQ(icon->getChildrenCount(), 1u);

    // The same icon widget is reused for plain goods, so a leftover overlay would show a level
    // they do not have.
    GoodsUtil::loadGoodsIcon(icon, 20001);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(icon->getTextureFile(), "TarnholtUI/goods_ui/goodicon/good_icon_20001.jpg");
}

TEST_F(GoodsIcons, ThingIconNeedsItsSpriteFrame) {
    GoodsUtil::loadGoodsIcon(icon, 20001);
    // The fixture adds picture files but no sprite frame for thing 7, so the earlier picture must
    // stay.
    GoodsUtil::loadThingIcon(icon, 7);
    EXPECT_EQ(icon->getTextureFile(), "TarnholtUI/goods_ui/goodicon/good_icon_20001.jpg");
}

class MainEventShow : public FacesFixture {
protected:
    void SetUp() override {
        FacesFixture::SetUp();
        // The controller has to run before its clock is read. Later event times are offsets from
        // this one reading.
        startController();
        now = static_cast<int>(controller()->getCurrentTimeSeconds());
    }
    // Replaces the shared list with events given as start and end offsets in seconds from now; an
    // empty argument leaves no events.
    void events(std::initializer_list<std::pair<int, int>> offsets) {
        auto& list = DataManager::getInstance()->getEventTimeList();
        list.clear();
        for (const auto& [start, end] : offsets) {
            MemMainEventStartEndInfo info;
            info.starttime = now + start;
            info.endtime = now + end;
            list.push_back(info);
        }
    }
    int now = 0;
};

TEST_F(MainEventShow, RunningBeforeUpcomingBeforeEnded) {
    events({});
    // The first number is the state: 0 running, 1 upcoming, 2 ended, 3 no events. The second is
    // the time that matters for it, or 0 for the last two states.
    EXPECT_EQ(EventUtil::getMainEventShow(), std::make_pair(3, 0));
    events({{-100, -10}});
    EXPECT_EQ(EventUtil::getMainEventShow(), std::make_pair(2, 0));
    events({{-100, -10}, {1000, 2000}, {900, 5000}});
    // Of the two upcoming events the one with the earlier start wins, 900 before 1000, although it
    // is listed later.
    EXPECT_EQ(EventUtil::getMainEventShow(), std::make_pair(1, now + 900));
    events({{1000, 2000}, {-50, 300}, {-10, 200}, {-100, -10}});
    // Two events are running, ending at 300 and 200, and the sooner end is reported. The upcoming
    // event listed first does not matter.
    EXPECT_EQ(EventUtil::getMainEventShow(), std::make_pair(0, now + 200));
}

TEST(EventUtil, SortsAscendingAndEqualKeysKeepTheirOrder) {
    std::vector<MemMainEventStartEndInfo> list(4);
    const int starts[] = {30, 10, 30, 20};
    for (int i = 0; i < 4; ++i) {
        list[i].starttime = starts[i];
        // The end time doubles as the original index. The two starts of 30 carry 0 and 2, and a
        // sort that is not stable could swap them.
        list[i].endtime = i; // tells equal starts apart
    }
    EventUtil::sortEventItemByStartTime(list);
    std::vector<std::pair<int, int>> order;
    for (const auto& e : list) order.emplace_back(e.starttime, e.endtime);
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{10, 1}, {20, 3}, {30, 0}, {30, 2}}));

    // Sorting by end time brings back the original order, 0 to 3.
    EventUtil::sortEventItemByEndTimeTime(list);
    EXPECT_EQ(list.front().endtime, 0);
    EXPECT_EQ(list.back().endtime, 3);
}

} // namespace
} // namespace varnhelm::test
