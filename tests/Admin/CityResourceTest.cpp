// The resources tab of the city information: the list before and after the production reply,
// the gold and food figures, the store's food growth, event 41, the sliding pages, the
// breakdown rows with their red marks, and the buffer row.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Admin/CityInfoFixture.h"
#include "Model/DataManager.h"
#include "Util/ResourceName.h"
#include "common/ReplyFeeder.h"
#include "Util/TimeUtil.h"
#include "View/Admin/CityInfoDialog.h"
#include "View/Admin/MilitaryGroups.h"
#include "View/Admin/MilitaryPanel.h"
#include "View/Admin/ResourceBufferItem.h"
#include "View/Admin/ResourceDetailInfoItem.h"
#include "View/Admin/ResourceDetailPanel.h"
#include "View/Admin/ResourceInfoItem.h"
#include "View/Admin/ResourceInfoPanel.h"
#include "View/Admin/ResourcePanel.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// The figures are chosen so that each derived value is distinct: food nets 100 − 250 = −150, and
// of the 250 the army eats, 40 falls to union troops, leaving 210 for the city's own.
constexpr const char* kProduct = R"({"people": 2000, "goldRate": 120, "foodAddFinal": 100, "foodArmyUse": 250,
  "woodAddFinal": 1234, "rockAddFinal": 7, "ironAddFinal": 0, "produceEffect": 100, "chiefLeadPeopleRate": 1,
  "foodAddBase": 90, "foodAddRateTechnic": 5, "chiefAdd": 3, "foodUseInUnionMemberTroops": 40,
  "cityResAdd": {"fieldFoodAdd": 8, "goodsFoodAdd": 10}})";

// Opens the resources tab and reads it back through two views: the list with one row per resource,
// and the breakdown page flattened into name, value and colour.
class CityResource : public CityInfoFixture {
protected:
    // Keeps the dialog in the member as well, because some tests later switch tabs or read the tab
    // index from it.
    ResourcePanel* open() {
        dialog = openDialog();
        return resourcePanel(dialog);
    }
    // Gives null when no row has the type; most callers use the result directly, so they rely on
    // the list holding all five resources.
    ResourceInfoItem* row(ResourcePanel* panel, ResourceType type) {
        for (ResourceInfoItem* item : panel->getInfoPanel()->getItems())
            if (item->getResourceType() == type) return item;
        return nullptr;
    }
    // Name and value of each breakdown row, and whether the value is red.
    struct Row {
        std::string name, value;
        bool red;
    };
    static std::vector<Row> rows(ResourceDetailPanel* page) {
        std::vector<Row> out;
        for (engine::ui::Widget* widget : page->getListView()->getItems()) {
            auto* item = dynamic_cast<ResourceDetailInfoItem*>(widget);
            // The list may hold widgets that are not breakdown rows, and these are left out, so
            // the indexes used in the tests count rows alone.
            if (!item) continue;
            const engine::Color3B& c = item->getValueLabel()->getColor();
            // Only pure red counts as a mark; any other colour reads as normal.
            out.push_back({item->getNameLabel()->getStringValue(), item->getValueLabel()->getStringValue(),
                           c.r == 255 && c.g == 0 && c.b == 0});
        }
        return out;
    }
    // The pointer refers into the vector that was passed in, so the caller must keep that vector
    // in a variable. Calling this on a temporary would leave the pointer dangling. Names match
    // exactly, so "Hero" does not find "Hero fees".
    static const Row* find(const std::vector<Row>& all, const std::string& name) {
        for (const Row& r : all)
            if (r.name == name) return &r;
        return nullptr;
    }
    CityInfoDialog* dialog = nullptr;
};

TEST_F(CityResource, BeforeTheReplyOnlyIconsAndNamesThenTheFiguresOfTheReply) {
    ResourcePanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(dialog->getTabIndex(), CityInfoTabResource);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(City.getCityProduct {"cityId":205030})"});
    const auto& items = panel->getInfoPanel()->getItems();
    const ResourceType order[] = {ResourceTypeFood, ResourceTypeWood, ResourceTypeRock, ResourceTypeIron,
                                  ResourceTypeGold};
    const char* names[] = {"Food", "Wood", "Stone", "Iron", "Gold"};
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(items[i]->getResourceType(), order[i]);
        EXPECT_EQ(items[i]->getNameLabel()->getStringValue(), names[i]);
        EXPECT_EQ(items[i]->getIconView()->getTextureFile(), ResourceTypes::iconOf(order[i]));
        // The city record already holds amounts at this point, yet the labels stay empty until the
        // production reply arrives.
        EXPECT_EQ(items[i]->getPerHourLabel()->getStringValue(), "");
        EXPECT_EQ(items[i]->getMaxLabel()->getStringValue(), "");
        EXPECT_EQ(items[i]->getCurrentLabel()->getStringValue(), "");
    }

    productReply(kProduct);
    // trunc(float(trunc(5 × 2000 × 0.001 × 10) × 120 / 100) − 30.5) = trunc(120 − 30.5)
    EXPECT_EQ(row(panel, ResourceTypeGold)->getPerHourLabel()->getStringValue(), "89/h");
    // Food subtracts what the army eats: 100 − 250 = −150. Wood, stone and iron below show their
    // final figure as it came.
    EXPECT_EQ(row(panel, ResourceTypeFood)->getPerHourLabel()->getStringValue(), "-150/h");
    EXPECT_EQ(row(panel, ResourceTypeFood)->getMaxLabel()->getStringValue(), "12,345");
    EXPECT_EQ(row(panel, ResourceTypeFood)->getCurrentLabel()->getStringValue(), "5,000");
    EXPECT_EQ(row(panel, ResourceTypeWood)->getPerHourLabel()->getStringValue(), "1,234/h");
    EXPECT_EQ(row(panel, ResourceTypeRock)->getPerHourLabel()->getStringValue(), "7/h");
    EXPECT_EQ(row(panel, ResourceTypeIron)->getPerHourLabel()->getStringValue(), "0/h");
    // The top bar's food reminder reads these.
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    // The reply is also written to the shared city record, not just to the labels.
    EXPECT_FLOAT_EQ(city->foodAdd, 100.f);
    EXPECT_FLOAT_EQ(city->foodArmyUse, 250.f);
}

TEST_F(CityResource, GoldFiguresFollowTheOrderOfTheirTruncations) {
    struct Case {
        int people, tax, rate;
        float fee;
        int base, net;
    };
    // The base is truncated before the rate applies, and the net again after the fee. Truncation
    // goes toward zero, so 100 − 130.5 = −30.5 gives −30. In the last case 2000000000 × 200 × 0.01
    // is 4000000000, which is held at the largest int.
    const Case cases[] = {
        {2000, 5, 120, 30.5f, 100, 89},
        {1999, 5, 100, 0.f, 99, 99},     // 99.95 truncates first
        {2000, 5, 150, 149.5f, 100, 0},  // 150 − 149.5 = 0.5
        {2000, 5, 100, 130.5f, 100, -30},
        {0, 5, 120, 0.f, 0, 0},
        {2000000000, 200, 100, 0.f, 2147483647, 2147483647}, // the product passes 32 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.people) + " " + std::to_string(c.rate));
        const int base = ResourceTypes::goldBase(c.people, c.tax);
        EXPECT_EQ(base, c.base);
        EXPECT_EQ(ResourceTypes::goldNet(base, c.rate, c.fee), c.net);
    }
    // Converting a NaN to an int is undefined in C++, so it has to be caught before the cast and
    // turned into 0.
    EXPECT_EQ(ResourceTypes::truncToInt(std::nan("")), 0);
}

TEST_F(CityResource, RowsSlideTheBreakdownInAndEvent41RefreshesBothPagesWhereTheyStand) {
    ResourcePanel* panel = open();
    ASSERT_NE(panel, nullptr);
    productReply(kProduct);
    // Clears the production request, so the next reading shows only what opening the breakdown
    // sends.
    sent->take();
    ResourceInfoItem* wood = row(panel, ResourceTypeWood);
    wood->onTouch(wood, engine::ui::TouchEventType::ENDED);
    EXPECT_FALSE(panel->getInfoPanel()->isTouchEnabled()) << "no touches while sliding";
    // Ten steps are enough for the slide to finish; the checks on touches and positions below
    // depend on that.
    step(10);
    EXPECT_TRUE(panel->getInfoPanel()->isTouchEnabled());
    ResourceDetailPanel* page = panel->getDetailPanel();
    EXPECT_EQ(page->getCurrentResourceType(), ResourceTypeWood);
    EXPECT_EQ(page->getPositionX(), 0.f);
    // The list moves left by exactly its own width while the breakdown takes its place at 0.
    EXPECT_EQ(panel->getInfoPanel()->getPositionX(), -panel->getInfoPanel()->getSize().width);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Buffer.getUserBufferByType {"bufType":2})"});

    // The event makes the open tab ask for production once more, even with the breakdown in front.
    bus()->trigger(GoodsUsed);
    EXPECT_EQ(sent->count("City.getCityProduct"), 1);
    productReply(R"({"woodAddFinal": 5000, "woodAddBase": 4000, "produceEffect": 100})");
    EXPECT_EQ(page->getPositionX(), 0.f) << "the page stays";
    EXPECT_EQ(page->getCurrentResourceType(), ResourceTypeWood);
    const auto shown = rows(page);
    ASSERT_NE(find(shown, "Net"), nullptr);
    // One reply refreshes both pages, so the net in the breakdown and the figure in the hidden
    // list row agree.
    EXPECT_EQ(find(shown, "Net")->value, "5,000/h");
    EXPECT_EQ(row(panel, ResourceTypeWood)->getPerHourLabel()->getStringValue(), "5,000/h");

    page->getBackButton()->addTouchEventListener(nullptr, nullptr);
    // The panel's handler is called directly, so the way back does not depend on the button's own
    // listener.
    panel->onDetailBackButtonClick(page->getBackButton(), engine::ui::TouchEventType::ENDED);
    step(10);
    EXPECT_EQ(panel->getInfoPanel()->getPositionX(), 0.f);
    // The breakdown parks one full width to the right, ready to slide in again.
    EXPECT_EQ(page->getPositionX(), panel->getInfoPanel()->getSize().width);

    // A refused reply keeps what is shown.
    bus()->trigger(GoodsUsed);
    errorReply("City", "getCityProduct");
    // The event sent a new request, but its refusal carries no figures, so the 5,000 from the last
    // accepted reply remains.
    EXPECT_EQ(row(panel, ResourceTypeWood)->getPerHourLabel()->getStringValue(), "5,000/h");
}

TEST_F(CityResource, GoldPageReadsBaseItemsFeeAndNet) {
    ResourcePanel* panel = open();
    productReply(kProduct);
    // The breakdown can be opened without a source row; its rows are filled at once, so no steps
    // are needed before reading them.
    panel->onViewDetailEvent(nullptr, ResourceTypeGold);
    const auto shown = rows(panel->getDetailPanel());
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].name, "Base");
    EXPECT_EQ(shown[0].value, "100/h");
    EXPECT_EQ(shown[1].name, "Items");
    // A rate of 120 is shown as its part above 100, so 20%.
    EXPECT_EQ(shown[1].value, "20%");
    EXPECT_EQ(shown[2].name, "Hero fees");
    // The fee of 30.5 is truncated for display only. The net below uses the full value, 120 − 30.5
    // = 89.5, and so reads 89 and not 90.
    EXPECT_EQ(shown[2].value, "30/h");
    EXPECT_EQ(shown[3].name, "Net");
    EXPECT_EQ(shown[3].value, "89/h");
    // On the gold page this label carries a fixed note and is visible although the efficiency is
    // 100.
    EXPECT_EQ(panel->getDetailPanel()->getLowEffectLabel()->getStringValue(), "Silver note");
    EXPECT_TRUE(panel->getDetailPanel()->getLowEffectLabel()->isVisible());
    EXPECT_EQ(sent->count(R"(Buffer.getUserBufferByType {"bufType":15})"), 1);

    // Opening food while gold is shown replaces the rows, so none of the gold ones remain in the
    // list below.
    panel->onViewDetailEvent(nullptr, ResourceTypeFood);
    const auto food = rows(panel->getDetailPanel());
    std::vector<std::string> values;
    for (const Row& r : food) values.push_back(r.name + "=" + r.value);
    // Own troops are the army's use without the union part, 250 − 40 = 210. The net takes off the
    // full 250.
    EXPECT_EQ(values, (std::vector<std::string>{"Base=90/h", "Research=5%", "Hero=3%", "Fields=8%", "Items=10%",
                                                "Own troops=210/h", "Union troops=40/h", "Net=-150/h"}));
}

TEST_F(CityResource, EfficiencyBelowAHundredAndALowLeadingRateTurnRowsRed) {
    // The page is used on its own here, without the dialog or any reply, and gets its figures
    // straight from the struct.
    ResourceDetailPanel* page = ResourceDetailPanel::create();
    ASSERT_NE(page, nullptr);
    addToScene(page);
    // The first two fields go into the product; the other three say whether the base row is red,
    // the label is visible and the hero row is red.
    struct Case {
        float effect, rate;
        bool redBase, label, redHero;
    };
    // The low-leading flag stays once seen, so the cases run in this order.
    const Case cases[] = {
        {100.f, 1.f, false, false, false}, {99.5f, 1.f, true, true, false}, {100.f, 0.f, false, false, false},
        {100.f, 0.5f, false, false, true}, {100.f, 1.f, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.effect) + " " + std::to_string(c.rate));
        ProductInfo info;
        info.produceEffect = c.effect;
        info.chiefLeadPeopleRate = c.rate;
        // The loop variable is a reference, so its address identifies the fifth case. That one
        // uses iron instead of stone with a normal rate of 1, and the hero row is still red: the
        // flag outlives a change of resource.
        page->prepareShow(&c == &cases[4] ? ResourceTypeIron : ResourceTypeRock, &info);
        const auto shown = rows(page);
        ASSERT_NE(find(shown, "Base"), nullptr);
        EXPECT_EQ(find(shown, "Base")->red, c.redBase);
        // A rate of 0 leaves the row normal, while 0.5 marks it, so zero does not count as a low
        // rate.
        EXPECT_EQ(find(shown, "Hero")->red, c.redHero);
        EXPECT_FALSE(find(shown, "Net")->red);
        EXPECT_EQ(page->getLowEffectLabel()->isVisible(), c.label);
    }
}

TEST_F(CityResource, APageOpenedBeforeTheReplyShowsZerosAtNoEfficiencyThenRefreshes) {
    ResourcePanel* panel = open();
    // No production reply has come yet, so the page is filled from a product whose figures are all
    // zero.
    panel->onViewDetailEvent(nullptr, ResourceTypeIron);
    ResourceDetailPanel* page = panel->getDetailPanel();
    auto shown = rows(page);
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0].value, "0/h");
    // An efficiency of 0 is below 100, which marks the base row and shows the label just as 99.5
    // would.
    EXPECT_TRUE(shown[0].red);
    EXPECT_EQ(shown[1].value, "0%");
    EXPECT_TRUE(page->getLowEffectLabel()->isVisible());
    EXPECT_EQ(page->getNameLabel()->getStringValue(), "Iron");
    EXPECT_EQ(page->getIconView()->getTextureFile(), ResourceName::Image::RESOURCE_DLG_IRON_ICON);

    productReply(R"({"ironAddBase": 300, "ironAddFinal": 330, "produceEffect": 100})");
    shown = rows(page);
    ASSERT_EQ(shown.size(), 6u) << "the rows are rebuilt, not added";
    EXPECT_EQ(shown[0].value, "300/h");
    EXPECT_FALSE(shown[0].red);
    // The net is the last of the six rows.
    EXPECT_EQ(shown[5].value, "330/h");
    EXPECT_FALSE(page->getLowEffectLabel()->isVisible());
}

TEST_F(CityResource, BufferIconsByType) {
    // A type has either an image of its own or a goods id: the image is null where goods are
    // given, and the goods id is 0 where an image is given.
    struct Case {
        int type;
        const char* image;
        int goods;
    };
    const Case cases[] = {
        {1, ResourceName::Image::BUFFER_ICON_SUBTYPE_1, 0}, {4, ResourceName::Image::BUFFER_ICON_SUBTYPE_4, 0},
        {6, ResourceName::Image::BUFFER_ICON_SUBTYPE_6, 0}, {7, nullptr, 12},
        {9, nullptr, 25},                                   {11, nullptr, 57},
        {15, ResourceName::Image::BUFFER_ICON_SUBTYPE_7, 0}, {16, nullptr, 117},
        {18, nullptr, 124},
    };
    for (const Case& c : cases) {
        // Neither start value is a possible answer, so the checks fail if the call leaves one of
        // its two outputs unwritten.
        const char* image = "unset";
        int goods = -1;
        ASSERT_TRUE(ResourceBufferItem::iconOf(c.type, image, goods)) << c.type;
        // Null becomes an empty string first, because building a std::string from a null pointer
        // is undefined; the comparison is then by text and not by address.
        EXPECT_EQ(image ? std::string(image) : "", c.image ? std::string(c.image) : "") << c.type;
        EXPECT_EQ(goods, c.goods) << c.type;
    }
    // These are gaps between the known types and values beyond both ends, for which the call has
    // to return false.
    for (int none : {0, 8, 10, 17, 19, -1}) {
        const char* image = nullptr;
        int goods = 0;
        EXPECT_FALSE(ResourceBufferItem::iconOf(none, image, goods)) << none;
    }
}

TEST_F(CityResource, BufferRowWaitsKeepsARefusalAndShowsNothingLeftPastTheEnd) {
    ResourceBufferItem* buffer = ResourceBufferItem::create();
    ASSERT_NE(buffer, nullptr);
    addToScene(buffer);
    sent->take();
    buffer->prepareShow(ResourceTypeGold);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Buffer.getUserBufferByType {"bufType":15})"});
    EXPECT_FALSE(buffer->getIconView()->isVisible());
    // The name is a single space while the row waits, not an empty string.
    EXPECT_EQ(buffer->getNameLabel()->getStringValue(), " ");
    errorReply("Buffer", "getUserBufferByType");
    EXPECT_FALSE(buffer->getIconView()->isVisible());
    EXPECT_EQ(buffer->getNameLabel()->getStringValue(), " ");

    // The row is prepared again after the refusal, and this time the request is accepted.
    buffer->prepareShow(ResourceTypeGold);
    reply("Buffer", "getUserBufferByType", R"({"buffer": {"buftype": 15, "name": "Mint", "endtime": 0}})");
    step();
    EXPECT_TRUE(buffer->getIconView()->isVisible());
    // This image also matters further down, where a buffer of an unknown type has to leave it in
    // place.
    EXPECT_EQ(buffer->getIconView()->getTextureFile(), ResourceName::Image::BUFFER_ICON_SUBTYPE_7);
    EXPECT_EQ(buffer->getNameLabel()->getStringValue(), "Mint");
    EXPECT_FALSE(buffer->getTimeBack()->isVisible()) << "no end time, no time";

    buffer->prepareShow(ResourceTypeFood);
    // The end is set two seconds ahead of the game clock, so the countdown starts at a known value
    // whatever the time is.
    reply("Buffer", "getUserBufferByType",
          R"({"buffer": {"buftype": 99, "name": "Harvest", "endtime": )" + std::to_string(nowSeconds() + 2) + "}}");
    step();
    EXPECT_EQ(buffer->getIconView()->getTextureFile(), ResourceName::Image::BUFFER_ICON_SUBTYPE_7)
        << "an unknown type keeps the image";
    EXPECT_TRUE(buffer->getTimeBack()->isVisible());
    EXPECT_EQ(buffer->getTimeLabel()->getStringValue(), "00:00:02");
    // Read back from the row, because the clock has moved on since the reply was built and adding
    // 2 again could give another second.
    const long long end = buffer->getBuffer().endtime;
    // Waits until at least three seconds past the end, so that end minus now is clearly negative.
    // The limit of 600 stops the test from running forever if the clock stands still.
    ASSERT_TRUE(stepUntil([&] { return nowSeconds() >= end + 3; }, 600));
    // The further steps give the row time to refresh its label after the clock has passed the end.
    step(40);
    const std::string late = buffer->getTimeLabel()->getStringValue();
    // The formatter gets a negative number here, and the fixed text checked next shows that it
    // comes out as zeros.
    EXPECT_EQ(late, TimeUtil::formatTimeSecondsToHMS(static_cast<int>(end - nowSeconds())));
    EXPECT_EQ(late, "00:00:00") << "past its end the row shows nothing left, never a negative count";
}

} // namespace
} // namespace varnhelm::test

namespace varnhelm::test {
namespace {

// The stored fixture on every page: the list, the five breakdowns (each net as its list row
// shows it), the buffer row and the military tab.
TEST_F(CityResource, TheProductFixtureShowsOnEveryPage) {
    // One file holds the city record and the three replies, each under its own key.
    constexpr const char* kFile = "store/city_info.json";
    // Replaces the fixture's figures before the tab is opened, so the amounts and maximums checked
    // at the end come from the file.
    DataManager::getInstance()->getCityResource()->decode(loadReply(kFile, "cityResource"));
    ResourcePanel* panel = open();
    ASSERT_NE(panel, nullptr);
    feedReply(loadReply(kFile, "product"));
    step();
    const std::pair<ResourceType, const char*> nets[] = {
        {ResourceTypeFood, "-300/h"}, {ResourceTypeWood, "1,100/h"}, {ResourceTypeRock, "880/h"},
        {ResourceTypeIron, "910/h"},  {ResourceTypeGold, "89/h"},
    };
    for (const auto& [type, net] : nets) {
        SCOPED_TRACE(net);
        EXPECT_EQ(row(panel, type)->getPerHourLabel()->getStringValue(), net);
        // Each resource opens its own breakdown and gets the same stored buffer reply, which is
        // why the buffer name is identical on all five.
        panel->onViewDetailEvent(row(panel, type), type);
        feedReply(loadReply(kFile, "buffer"));
        step();
        const auto shown = rows(panel->getDetailPanel());
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().name, "Net");
        EXPECT_EQ(shown.back().value, net);
        // 99.5 % runs low, the gold base too; a leading rate of 0.8 marks the hero row.
        EXPECT_TRUE(shown.front().red);
        const Row* hero = find(shown, "Hero");
        // Gold has no hero bonus row, only its fees, while the other four resources have one.
        EXPECT_EQ(hero != nullptr, type != ResourceTypeGold);
        if (hero) {
            EXPECT_TRUE(hero->red);
        }
        EXPECT_EQ(panel->getDetailPanel()->getBufferItem()->getNameLabel()->getStringValue(), "Rich harvest");
    }
    EXPECT_EQ(row(panel, ResourceTypeFood)->getCurrentLabel()->getStringValue(), "52,000");
    EXPECT_EQ(row(panel, ResourceTypeIron)->getCurrentLabel()->getStringValue(), "999");
    EXPECT_EQ(row(panel, ResourceTypeGold)->getMaxLabel()->getStringValue(), "40,000");

    dialog->switchTo(CityInfoTabMilitary);
    step();
    auto* military = dynamic_cast<MilitaryPanel*>(dialog->getTabPanel());
    ASSERT_NE(military, nullptr);
    feedReply(loadReply(kFile, "military"));
    step();
    MilitaryInfoPanel* info = military->getInfoPanel();
    EXPECT_EQ(info->getInnerLabel()->getStringValue(), "420");
    EXPECT_EQ(info->getWoundedLabel()->getStringValue(), "15");
    EXPECT_TRUE(info->getInnerGroup()->isVisible());
    // 200 is the height of one row of cells and 50 that of an empty group.
    EXPECT_EQ(info->getInnerGroup()->getHolder()->getSize().height, 200.f);
    EXPECT_EQ(info->getUnionGroup()->getHolder()->getSize().height, 50.f);

    dialog->switchTo(CityInfoTabResource);
    EXPECT_NE(resourcePanel(dialog), nullptr) << "a fresh resources tab";
    // The count shows that the military panel was removed on switching and not left underneath the
    // new one.
    EXPECT_EQ(dialog->getContentHolder()->getChildrenCount(), 1u);
}

} // namespace
} // namespace varnhelm::test
