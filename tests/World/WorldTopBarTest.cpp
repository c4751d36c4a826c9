// The world top bar (counters, glows, loading mark, buttons, enemy panel), the world search's
// input bounds and jump, and the overview map's taps, drags, double taps and capital colours on
// the stepped clock.

#include <string>
#include <vector>

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemTroop.h"
#include "Model/MemUser.h"
#include "Service/LogicMessageController.h"
#include "View/Guide/GuideManager.h"
#include "View/Widget/SpineButton.h"
#include "View/World/GovernRegionButton.h"
#include "View/World/WorldMapDialog.h"
#include "View/World/WorldSearchDialog.h"
#include "View/World/WorldTopBar.h"
#include "World/WorldFixture.h"
#include "base/Clock.h"
#include "base/Touch.h"
#include "common/GameFixture.h"
#include "label/Label.h"
#include "sprites/Sprite.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class WorldTopBarTest : public WorldFixture {
protected:
    // The base fixture must be set up first, because the bar is added to its scene. Requests sent
    // by that setup are taken away before the bar exists. A failed ASSERT here keeps the test body
    // from running with a null bar.
    void SetUp() override {
        WorldFixture::SetUp();
        sent->take();
        bar = WorldTopBar::create();
        ASSERT_NE(bar, nullptr);
        subScene()->getUILayer()->addWidget(bar);
        bar->prepareShow();
    }
    static DataManager* data() { return DataManager::getInstance(); }
    ViewController* view() { return ViewController::getInstance(); }
    // Hands over a complete troop list with ids counted from 1. It triggers no event itself, so a
    // test has to trigger one or call prepareShow before it looks at the bar.
    static void troops(std::initializer_list<int> states) {
        std::vector<MemReportTroop> list;
        int id = 1;
        for (int state : states) {
            MemReportTroop t;
            t.troop.id = id++;
            t.troop.state = state;
            list.push_back(t);
        }
        data()->refreshTroopQueues(list);
    }

    WorldTopBar* bar = nullptr;
};

TEST_F(WorldTopBarTest, MarchingTroopsGlowOnQueueEventsButPrepareShowWaitsForABattle) {
    troops({2});
    bar->prepareShow();
    EXPECT_FALSE(bar->isBattleGlowOn()) << "prepareShow looks at battles only";
    // Called for its side effect: it empties the list of sounds, so the check below sees the alarm
    // of this event alone.
    playedSounds();
    bus()->trigger(AllQueuesRefreshed);
    EXPECT_TRUE(bar->isBattleGlowOn());
    EXPECT_EQ(animationOf(bar->getBattleButton()), "red");
    EXPECT_EQ(playedSounds(), std::vector<std::string>{WorldTopBar::kAlarmSound});
    // The marching troop is gone from the new list, so the glow must end. Of these three troops
    // two count as green and one as red, and neither state lights the glow.
    troops({4, 4, 0});
    bus()->trigger(AllTroopQueuesRefreshed);
    EXPECT_FALSE(bar->isBattleGlowOn());
    EXPECT_EQ(bar->getCounter("red")->getStringValue(), "1");
    EXPECT_EQ(bar->getCounter("green")->getStringValue(), "2");
    // Setting the count does not write the counter. The event below makes the bar read it.
    data()->setTotalUnionTroopCount(7);
    bus()->trigger(UnionTroopCountChanged);
    EXPECT_EQ(bar->getCounter("blue")->getStringValue(), "7");
}

TEST_F(WorldTopBarTest, TheAlarmIsSilentInTheGuideAndTheBattleGuideTakesTheTroopButton) {
    GuideManager::getInstance()->setGuideState(true);
    playedSounds();
    // The guide mutes the alarm but not the glow, so the two must not be tied together.
    bar->fireBattleGuide();
    EXPECT_TRUE(bar->isBattleGlowOn());
    EXPECT_EQ(playedSounds(), std::vector<std::string>{});
    // With guide type 3 the tap opens dialog -83, where the troop button otherwise opens -60.
    // Opening it also ends the glow.
    GuideManager::getInstance()->initGuideType(3);
    tapWidget(bar->getBattleButton());
    EXPECT_EQ(topDialogType(), -83);
    EXPECT_FALSE(bar->isBattleGlowOn());
    // The guide manager is shared by all tests, so its state is put back. The checks above are
    // EXPECTs, which do not leave the test early when they fail.
    GuideManager::getInstance()->setGuideState(false);
}

TEST_F(WorldTopBarTest, TheTrickGlowsForTheCurrentCityOrThePlayer) {
    struct Case {
        int kind;
        int cityId;
        int uid;
        bool glows;
    };
    // Kind 8 is matched by city and kind 9 by player. The second and fourth cases both name the
    // current city, but kind 9 ignores that and fails on uid 999. The third glows for the player
    // although the city is another one.
    for (const Case& c : {Case{8, kSecondCityId, 0, false}, Case{8, kCityId, 0, true}, Case{9, kSecondCityId, kUid, true},
                          Case{9, kCityId, 999, false}}) {
        // Opening the buffer dialog puts the glow out, so a case does not inherit the glow of the
        // one before.
        bus()->trigger(BufferDialogOpened);
        EXPECT_FALSE(bar->isTrickGlowOn());
        bus()->trigger(TrickUsedOnPlayer, {c.kind, c.cityId, c.uid});
        EXPECT_EQ(bar->isTrickGlowOn(), c.glows) << c.kind << " " << c.cityId << " " << c.uid;
    }
}

TEST_F(WorldTopBarTest, LoadingShowsBetweenItsEventsAndBattleEventsChangeNothing) {
    ASSERT_NE(bar->getLoadingSprite(), nullptr);
    EXPECT_FALSE(bar->getLoadingSprite()->isVisible());
    bus()->trigger(WorldRequestStarted);
    EXPECT_TRUE(bar->getLoadingSprite()->isVisible());
    bus()->trigger(WorldRequestsDone);
    EXPECT_FALSE(bar->getLoadingSprite()->isVisible());
    // State 3 is a battle, so prepareShow alone lights the glow here, unlike the marching state 2
    // in the first test.
    troops({3});
    bar->prepareShow();
    const std::string red = bar->getCounter("red")->getStringValue();
    // The counter is compared with the value read before the loop, so an event that recounts,
    // clears the glow or starts the loading mark would be noticed.
    for (LogicTriggerEvent event : {BattleStarted, BattleEnded, HeroLevelUp}) {
        bus()->trigger(event, {1, 2});
        EXPECT_TRUE(bar->isBattleGlowOn());
        EXPECT_EQ(bar->getCounter("red")->getStringValue(), red);
        EXPECT_FALSE(bar->getLoadingSprite()->isVisible());
    }
}

TEST_F(WorldTopBarTest, EveryButtonOpensItsDialogOrMovesTheMap) {
    // These coordinates are not used by the table. They must reappear in the search dialog's
    // inputs at the end.
    bar->setDestLocation(12, 345);
    struct Case {
        const char* button;
        int dialog;
        const char* event;
    };
    // Dialog 0 means that no dialog is on top, and an empty event means that none of the three is
    // sent. Tile ids are y * 1000 + x, so 205030 is the current city at (30, 205).
    const Case cases[] = {
        {"btn_search", WorldSearchDialog::kDialogType, ""},
        {"btn_favorite", -40, ""},
        {"btn_switch_city", -61, ""},
        {"btn_worldmap", WorldMapDialog::kDialogType, ""},
        {"troop", -60, ""},
        {"trick", -152, ""},
        {"btn_goto_original", 0, "WorldMoveToTile(205030)"},
        {"btn_toggle_info", 0, "WorldToggleInfo()"},
        {"btn_toggle_location", 0, "WorldToggleLocation()"},
    };
    for (const Case& c : cases) {
        view()->removeAllDialogs();
        // The dialogs of the previous case need this time to go away. Otherwise one of them could
        // still be on top and be taken for the result of this button.
        stepFor(0.6);
        EventRecorder events(bus());
        events.listen({WorldMoveToTile, WorldToggleInfo, WorldToggleLocation});
        engine::ui::Widget* button = bar->getButton(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        // The handler is called directly, so neither the button's place nor a widget covering it
        // plays a part.
        bar->onButtonClick(button, engine::ui::TouchEventType::ENDED);
        step();
        EXPECT_EQ(topDialogType(), c.dialog) << c.button;
        // Testing the first character tells an empty event name from a real one. An empty name
        // expects an empty list, not a list with one empty string.
        EXPECT_EQ(events.take(), c.event[0] ? std::vector<std::string>{c.event} : std::vector<std::string>{}) << c.button;
    }
    auto* search = dynamic_cast<WorldSearchDialog*>(view()->getDialog(WorldSearchDialog::kDialogType));
    view()->removeAllDialogs();
    stepFor(0.6);
    bar->onButtonClick(bar->getButton("btn_search"), engine::ui::TouchEventType::ENDED);
    search = dynamic_cast<WorldSearchDialog*>(view()->getDialog(WorldSearchDialog::kDialogType));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->getInputX()->getStringValue(), "12");
    EXPECT_EQ(search->getInputY()->getStringValue(), "345");
}

TEST_F(WorldTopBarTest, TheGovernRegionButtonShowsUntilTapped) {
    ASSERT_NE(bar->getGovernRegionButton(), nullptr);
    EXPECT_FALSE(bar->getGovernRegionButton()->isEnabled());
    // Region type 0 is enough here: the button reacts to the event and does not depend on a mask
    // being drawn.
    bus()->trigger(ShowGovernRegion, {kCityId, 0});
    EXPECT_TRUE(bar->getGovernRegionButton()->isEnabled());
    EventRecorder events(bus());
    events.listen({HideGovernRegion});
    bar->onButtonClick(bar->getGovernRegionButton(), engine::ui::TouchEventType::ENDED);
    // The tap has to do two things: tell the rest of the world to hide the region and switch the
    // button itself off.
    EXPECT_EQ(events.take().size(), 1u);
    EXPECT_FALSE(bar->getGovernRegionButton()->isEnabled());
}

TEST_F(WorldTopBarTest, TheEnemyPanelFollowsTheThreatsEverySecond) {
    EXPECT_FALSE(bar->getEnemyPanel()->isEnabled());
    data()->setIsWar(true);
    // No event announces the change: the bar looks at the threats once a second. Waiting 1.1
    // seconds makes sure that one such look has happened.
    stepFor(1.1);
    EXPECT_TRUE(bar->getEnemyPanel()->isEnabled());
    // War ends and the alarm starts before the next look, so the panel is now held up by the alarm
    // alone. It goes only when both are off.
    data()->setIsWar(false);
    data()->setEnemyAlarm(2);
    stepFor(1.1);
    EXPECT_TRUE(bar->getEnemyPanel()->isEnabled());
    data()->setEnemyAlarm(0);
    stepFor(1.1);
    EXPECT_FALSE(bar->getEnemyPanel()->isEnabled());
    EXPECT_NE(bar->getEnemyEntry(), nullptr) << "the app's maker puts the alert button in";
}

// ---- search ----

TEST_F(WorldTopBarTest, SearchKeepsInputsWithinTheWorldAndJumps) {
    auto* search = WorldSearchDialog::create();
    ASSERT_NE(search, nullptr);
    view()->showDialog(search);
    // Both coordinates run from 1 to 500. Too small becomes 1, too large becomes 500, and empty or
    // non-numeric text counts as too small. 37 and 500 pass unchanged, so the upper limit itself
    // is allowed.
    for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
             {"0", "1"}, {"999", "500"}, {"", "1"}, {"ab", "1"}, {"37", "37"}, {"500", "500"}}) {
        search->getInputX()->setText(typed);
        WorldSearchDialog::restrainInput(search->getInputX());
        EXPECT_EQ(search->getInputX()->getStringValue(), kept) << typed;
    }
    // The loop left 500 in the x field, and this call overwrites both inputs. The jump is then 345
    // * 1000 + 12 = 345012.
    search->prepareShow(12, 345);
    EventRecorder events(bus());
    events.listen({WorldMoveToTile});
    search->onButtonClick(search->getSearchButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(events.take(), std::vector<std::string>{"WorldMoveToTile(345012)"});
}

// ---- the overview map ----

class WorldOverview : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Frames no longer move the clock, so a test can set the time between two taps to the
        // millisecond. From here on clock and frames have to be advanced separately, or together
        // through wait().
        engine::ManualClock::setAdvanceWithFrames(false);
        sent->take();
        openMap();
    }
    // A tap closes the map, so a case that taps opens its own.
    void openMap() {
        // A map left open keeps its overview listener, which would take the next reply.
        ViewController::getInstance()->removeAllDialogs();
        // Lets the old map finish closing before the new one is created.
        stepFor(0.6);
        dialog = WorldMapDialog::create();
        ASSERT_NE(dialog, nullptr);
        ViewController::getInstance()->showDialog(dialog);
        dialog->prepareShow(30, 205, 250, 250);
        engine::ManualClock::advance(600);
        stepFor(0.6);
        // Both pointers belong to the map opened last. After another openMap() a MapSprite kept
        // from before must not be used.
        map = dialog->getMapSprite();
    }
    void TearDown() override {
        // The clock setting is global, so it is restored for the tests that follow.
        engine::ManualClock::setAdvanceWithFrames(true);
        WorldFixture::TearDown();
    }
    // The argument is pasted into the reply as raw JSON, so it must be a complete array. The step
    // afterwards gives the map a frame to work with the answer.
    void answer(const std::string& capitals = "[]") {
        reply("World", "getWorldMapOverview", R"({"myCityList": [205030], "capitalCityList": )" + capitals + "}");
        step();
    }
    // The screen point of a tile while the picture fits the view.
    engine::Point screenOf(int x, int y) {
        // The tile's point in the picture is scaled and moved to the view's origin, with one
        // factor for both axes. Once the map is zoomed in, the result no longer matches the
        // screen.
        const engine::Point p = map->pointOfTile(x, y);
        return engine::Point(MapSprite::kViewOriginX + p.x * map->getFitScaleX(), MapSprite::kViewOriginY + p.y * map->getFitScaleX());
    }
    bool begin(const engine::Point& p) {
        // A fresh touch replaces the old one, so nothing of an earlier gesture is carried over.
        // end() then moves this same object, which lets the map compare where the touch began and
        // ended.
        touch = engine::Touch(0, p);
        return map->onTouchBegan(&touch);
    }
    void end(const engine::Point& p) {
        touch.setTouchInfo(0, p);
        map->onTouchEnded(&touch);
    }
    // Two different points make a tap that slips. Whether the map took the touch is not passed on,
    // so the overview must have been answered before.
    void tapAt(const engine::Point& p, const engine::Point& endAt) {
        begin(p);
        end(endAt);
    }
    // Moves the clock in one jump and then runs frames for the same time, so code that reads the
    // clock and code that counts frame time both see the wait.
    void wait(int64_t millis) {
        engine::ManualClock::advance(millis);
        stepFor(static_cast<double>(millis) / 1000.0);
    }

    WorldMapDialog* dialog = nullptr;
    MapSprite* map = nullptr;
    engine::Touch touch;
};

TEST_F(WorldOverview, NoTouchIsTakenBeforeTheOverviewArrives) {
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(takeRequests("World.getWorldMapOverview").size(), 1u);
    // The same point is refused before the answer and accepted after it, so the refusal comes from
    // the missing data and not from the place.
    EXPECT_FALSE(begin(screenOf(100, 100)));
    answer();
    EXPECT_TRUE(begin(screenOf(100, 100)));
    EXPECT_FALSE(begin(engine::Point(5.f, 5.f))) << "outside the view";
}

// A frame may pass between showing the map and preparing it, and the closing event may come
// before it is prepared at all: the map layer stays alive in the dialog's tree all the while.
TEST_F(WorldOverview, TheMapLayerOutlivesTheFramesBeforeItIsPrepared) {
    // Walks the tree from root and compares addresses only. Nothing is called through wanted, so
    // the search itself does not depend on that object still being alive.
    const auto inTree = [](engine::Node* root, MapSprite* wanted) {
        std::vector<engine::Node*> open{root};
        while (!open.empty()) {
            engine::Node* node = open.back();
            open.pop_back();
            if (node == wanted) return true;
            // The qualified name calls the base version even where a subclass overrides
            // getChildren(), so the walk sees the children the node really holds.
            for (engine::Node* child : node->engine::Node::getChildren()) open.push_back(child);
        }
        return false;
    };
    for (const bool closedFirst : {true, false}) {
        SCOPED_TRACE(closedFirst ? "closed before it is prepared" : "prepared two frames late");
        ViewController::getInstance()->removeAllDialogs();
        stepFor(0.6);
        // Drops requests sent so far, so the count at the end covers this dialog alone.
        sent->take();
        auto* late = WorldMapDialog::create();
        ASSERT_NE(late, nullptr);
        ViewController::getInstance()->showDialog(late);
        step(2);
        ASSERT_TRUE(inTree(late, late->getMapSprite()));
        if (closedFirst) {
            bus()->trigger(OverviewMapClicked);
            stepFor(0.6);
            EXPECT_EQ(ViewController::getInstance()->getDialog(WorldMapDialog::kDialogType), nullptr);
            // The dialog has just been closed, so it must not be prepared any more.
            continue;
        }
        late->prepareShow(45, 123, 45, 123);
        EXPECT_EQ(late->getMapSprite()->getMarker()->getPosition(), late->getMapSprite()->pointOfTile(45, 123));
        EXPECT_EQ(takeRequests("World.getWorldMapOverview").size(), 1u);
    }
}

TEST_F(WorldOverview, TwoTapsZoomOnlyWithin299MillisecondsAnd49Points) {
    struct Case {
        int64_t apart;
        float offset;
        bool zooms;
    };
    // Both limits are exclusive: 300 milliseconds is too late and 50 points is too far. The offset
    // is applied to x and y alike, so 49 is about 69 points in a straight line and still zooms.
    // The limit therefore holds for each axis, not for the distance.
    for (const Case& c : {Case{300, 0.f, false}, Case{299, 50.f, false}, Case{299, 49.f, true}}) {
        wait(1000);
        openMap();
        answer();
        const engine::Point p = screenOf(100, 400);
        tapAt(p, p);
        // Only the clock moves. No frame runs between the two taps, so work that the first tap
        // left for a later frame cannot come in between.
        engine::ManualClock::advance(c.apart);
        begin(p + engine::Point(c.offset, c.offset));
        EXPECT_EQ(map->isDoubleTap(), c.zooms) << c.apart << " " << c.offset;
        end(p + engine::Point(c.offset, c.offset));
        wait(300);
        // A zoom brings the picture to its full size and keeps the map open. The other cases end
        // as single taps, which close the map, so nothing more is checked for them.
        if (c.zooms) {
            EXPECT_FLOAT_EQ(map->getPicture()->getScaleX(), 1.f);
            EXPECT_NE(ViewController::getInstance()->getDialog(WorldMapDialog::kDialogType), nullptr);
        }
    }
}

TEST_F(WorldOverview, ANinePointSlipStillPicksTenIsADrag) {
    answer();
    // The drag comes first because it leaves the map open. A pick closes it, so the reverse order
    // would leave no map for the second case.
    for (const auto& [slip, picks] : std::vector<std::pair<float, bool>>{{10.f, false}, {9.f, true}}) {
        wait(1000);
        EventRecorder events(bus());
        events.listen({WorldMoveToTile, OverviewMapClicked});
        const engine::Point p = screenOf(50, 450);
        tapAt(p, p + engine::Point(slip, 0.f));
        wait(250);
        const std::vector<std::string> got = events.take();
        EXPECT_EQ(!got.empty(), picks) << slip;
        if (picks) {
            // A pick sends the jump first and then the click that closes the map.
            ASSERT_EQ(got.size(), 2u);
            EXPECT_EQ(got[1], "OverviewMapClicked()");
        }
    }
}

TEST_F(WorldOverview, ACapitalTapJumpsToItsExactIdAndClosesTheMap) {
    // Gives the capital's picture a known size, 60 x 40, so the tap has an area to hit.
    addPicture("TarnholtUI/world_ui/world_ui_map_big_city.png", 60, 40);
    answer(R"([{"cid": 250250, "uid": 1000, "cityName": "Roma", "userName": "Rex", "unionId": 3, "unionRelation": 2}])");
    ASSERT_EQ(map->getCities().size(), 1u);
    EventRecorder events(bus());
    events.listen({WorldMoveToTile});
    // The tap lands one tile off on both axes. Read as bare ground it would give 249251, so 250250
    // shows that the capital's own id is used and not the tile under the finger.
    const engine::Point p = screenOf(251, 249);
    tapAt(p, p);
    wait(250);
    EXPECT_EQ(events.take(), std::vector<std::string>{"WorldMoveToTile(250250)"});
    // The jump is sent first, and the map needs this further time to close.
    wait(600);
    EXPECT_EQ(ViewController::getInstance()->getDialog(WorldMapDialog::kDialogType), nullptr);
}

TEST_F(WorldOverview, UnionlessOwnersShowInTheOwnColourToAUnionlessPlayer) {
    // Set before the answer, because the names are coloured by comparing owners with the player.
    // Union 0 equals union 0 here, so the unionless owner gets the own colour although its
    // relation is 2, the same as the red one's.
    DataManager::getInstance()->getUser()->unionId = 0;
    answer(R"([{"cid": 100100, "uid": 1000, "cityName": "A", "userName": "NoUnion", "unionId": 0, "unionRelation": 2},
               {"cid": 300300, "uid": 1001, "cityName": "B", "userName": "Foe", "unionId": 4, "unionRelation": 2},
               {"cid": 400400, "uid": 800, "cityName": "C", "userName": "Npc", "unionId": 4, "unionRelation": 0}])");
    // Returns the label itself, found by the owner's name and not by the city's. Null means that
    // no such label was made, which differs from the Npc label: that one exists but is hidden.
    auto colourOf = [&](const std::string& name) -> const engine::Label* {
        for (engine::Node* node : map->getPicture()->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == name) return label;
        return nullptr;
    };
    ASSERT_NE(colourOf("NoUnion"), nullptr);
    EXPECT_EQ(colourOf("NoUnion")->getColor(), engine::Color3B(30, 231, 255));
    EXPECT_EQ(colourOf("Foe")->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_FALSE(colourOf("Npc")->isVisible()) << "the world's own owners stay nameless";
}

} // namespace
} // namespace varnhelm::test
