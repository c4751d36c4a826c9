// The rumour tab: the compass word and marker angle of a direction (not-finite ones included),
// the sighting link and what it does, sightings newest first, ask replies for another rumour,
// and the list choosing its first rumour.

#include "Army/HotelFixture.h"

#include <cmath>
#include <limits>
#include <memory>

#include "Core/SubSceneFactory.h"
#include "Core/SubSceneRoles.h"
#include "Scene/SceneFixture.h"
#include "View/Army/HotelDialog.h"
#include "View/Army/RumorCompass.h"
#include "View/Army/RumorHeroItem.h"
#include "View/Army/RumorHeroPanel.h"
#include "View/Army/RumorHistoryItem.h"
#include "common/ReplyFeeder.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using RumorCompassTest = ::testing::Test;

// Sectors count upwards as the direction falls, one for each eighth of a turn, with sector 0 at
// -pi/4. Direction 0 lies one step before that and wraps round to 7, while -3pi/4 lies two steps
// after it and gives 2. NaN and the infinities have no place on the circle and fall back to sector
// 0.
TEST(RumorCompassTest, DirectionsGiveTheirSectorAndNotFiniteOnesEast) {
    struct Case {
        float direction;
        int sector;
        const char* key;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {0.f, 7, "starhero_rumor_direction_southeast"},
        {-0.7853975f, 0, "starhero_rumor_direction_east"},
        {-0.7853975f - 1.5707963f, 2, "starhero_rumor_direction_north"},
        {std::nanf(""), 0, "starhero_rumor_direction_east"},
        {inf, 0, "starhero_rumor_direction_east"},
        {-inf, 0, "starhero_rumor_direction_east"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        EXPECT_EQ(RumorCompass::sector(c.direction), c.sector);
        EXPECT_STREQ(RumorCompass::sectorKey(RumorCompass::sector(c.direction)), c.key);
        // A NaN or infinite angle would carry through sine and cosine into the marker's position,
        // so even the not-finite directions must give a finite one.
        EXPECT_TRUE(std::isfinite(RumorCompass::markerAngle(c.direction)));
    }
    // 1e30 and -3e38 are finite yet far outside the range of int, where a direct cast from float
    // is undefined in C++. Neighbouring floats of that size lie many turns apart, so no single
    // sector is the right one and only the range 0 to 7 is checked.
    for (float huge : {1e30f, -3e38f, 12345.678f}) {
        const int sector = RumorCompass::sector(huge);
        EXPECT_GE(sector, 0) << huge;
        EXPECT_LT(sector, 8) << huge;
    }
    // 15 - 8 = 7, the sector that direction 0 gives in the first case.
    EXPECT_STREQ(RumorCompass::sectorKey(15), "starhero_rumor_direction_southeast") << "taken modulo 8";
}

// A city scene that records its switch to the world map.
class WorldCityScene : public TestSubScene, public CityGroundSubScene {
public:
    // The type is set before init runs. BaseSubScene::init is called by its qualified name, so an
    // init override lower in the hierarchy takes no part.
    static WorldCityScene* create() {
        return engine::createWithInit<WorldCityScene>([](WorldCityScene* scene) {
            scene->m_type = SubSceneTypeCity;
            return scene->BaseSubScene::init();
        });
    }
    int getCitySceneType() const override { return CitySceneTypeInner; }
    // Counting instead of loading leaves this scene standing, so a test can still read worldLoads
    // after the link was followed.
    void loadWorld() override { ++worldLoads; }
    int worldLoads = 0;
};

// Tests drive the panel by feeding replies by hand and reading the requests it sent. take()
// returns the log and empties it, so a check sees just what came after the previous take().
class RumorTab : public HotelFixture {
protected:
    // The hotel's info reply is fed and the log emptied before the switch, so what the log holds
    // afterwards comes from the rumour tab. The result is null when the hotel did not open or the
    // current panel has another type.
    RumorHeroPanel* openRumorTab() {
        HotelDialog* hotel = openHotel(6);
        if (!hotel) return nullptr;
        feedInfo();
        sent->take();
        hotel->switchToTab(HotelDialog::TabRumor);
        return dynamic_cast<RumorHeroPanel*>(hotel->getCurrentTabPanel());
    }
    // The rumour tab over a city scene that records its world switch, with event 24 recorded.
    RumorHeroPanel* openInCity() {
        // The creator is registered before the scene is replaced, so that the new city scene is a
        // WorldCityScene. If the cast fails, city is null and the helper returns null without
        // opening the tab.
        SubSceneFactory::registerSubScene(SubSceneTypeCity, []() -> BaseSubScene* { return WorldCityScene::create(); });
        city = dynamic_cast<WorldCityScene*>(gameScene()->forceReplaceScene(SubSceneTypeCity, BundleData()));
        step();
        worldMoves = std::make_unique<EventRecorder>(bus());
        worldMoves->listen({WorldMoveToTile});
        return city ? openRumorTab() : nullptr;
    }
    // The recorder was made on the fixture's bus, so it is let go first, while the base fixture
    // still stands.
    void TearDown() override {
        worldMoves.reset();
        HotelFixture::TearDown();
    }

    WorldCityScene* city = nullptr;
    std::unique_ptr<EventRecorder> worldMoves;
    // A member of changes replaces the whole top-level member of the stored reply; nested values
    // are not merged. The default null value has no member names, so the stored reply then goes
    // out as it is.
    void feedRumor(const Json::Value& changes = Json::Value()) {
        Json::Value rumor = loadReply(kReplies, "rumor");
        for (const std::string& key : changes.getMemberNames()) rumor[key] = changes[key];
        reply("Hotel", "getRumor", rumor.toStyledString());
    }
};

TEST_F(RumorTab, TheListChoosesItsFirstRumourAndShowsItsNewestSighting) {
    RumorHeroPanel* panel = openRumorTab();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Hotel.getRumorList {\"cityId\":205030}"}));
    reply("Hotel", "getRumorList", R"({"rumors": [{"id": 9, "name": "Old Tam", "face": 4},
                                                 {"id": 10, "name": "Grey Ula", "face": 6}]})");
    ASSERT_EQ(panel->getList()->getItems().size(), 2u);
    auto* first = dynamic_cast<RumorHeroItem*>(panel->getList()->getItem(0));
    auto* second = dynamic_cast<RumorHeroItem*>(panel->getList()->getItem(1));
    EXPECT_TRUE(first->isChosen());
    EXPECT_FALSE(second->isChosen());
    // No row was touched: the list reply alone made the choice, and the choice asked for the
    // details.
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Hotel.getRumor {\"rumorId\":9}"}));

    feedRumor();
    ASSERT_EQ(panel->getSightings().size(), 3u);
    EXPECT_EQ(panel->getSightings().front().cid, 123456) << "the newest of the unsorted times";
    EXPECT_TRUE(panel->getHistoryItem()->isVisible());
    EXPECT_EQ(panel->getHistoryItem()->getCityId(), 123456);
    // A city id packs both coordinates: 123456 % 1000 = 456 is shown first and 123456 / 1000 = 123
    // second.
    EXPECT_EQ(panel->getHistoryItem()->getPositionLabel()->getPlainText(), "(456, 123)");
    EXPECT_EQ(panel->getLabel("lbl_level")->getStringValue(), "(Lv 30)");
    EXPECT_EQ(labelText(panel, "img_rumor_option_back/lbl_rumor_des"), "Old Tam was seen to the southeast");
    EXPECT_EQ(labelText(panel, "img_rumor_option_back/btn_rumor/img_money_back/lbl_money"), "200");
    // Direction 0 puts the marker at -45 degrees on the compass's radius of 40.
    EXPECT_NEAR(panel->getMarker()->getPositionX(), 28.2843f - panel->getMarker()->getSize().width / 2, 1e-3);
    // 40 * sin(-45 degrees) = -28.2843 is used as it stands, while the x value is moved left by
    // half the marker's width.
    EXPECT_NEAR(panel->getMarker()->getPositionY(), -28.2843f, 1e-3);

    // What a touch on the other row raises.
    sent->take();
    // The event carries the rumour id, which goes into the next request, and the row to mark. The
    // earlier row has to lose its mark, or two would look chosen.
    bus()->trigger(RumorHeroChosen, {10, second});
    EXPECT_FALSE(first->isChosen());
    EXPECT_TRUE(second->isChosen());
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Hotel.getRumor {\"rumorId\":10}"}));
}

// A ring grows from nothing to full size while it fades, over a period of 0.8. With t = 0.6 the
// first ring has scale 0.75 and opacity about 64; the second is at 1.0 - 0.8 = 0.2 and has scale
// 0.25.
TEST_F(RumorTab, TheMarkerRingsPulseHalfAPeriodApart) {
    RumorHeroPanel* panel = openRumorTab();
    ASSERT_NE(panel, nullptr);
    engine::Node* rings[2] = {find(panel, "img_rumor_option_back/img_map/pnl_pos/img_pos_bottom_1"),
                              find(panel, "img_rumor_option_back/img_map/pnl_pos/img_pos_bottom_2")};
    ASSERT_NE(rings[0], nullptr);
    ASSERT_NE(rings[1], nullptr);
    for (int frames : {3, 20, 30}) {
        SCOPED_TRACE(frames);
        step(frames);
        // The phase is read before the step because a frame draws the rings from the phase it
        // starts with and moves it on afterwards. Read after the step, it would belong to the next
        // frame.
        const float t = panel->getPulsePhase();
        step();
        float second = t + 0.4f;
        if (second >= 0.8f) second -= 0.8f;
        EXPECT_NEAR(rings[0]->getScale(), t / 0.8f, 1e-4);
        EXPECT_NEAR(rings[0]->getOpacity(), 255.f * (0.8f - t) / 0.8f, 1.f);
        EXPECT_NEAR(rings[1]->getScale(), second / 0.8f, 1e-4);
        EXPECT_LE(panel->getPulsePhase(), 0.8f + 1e-4f);
    }
}

TEST_F(RumorTab, AnEmptyListChoosesNothingAndNoSightingShowsTheNoHistoryText) {
    RumorHeroPanel* panel = openRumorTab();
    ASSERT_NE(panel, nullptr);
    sent->take();
    reply("Hotel", "getRumorList", R"({"rumors": []})");
    EXPECT_TRUE(sent->take().empty());
    EXPECT_TRUE(panel->getList()->getItems().empty());

    // The empty array replaces the stored askTimeList. The panel is then prepared again and given
    // one rumour, so that a rumour is chosen when the details without sightings arrive.
    Json::Value changes;
    changes["askTimeList"] = Json::Value(Json::arrayValue);
    panel->prepareShow(HotelFixture::kHotelId);
    reply("Hotel", "getRumorList", R"({"rumors": [{"id": 9, "name": "Old Tam"}]})");
    feedRumor(changes);
    EXPECT_FALSE(panel->getHistoryItem()->isVisible());
    EXPECT_EQ(labelText(panel, "img_rumor_option_back/lbl_last_rumor"), "Never seen");
}

TEST_F(RumorTab, AnAskForAnotherRumourAddsNothing) {
    RumorHeroPanel* panel = openRumorTab();
    ASSERT_NE(panel, nullptr);
    reply("Hotel", "getRumorList", R"({"rumors": [{"id": 9, "name": "Old Tam"}]})");
    feedRumor();
    sent->take();
    panel->onButtonClick(panel->getAskButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Hotel.askDetail {\"cityId\":205030,\"rumorId\":9}"}));
    // The reply names rumour 10 while 9 is chosen, as when the player picks another row before the
    // answer comes. Its sighting must not join the three of rumour 9.
    reply("Hotel", "askDetail", R"({"rumor": {"id": 10}, "askTime": {"cid": 5005, "time": 1700000500},
                                    "user": {"uid": 501, "name": "Ann", "money": 700}})");
    EXPECT_EQ(panel->getSightings().size(), 3u);

    panel->onButtonClick(panel->getAskButton(), engine::ui::TouchEventType::ENDED);
    reply("Hotel", "askDetail", R"({"rumor": {"id": 9}, "askTime": {"cid": 5005, "time": 1700000500},
                                    "user": {"uid": 501, "name": "Ann", "money": 500}})");
    ASSERT_EQ(panel->getSightings().size(), 4u);
    // The added sighting sorts ahead of the stored three, so the history line changes to its city.
    EXPECT_EQ(panel->getHistoryItem()->getCityId(), 5005);
}

TEST_F(RumorTab, TheSightingLinkMovesTheWorldMapAndClosesTheDialogs) {
    RumorHeroPanel* panel = openInCity();
    ASSERT_NE(panel, nullptr);
    EventRecorder& events = *worldMoves;
    RumorHistoryItem* history = panel->getHistoryItem();
    // The link id is the right one here, so the zero city id alone stops the click. The next
    // attempt turns this round, with a real city and a wrong link id.
    history->prepareShow(0, 0);
    history->onLinkClicked(RumorHistoryItem::kLinkId);
    EXPECT_TRUE(events.take().empty()) << "city id 0 does nothing";
    EXPECT_EQ(city->worldLoads, 0);

    history->prepareShow(1700000000, 123456);
    history->onLinkClicked(1999);
    EXPECT_TRUE(events.take().empty()) << "another link id";
    history->onLinkClicked(RumorHistoryItem::kLinkId);
    EXPECT_EQ(city->worldLoads, 1);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"WorldMoveToTile(123456)"}));
    EXPECT_EQ(view()->getDialogCount(), 0);
}

TEST_F(RumorTab, ATapOnTheLinkClosesTheDialogThatHoldsIt) {
    RumorHeroPanel* panel = openInCity();
    ASSERT_NE(panel, nullptr);
    reply("Hotel", "getRumorList", R"({"rumors": [{"id": 9, "name": "Old Tam"}]})");
    feedRumor();
    ASSERT_TRUE(panel->getHistoryItem()->isVisible());
    // This tap removes the dialog that holds the tapped label, so neither the panel nor the label
    // may be used below. The checks read the recorder, the scene and the view instead.
    tapWidget(panel->getHistoryItem()->getPositionLabel());
    EXPECT_EQ(worldMoves->take(), (std::vector<std::string>{"WorldMoveToTile(123456)"}));
    EXPECT_EQ(city->worldLoads, 1);
    EXPECT_EQ(view()->getDialogCount(), 0);
    // One more frame runs with the dialog gone, so work left over from the touch gets its turn
    // within the test.
    step();
}

// The function takes only a number, so no text from a reply can enter the markup. The comparison
// is exact, down to the space before the closing bracket.
TEST(RumorHistoryMarkup, IsMadeOfConstantsAndTheTwoCoordinates) {
    EXPECT_EQ(RumorHistoryItem::positionMarkup(123456),
              "<font color=\"#36ff00\"><a id=\"2000\" name=\"reload\" href=\"reload\" >(456, 123)</a></font>");
}

} // namespace
} // namespace varnhelm::test
