// What the city scene does on the game events it follows and on its three replies, with the
// requests recorded instead of sent.

#include "CityScene/CitySceneFixture.h"
#include "Core/GameController.h"
#include "Base/LocalStoreManager.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "View/Guide/ScoreConfirmLayer.h"
#include "View/Guide/ScoreLayer.h"
#include "Core/Overlay/GlobalMaskLayer.h"
#include "common/ReplyFeeder.h"
#include "spine/SkeletonAnimation.h"

namespace varnhelm::test {
namespace {

// Drives the city scene with game events and prepared server replies, then checks the requests it
// sends, the dialogs it shows and the sub-scene it switches to. SetUp enters the inner city and
// empties the request record, so a test sees just its own traffic. An event goes through bus() to
// the scene, a request it causes lands in sent, and reply or replyWithCode feeds the answer back,
// which may put a TestLoadingScene in the city's place. After such a switch scene is no longer the
// current sub-scene, and a test that goes on must enter the city again.
class CitySceneEvents : public CitySceneFixture {
protected:
    void SetUp() override {
        CitySceneFixture::SetUp();
        scene = enterCity(CitySceneTypeInner);
        ASSERT_NE(scene, nullptr);
        sent->take();
    }

    // Walks the tree depth first and tests the starting node too, so a mask is found at whatever
    // depth it hangs under the game scene.
    static void findMasks(engine::Node* node, std::vector<GlobalMaskLayer*>& out) {
        if (auto* mask = dynamic_cast<GlobalMaskLayer*>(node)) out.push_back(mask);
        for (engine::Node* child : node->getChildren()) findMasks(child, out);
    }
    std::vector<GlobalMaskLayer*> masks() {
        std::vector<GlobalMaskLayer*> out;
        findMasks(gameScene(), out);
        return out;
    }
    bool networkDialogShown() {
        for (GlobalMaskLayer* mask : masks()) {
            if (mask->isNetworkDialogShown()) return true;
        }
        return false;
    }

    // Null while the city is still the sub-scene, so a non-null result shows that a switch was
    // started.
    TestLoadingScene* loading() { return dynamic_cast<TestLoadingScene*>(subScene()); }

    std::shared_ptr<AppMessage> replyWithCode(const std::string& type, const std::string& action, int code) {
        Json::Value data(Json::objectValue);
        data["type"] = type;
        data["action"] = action;
        data["ret"] = code;
        return feedReply(data);
    }

    SceneBaseCity* scene = nullptr;
};

TEST_F(CitySceneEvents, EnteringSetsTheReloadFlagAndAsksQueuesAndMail) {
    // Clearing the flag before entry makes the last check meaningful: a true value can then come
    // just from entering the city.
    GameController::getInstance()->setReleadWhenResumeNextTime(false);
    sent->take();
    scene = enterCity(CitySceneTypeInner);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(sent->count("User.getAllQueue"), 1);
    EXPECT_EQ(sent->count("Mail.getUnreadCount"), 1);
    EXPECT_TRUE(GameController::getInstance()->getAndSetReleadWhenResumeNextTimeToTrue());
}

TEST_F(CitySceneEvents, LanguageChoiceStoresTheLocaleAndLogsInAgain) {
    // Language 3 maps to the locale ru, which must be both stored and sent in the login.
    bus()->trigger(LanguageChanged, {3});
    EXPECT_EQ(LocalStoreManager::getInstance()->getString("last_set_lang", ""), "ru");
    const std::vector<std::string> requests = sent->take();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].find("User.doLogin"), std::string::npos);
    EXPECT_NE(requests[0].find("\"locale\":\"ru\""), std::string::npos) << requests[0];
    EXPECT_NE(requests[0].find("\"password\":\"\""), std::string::npos) << requests[0];
    EXPECT_NE(requests[0].find("\"version\":1100"), std::string::npos) << requests[0];
}

TEST_F(CitySceneEvents, ConnectedLogsInAgain) {
    bus()->trigger(NetConnected);
    EXPECT_EQ(sent->count("User.doLogin"), 1);
}

TEST_F(CitySceneEvents, LostConnectionsShowTheNetworkDialogOnlyInTheForeground) {
    struct Case {
        LogicTriggerEvent event;
        bool background;
        bool shown;
    };
    GameController* game = GameController::getInstance();
    for (const Case& c : {Case{NetClosed, true, false}, Case{ResponseTimeOut, true, false},
                          Case{NetClosed, false, true}, Case{ResponseTimeOut, false, true}}) {
        if (c.background) {
            game->onEnterBackground();
        } else {
            game->onEnterForeground();
        }
        // Hides what an earlier row brought up; without it the second foreground row could pass on
        // the dialog of the first.
        for (GlobalMaskLayer* mask : masks()) mask->hideNetworkDialog();
        step();
        bus()->trigger(c.event, {1});
        // The panel comes up one frame after it is asked for.
        step();
        EXPECT_EQ(networkDialogShown(), c.shown) << "event " << c.event << (c.background ? " in the background" : "");
    }
}

TEST_F(CitySceneEvents, ForegroundResynchronisesOnlyWhenTheReloadFlagWasSet) {
    GameController* game = GameController::getInstance();
    // A foreground event on a closed connection brings the network dialog and no sync, so the
    // connection is opened first.
    game->onNetConncted();
    sent->take();
    game->setReleadWhenResumeNextTime(false);
    bus()->trigger(AppEnterForeground);
    EXPECT_EQ(sent->count("User.syncGame2LongWait"), 0);
    EXPECT_TRUE(logs().contains("onEnterForeground isReloadWhenResumeNextTime:false"));
    // The foreground event leaves the flag set, so the next one resynchronises.
    bus()->trigger(AppEnterForeground);
    EXPECT_EQ(sent->count("User.syncGame2LongWait"), 1);
    EXPECT_TRUE(logs().contains("onEnterForeground isReloadWhenResumeNextTime:true"));
}

TEST_F(CitySceneEvents, ForegroundWithAClosedConnectionShowsTheNetworkDialog) {
    GameController::getInstance()->onNetClosed(5);
    bus()->trigger(AppEnterForeground);
    step();
    EXPECT_TRUE(networkDialogShown());
    EXPECT_EQ(sent->count("User.syncGame2LongWait"), 0);
}

TEST_F(CitySceneEvents, BackgroundTellsTheServerOnlyWhenConnected) {
    // Nothing in this test has reported a connection yet, so the first trigger covers the offline
    // side.
    bus()->trigger(AppEnterBackground);
    EXPECT_EQ(sent->count("User.setGameToBackground"), 0);
    GameController::getInstance()->onNetConncted();
    sent->take();
    bus()->trigger(AppEnterBackground);
    EXPECT_EQ(sent->count("User.setGameToBackground"), 1);
}

TEST_F(CitySceneEvents, SyncReplyReloadsTheCurrentMode) {
    // Leaving the inner mode that SetUp entered shows that the reload uses the mode on screen and
    // not the starting one.
    scene->loadOuter();
    GameController::getInstance()->onNetConncted();
    // Entering the city set the reload flag, so the first foreground event already sends the sync.
    bus()->trigger(AppEnterForeground);
    ASSERT_EQ(sent->count("User.syncGame2LongWait"), 1);
    reply("User", "syncGame2LongWait", "{}");
    ASSERT_NE(loading(), nullptr);
    EXPECT_EQ(loading()->toType, SubSceneTypeCity);
    EXPECT_EQ(loading()->target.getInt(kBundleKeyCitySceneType), CitySceneTypeOuter);
}

TEST_F(CitySceneEvents, EnteringACityAsksItsInformationAndGoesToTheTargetMode) {
    struct Case {
        int target;
        int shown; // 0: no switch
    };
    // Targets 1 and 3 lead to a loading scene carrying the same number, while target 2 asks for
    // the city's information and stays put. Being last, that row needs no new entry into the city.
    for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{2, 0}}) {
        bus()->trigger(SwitchToCity, {310040, c.target});
        const std::vector<std::string> requests = sent->take();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_NE(requests[0].find("User.getCityInfo {\"cityId\":310040}"), std::string::npos) << requests[0];
        reply("User", "getCityInfo", R"({"city": {"cid": 310040, "name": "Upland", "uid": 501}})");
        if (c.shown == 0) {
            EXPECT_EQ(subScene(), scene) << "target " << c.target;
            continue;
        }
        ASSERT_NE(loading(), nullptr) << "target " << c.target;
        EXPECT_EQ(loading()->target.getInt(kBundleKeyCitySceneType), c.shown);
        // The loading scene has taken the city's place, so the next row needs a fresh city, and
        // the requests of its entry are dropped to keep the size check at one.
        scene = enterCity(CitySceneTypeInner);
        sent->take();
    }
}

TEST_F(CitySceneEvents, MaintenanceRefusalOfTheLoginLeadsToTheLogonScene) {
    bus()->trigger(NetConnected);
    // Code 3002 sends the player to log-on with the maintenance mark in the bundle; 3001 in the
    // next test leaves the city in place.
    replyWithCode("User", "doLogin", 3002);
    ASSERT_NE(loading(), nullptr);
    EXPECT_EQ(loading()->toType, SubSceneTypeLogon);
    EXPECT_TRUE(loading()->target.getValue()["maintenance"].asBool());
}

TEST_F(CitySceneEvents, OtherLoginRefusalsStayInTheCity) {
    bus()->trigger(NetConnected);
    replyWithCode("User", "doLogin", 3001);
    EXPECT_EQ(subScene(), scene);
}

TEST_F(CitySceneEvents, EnemyAlarmGlowsWhileTheStoreCountsEnemies) {
    DataManager::getInstance()->setEnemyAlarm(2);
    bus()->trigger(EnemyTroopsChanged);
    EXPECT_TRUE(scene->isGlowingEnemyInfo());
    ASSERT_NE(scene->getAlarmGlow(), nullptr);
    ASSERT_NE(scene->getAlarmGlow()->getCurrent(0), nullptr);
    EXPECT_EQ(scene->getAlarmGlow()->getCurrent(0)->animation, "animation");
    // The glow must last 59.5 seconds and be gone at 60.5, which brackets its end around one
    // minute.
    stepFor(59.5);
    EXPECT_TRUE(scene->isGlowingEnemyInfo());
    stepFor(1.0);
    EXPECT_FALSE(scene->isGlowingEnemyInfo());
    EXPECT_EQ(scene->getAlarmGlow()->getCurrent(0), nullptr);

    // The stored count is still 2, so the same event lights the glow again; viewing the enemy
    // information then ends it ahead of time.
    bus()->trigger(EnemyTroopsChanged);
    EXPECT_TRUE(scene->isGlowingEnemyInfo());
    bus()->trigger(EnemyInfoViewed);
    EXPECT_FALSE(scene->isGlowingEnemyInfo());
    // With no enemies counted the event alone must not start the glow.
    DataManager::getInstance()->setEnemyAlarm(0);
    bus()->trigger(EnemyTroopsChanged);
    EXPECT_FALSE(scene->isGlowingEnemyInfo());
}

TEST_F(CitySceneEvents, RatingPromptsShowOnTheirStepsAndHoldTheBackKey) {
    struct Case {
        LogicTriggerEvent event;
        int confirmStep; // 0: the first prompt
    };
    for (const Case& c : {Case{RatePromptFirstStep, 0}, Case{RatePromptSecondStep, 2}, Case{RatePromptNobility, 3}}) {
        bus()->trigger(c.event);
        EXPECT_TRUE(scene->isAnyScoreLayerExist()) << c.event;
        EXPECT_TRUE(GameController::getInstance()->collectBackKeyState().scoreLayerShown) << c.event;
        if (c.confirmStep == 0) {
            EXPECT_EQ(countNodes<ScoreLayer>(scene), 1);
            scene->removeScoreLayer();
        } else {
            EXPECT_EQ(countNodes<ScoreConfirmLayer>(scene), 1);
            ScoreConfirmLayer* layer = nullptr;
            for (engine::Node* child : scene->getUILayer()->getChildren()) {
                if (auto* found = dynamic_cast<ScoreConfirmLayer*>(child)) layer = found;
            }
            ASSERT_NE(layer, nullptr);
            EXPECT_EQ(layer->getStep(), c.confirmStep);
            // Each row takes its prompt down again; one left up would let the next row's existence
            // check pass on its own.
            scene->removeScoreConfirmLayer();
        }
        EXPECT_FALSE(scene->isAnyScoreLayerExist()) << c.event;
    }
}

TEST_F(CitySceneEvents, LeavingDropsSubscriptionsAndListeners) {
    bus()->trigger(NetConnected);
    gameScene()->forceReplaceScene(SubSceneTypeLogon);
    // One frame passes before the events go out, and the requests made up to then are dropped, so
    // anything recorded afterwards would come from a listener left behind.
    step();
    sent->take();
    bus()->trigger(NetConnected);
    bus()->trigger(SwitchToCity, {310040, 1});
    EXPECT_TRUE(sent->take().empty());
    EXPECT_EQ(bus()->getDelegateCount(LanguageChanged), 0u);
}

} // namespace
} // namespace varnhelm::test
