/*
 * Drives the guide manager through whole guides: loading scripts, walking from step to step,
 * claiming rewards and deciding which guide may run. A test prepares the account through the
 * fixture, attaches a layer or a city scene, starts a step or sends a signal, and then reads the
 * shown step, the saved step, the sent requests or the ground's calls. The manager and the stores
 * are shared singletons, so a table of cases either resets them or loads its own script for each
 * row. Signals act on the guide's current layer and do nothing without one.
 */
#include <iterator>
#include <string>
#include <vector>

#include "Base/LocalStoreManager.h"
#include "Guide/GuideFixture.h"
#include "Service/HandlerHooks.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Scene/SceneFixture.h"
#include "View/Guide/GuideSignals.h"
#include "base/Log.h"
#include "common/SentRequests.h"
#include "ui/UILayer.h"

namespace varnhelm::test {
namespace {

constexpr int kFarm = 1;
constexpr int kNewcomerSteps = 16;

LocalStoreManager* store() {
    return LocalStoreManager::getInstance();
}

class GuideFlow : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        // Stands in for the Java method, which takes a string and an int and returns nothing, so
        // that saving a step can report its event. The calls are recorded, and guideEvents reads
        // the event names back.
        JavaCallHelper::registerStatic(java::kCountlyUtilClass, "recordEvent", "(Ljava/lang/String;I)V",
                                       [](const JavaCall&) { return JavaValue(); });
    }
    // The sub-scene the guide adds its layers to.
    TestSubScene* cityScene() {
        // Made at the first request, so a test that does not ask for it runs without a city scene.
        // The test for a missing scene depends on that.
        if (!m_city) {
            m_city = TestSubScene::create(SubSceneTypeCity);
            scene()->addChild(m_city);
            guide()->setCityScene(m_city);
        }
        return m_city;
    }
    std::vector<std::string> guideEvents() const {
        std::vector<std::string> out;
        for (const JavaCallRecord& record : JavaCallHelper::callsTo("recordEvent")) out.push_back(record.args[0].asString());
        return out;
    }
    int shownStep() const {
        GuideLayer* layer = guide()->getTargetLayer();
        // 0 stands for no layer; the scripts number their steps from 1.
        return layer ? layer->getConfig().id : 0;
    }
    void addCity(int cid) {
        CityListInfo city;
        city.cid = cid;
        DataManager::getInstance()->addCityListInfo(&city);
    }

private:
    TestSubScene* m_city = nullptr;
};

// ---- scripts ----

TEST_F(GuideFlow, NewcomerScriptLoadsAtStartUp) {
    EXPECT_EQ(guide()->getGuideType(), GuideTypeNewcomer);
    ASSERT_EQ(guide()->maxStep(), kNewcomerSteps);
    MemGuideConfig step;
    ASSERT_TRUE(guide()->getConfigById(1, step));
    EXPECT_EQ(step.endTrigger, GuideSignal::START_TO_BUILD_HOUSE);
    ASSERT_EQ(step.optionList.size(), 4u);
    const MemGuideSubStep& slot = *std::next(step.optionList.begin());
    EXPECT_EQ(slot.moveGround, 1);
    // Slot 22 and the scale 1.2 are the values that the recorded ground call further down must
    // repeat.
    EXPECT_EQ(slot.moveGroundInfo.yx, 22);
    EXPECT_FLOAT_EQ(slot.moveGroundInfo.scale, 1.2f);
    // A sub-step without a ground move reads all zero.
    EXPECT_FLOAT_EQ(step.optionList.front().moveGroundInfo.scale, 0.f);
}

TEST_F(GuideFlow, BrokenScriptsGiveNoSteps) {
    // One row for each way to fail: text that is not JSON, a list that is a number, an array at
    // the top level, and an object without the list.
    const char* const scripts[] = {"not json", "{\"guideList\": 3}", "[1, 2]", "{\"other\": []}"};
    for (const char* text : scripts) {
        SCOPED_TRACE(text);
        provideAsset("Guide/broken.json", text);
        EXPECT_FALSE(guide()->initData("Guide/broken.json"));
        // The newcomer script with its 16 steps was loaded before, so 0 shows that a failed load
        // also clears the old steps and does not leave them running.
        EXPECT_EQ(guide()->maxStep(), 0);
    }
    EXPECT_FALSE(guide()->initData("Guide/absent.json"));
    EXPECT_EQ(guide()->maxStep(), 0);
    MemGuideConfig step;
    EXPECT_FALSE(guide()->getConfigById(1, step));
}

TEST_F(GuideFlow, ScriptFieldsReadTolerantly) {
    provideAsset("Guide/loose.json",
                 R"({"guideList": [{"id": 2.0, "nextId": "3", "name": 7, "optionList": [{"id": 1, "showNextDelay": 2}]},)"
                 R"( "junk"]})");
    ASSERT_TRUE(guide()->initData("Guide/loose.json"));
    // The plain string in the list is counted too, so there are two steps although only one has
    // usable fields. The number 2.0 is accepted as id 2, while the quoted "3" is not converted.
    EXPECT_EQ(guide()->maxStep(), 2);
    MemGuideConfig step;
    ASSERT_TRUE(guide()->getConfigById(2, step));
    // A value of the wrong type reads as its default.
    EXPECT_EQ(step.nextId, 0);
    EXPECT_EQ(step.name, "");
    ASSERT_EQ(step.optionList.size(), 1u);
    EXPECT_FLOAT_EQ(step.optionList.front().showNextDelay, 2.f);
}

TEST_F(GuideFlow, EachGuideTypeHasItsScript) {
    const char* const paths[] = {"",
                                 "Guide/guideconfig.json",
                                 "Guide/guidesecondcity.json",
                                 "Guide/guidebattle_1.json",
                                 "Guide/guidelostonecity.json",
                                 "Guide/guidelostallcity.json",
                                 ""};
    // The position in the table is the guide type; 0 and 6 have no script. The battle type gets
    // guidebattle_1.json because no task dialog is open here.
    for (int type = 0; type <= 6; ++type) EXPECT_EQ(guide()->getScriptPath(type), paths[type]) << type;
    // A type without a script keeps the steps already loaded.
    guide()->initGuideType(6);
    // The type changes even though no script was loaded for it, so type and steps can belong to
    // different guides from here on.
    EXPECT_EQ(guide()->getGuideType(), 6);
    EXPECT_EQ(guide()->maxStep(), kNewcomerSteps);
}

// ---- ground moves ----

TEST_F(GuideFlow, GroundSubStepMovesAndLightsTheSlot) {
    RecordingGround* ground = targetGround(kInner);
    attachLayer();
    guide()->initLayerWithStepId(1);
    EXPECT_EQ(shownStep(), 1);
    EXPECT_TRUE(guide()->isGuideState());
    // The first sub-step has no ground move, so nothing may be recorded before the signal.
    EXPECT_TRUE(ground->calls.empty());
    // The intro ends with the next button; the second sub-step brings the slot into view.
    guide()->triggerSignal(GuideSignal::GUIDE_LAYER_PRESS_NEXT);
    EXPECT_EQ(guide()->getTargetLayer()->getSubStep().id, 2);
    EXPECT_EQ(ground->calls, (std::vector<std::string>{"move 22 (360,640) x1.20", "light 22"}));
}

TEST_F(GuideFlow, GroundMovesNeedAScaleAndACityGround) {
    MemGuideGroundMoveInfo info;
    info.yx = 24;
    // A scale of 0 is what a sub-step without a move reads as, so it has to mean that the ground
    // stays where it is.
    info.scale = 0.f;
    RecordingGround* ground = targetGround(kOuter);
    guide()->moveGround(info);
    EXPECT_TRUE(ground->calls.empty());
    info.scale = 0.8f;
    guide()->moveGround(info);
    // One move makes two calls, the shift to the slot and its light-up.
    EXPECT_EQ(ground->calls.size(), 2u);
    // A plain node is no city ground. The move must notice that and do nothing, and the recording
    // ground, no longer the target, stays at two calls.
    guide()->setTargetGround(engine::Node::create());
    guide()->moveGround(info);
    EXPECT_EQ(ground->calls.size(), 2u);
}

TEST_F(GuideFlow, SavingTheSameStepRecordsNoEvent) {
    guide()->saveStep(3);
    // The step is already stored, so this call sends no event; otherwise a step shown again would
    // be counted twice.
    guide()->saveStep(3);
    guide()->saveStep(4);
    EXPECT_EQ(savedStep(), 4);
    EXPECT_EQ(guideEvents(), (std::vector<std::string>{"TUTORIAL_STEP_3", "TUTORIAL_STEP_4"}));
}

// ---- moving between steps ----

TEST_F(GuideFlow, TriggerStepSkipsInvalidStepsButShowsAnInvalidLastOne) {
    attachLayer();
    // Steps 5 to 8 are valid on a fresh account; a farm makes 5 invalid.
    addBuilding(1, kFarm, kOuter, 11, 1);
    guide()->triggerStepId(5);
    EXPECT_EQ(shownStep(), 6);
    // Step 15 needs a finished task and is the last one checked: 16 is always shown.
    guide()->triggerStepId(15);
    EXPECT_EQ(shownStep(), 16);

    // Only the steps are exchanged here. The guide type remains newcomer, so that guide's rules
    // still decide which steps are valid, while step 2 is now the last of the script.
    provideAsset("Guide/two.json", R"({"guideList": [{"id": 1, "nextId": 2}, {"id": 2, "nextId": 3, "optionList": [{"id": 1}]}]})");
    ASSERT_TRUE(guide()->initData("Guide/two.json"));
    // In the newcomer guide step 2 is not valid without an inner ground; as the last step it still shows.
    guide()->triggerStepId(2);
    EXPECT_EQ(shownStep(), 2);
}

TEST_F(GuideFlow, NextIdAboveTheStepCountEndsTheGuide) {
    targetGround(kInner);
    GuideLayer* layer = attachLayer();
    // Ending the guide takes the layer off its parent, which may drop the last reference. This
    // extra one keeps the layer readable for the checks and is given back at the end.
    layer->retain();
    guide()->initLayerWithStepId(16);
    ASSERT_EQ(shownStep(), 16);
    guide()->triggerSignal(GuideSignal::GUIDE_LAYER_PRESS_NEXT);
    EXPECT_FALSE(guide()->isGuideState());
    EXPECT_EQ(guide()->getTargetLayer(), nullptr);
    EXPECT_EQ(guide()->getTargetGround(), nullptr);
    EXPECT_EQ(layer->getParent(), nullptr);
    // The saved step stays at 16 after the end, which is how a later start knows that the guide is
    // finished.
    EXPECT_EQ(savedStep(), 16);
    layer->release();
}

// Steps without sub-steps end as soon as they are shown and go to their next step.
struct LoopCase {
    const char* name;
    int guideType;
    const char* script;
    // Empty: the walk starts at step 1; else step 1 is shown and this signal ends it.
    const char* signal;
};

// The walk has to notice when it returns to a step it has just passed without stopping, or it
// would never end. In "two steps" it goes 1, 2 and back to 1, and stops there. In the last case
// the signal ends step 1, steps 2 and 3 are passed, and 3 leads back to 2.
TEST_F(GuideFlow, WalkBackToAStepPassedWithoutASubStepEndsTheGuide) {
    const LoopCase cases[] = {
        {"self", GuideTypeNewcomer, R"({"guideList":[{"id":1,"nextId":1}]})", ""},
        {"self, other guide", GuideTypeSecondCity, R"({"guideList":[{"id":1,"nextId":1}]})", ""},
        {"ends by its own trigger", GuideTypeSecondCity, R"({"guideList":[{"id":1,"nextId":1,"endTrigger":"x"}]})", ""},
        {"two steps", GuideTypeSecondCity, R"({"guideList":[{"id":1,"nextId":2},{"id":2,"nextId":1}]})", ""},
        {"after a shown step", GuideTypeSecondCity,
         R"({"guideList":[{"id":1,"nextId":2,"endTrigger":"go","optionList":[{"id":1}]},)"
         R"({"id":2,"nextId":3},{"id":3,"nextId":2}]})",
         "go"},
    };
    // Made before the scripts: a provided asset hides the overlay's layout file.
    GuideLayer* layer = attachLayer();
    // Every case ends the guide and takes the layer off its parent. The extra reference lets the
    // next case attach the same layer again.
    layer->retain();
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the type loads that type's own script, so the loop script must be loaded after
        // it.
        guide()->initGuideType(c.guideType);
        provideAsset("Guide/loop.json", c.script);
        ASSERT_TRUE(guide()->initData("Guide/loop.json"));
        if (!layer->getParent()) uiLayer()->addWidget(layer);
        guide()->setTargetLayer(layer);
        // A new capture for each case, so that the message found belongs to this case.
        engine::LogCapture logs;
        if (*c.signal) {
            guide()->initLayerWithStepId(1);
            ASSERT_EQ(shownStep(), 1);
            // Stopping at a sub-step is no loop; the message may appear only after the signal has
            // started the walk.
            EXPECT_FALSE(logs.contains("loops back"));
            guide()->triggerSignal(c.signal);
        } else {
            guide()->initLayerWithStepId(1);
        }
        EXPECT_FALSE(guide()->isGuideState());
        EXPECT_EQ(layer->getParent(), nullptr);
        EXPECT_TRUE(logs.contains("loops back")) << (logs.lines().empty() ? "" : logs.lines().front());
    }
    layer->release();
}

// Step 1 shows a sub-step and waits, so going back to it is no endless walk. Step 2 is passed
// again in each of the three rounds, which shows that the memory of passed steps starts afresh
// with each signal.
TEST_F(GuideFlow, WalkBackToAStepThatShowsASubStepGoesOn) {
    attachLayer();
    guide()->initGuideType(GuideTypeSecondCity);
    provideAsset("Guide/back.json", R"({"guideList":[{"id":1,"nextId":2,"endTrigger":"go","optionList":[{"id":1}]},)"
                                    R"({"id":2,"nextId":1}]})");
    ASSERT_TRUE(guide()->initData("Guide/back.json"));
    engine::LogCapture logs;
    guide()->initLayerWithStepId(1);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        guide()->triggerSignal("go");
        EXPECT_EQ(shownStep(), 1);
        EXPECT_EQ(guide()->getTargetLayer()->getSubStep().id, 1);
    }
    EXPECT_FALSE(logs.contains("loops back")) << logs.lines().front();
}

TEST_F(GuideFlow, StepWithoutConfigLeavesTheShownStep) {
    attachLayer();
    guide()->initLayerWithStepId(9);
    // Neither 0 nor 40 is a step of the script. Such a request must not replace step 9 and must
    // not end the guide either.
    guide()->initLayerWithStepId(0);
    guide()->initLayerWithStepId(40);
    EXPECT_EQ(shownStep(), 9);
}

TEST_F(GuideFlow, SignalsWithoutALayerDoNothing) {
    SentRequests sent;
    // A finished task that the newcomer guide would claim, so the absence of a request is due to
    // the missing layer and not to a lack of rewards.
    completeTask(315);
    guide()->triggerSignal(GuideSignal::GUIDE_LAYER_PRESS_NEXT);
    HandlerHooks::triggerGuideSignal(GuideSignal::GET_REWARD);
    EXPECT_TRUE(sent.all().empty());
    EXPECT_FALSE(guide()->isGuideState());
}

TEST_F(GuideFlow, HandlerHooksReachTheGuide) {
    GuideManager::installHandlerHooks();
    cityScene();
    attachLayer();
    // The last step is shown, so a single signal ends the guide, and the end proves that the hook
    // passed it on.
    guide()->initLayerWithStepId(16);
    HandlerHooks::triggerGuideSignal(GuideSignal::GUIDE_LAYER_PRESS_NEXT);
    EXPECT_FALSE(guide()->isGuideState());
    HandlerHooks::showGuideType(GuideTypeLostOneCity);
    EXPECT_EQ(guide()->getGuideType(), GuideTypeLostOneCity);
    EXPECT_TRUE(guide()->isGuideState());
}

// ---- guides that run once ----

TEST_F(GuideFlow, NewerTaskRewardIsClaimedOncePerTask) {
    SentRequests sent;
    attachLayer();
    guide()->initLayerWithStepId(9);
    completeTask(315);
    // Nothing here changes the task, so it is still finished at the second and third signal. The
    // guide itself has to remember which task ids it has claimed.
    for (int i = 0; i < 3; ++i) guide()->triggerSignal(GuideSignal::OPEN_TASK_DIALOG);
    // Taking the requests also empties the record, so the count of 1 at the end is for task 316
    // alone.
    EXPECT_EQ(sent.take(), (std::vector<std::string>{"Task.getReward {\"tid\":315}"}));
    // A task outside the newcomer list is left to the player.
    completeTask(99);
    guide()->triggerSignal(GuideSignal::OPEN_TASK_DIALOG);
    EXPECT_TRUE(sent.take().empty());
    completeTask(316);
    guide()->triggerSignal(GuideSignal::OPEN_TASK_DIALOG);
    EXPECT_EQ(sent.count("Task.getReward"), 1);
}

TEST_F(GuideFlow, OtherGuidesClaimNoReward) {
    SentRequests sent;
    cityScene();
    guide()->showGuideType(GuideTypeSecondCity);
    // The same task and signal lead to a claim in the newcomer guide; here the guide type alone
    // makes the difference.
    completeTask(315);
    guide()->triggerSignal(GuideSignal::OPEN_TASK_DIALOG);
    EXPECT_TRUE(sent.all().empty());
}

TEST_F(GuideFlow, BattleGuideRunsOnce) {
    cityScene();
    guide()->showGuideType(GuideTypeBattle);
    EXPECT_TRUE(guide()->isGuideState());
    EXPECT_EQ(guide()->getGuideType(), GuideTypeBattle);
    // The mark is stored when the guide starts and not when it ends, so a guide that is broken off
    // does not come again.
    EXPECT_TRUE(store()->getBoolean(StoreKey::SAVE_GUIDE_BATTLE, false));
    GuideLayer* first = guide()->getTargetLayer();
    // A second request while the guide runs must not build a new layer, as that would throw the
    // player back to the first step.
    guide()->showGuideType(GuideTypeBattle);
    EXPECT_EQ(guide()->getTargetLayer(), first);

    freshGame();
    cityScene();
    store()->setBoolean(StoreKey::SAVE_GUIDE_BATTLE, true);
    guide()->showGuideType(GuideTypeBattle);
    EXPECT_FALSE(guide()->isGuideState());
}

TEST_F(GuideFlow, NoGuideWithoutACityScene) {
    // The city scene was never set, so there is no place to put a layer and the guide does not
    // start.
    guide()->showGuideType(GuideTypeSecondCity);
    EXPECT_FALSE(guide()->isGuideState());
}

TEST_F(GuideFlow, NewGuideReplacesTheRunningLayer) {
    TestSubScene* city = cityScene();
    guide()->showGuideType(GuideTypeSecondCity);
    GuideLayer* first = guide()->getTargetLayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), city->getUILayer()->getRootWidget());
    EXPECT_TRUE(store()->getBoolean(StoreKey::SAVE_GUIDE_SECOND_CITY, false));
    guide()->showGuideType(GuideTypeLostOneCity);
    GuideLayer* second = guide()->getTargetLayer();
    EXPECT_NE(second, first);
    EXPECT_EQ(guide()->getGuideType(), GuideTypeLostOneCity);
    EXPECT_EQ(second->getConfig().name, "lost_one_city");
    int layers = 0;
    // Counting the children shows that the first layer was really taken off the scene. If it were
    // only forgotten as the target, two overlays would lie on top of each other.
    for (engine::Node* child : city->getUILayer()->getRootWidget()->getChildren())
        if (dynamic_cast<GuideLayer*>(child)) ++layers;
    EXPECT_EQ(layers, 1);
}

TEST_F(GuideFlow, ForgottenSceneTakesNoMoreGuides) {
    TestSubScene* city = cityScene();
    // A scene that is not the remembered one must not clear it. Otherwise an old scene that leaves
    // late would take the new one away from the guide.
    guide()->removeTargetScene(TestSubScene::create(SubSceneTypeLogon));
    EXPECT_EQ(guide()->getCityScene(), city);
    guide()->removeTargetScene(city);
    EXPECT_EQ(guide()->getCityScene(), nullptr);
}

// The members remembered and rememberedAfter hold the stored id of the last login city, with 0 for
// none; doneAfter tells whether the guide is marked as shown once the check has run.
struct SecondCityCase {
    const char* name;
    std::vector<int> cities;
    int current;
    int remembered;
    bool expected;
    bool doneAfter;
    int rememberedAfter;
};

TEST_F(GuideFlow, SecondCityGuideDecision) {
    // With exactly two cities the guide is offered only if the current one differs from the
    // remembered one: 310040 against 205030 does, 205030 against itself does not. With a single
    // city the current id is remembered unless one is stored already, so 111111 stays. No city and
    // three cities both mark the guide as done without showing it.
    const SecondCityCase cases[] = {
        {"no city", {}, 0, 0, false, true, 0},
        {"first city remembered", {205030}, 205030, 0, false, false, 205030},
        {"first city kept", {205030}, 205030, 111111, false, false, 111111},
        {"second city, first shown", {205030, 310040}, 205030, 205030, false, false, 205030},
        {"second city shown", {205030, 310040}, 310040, 205030, true, false, 205030},
        {"three cities", {1, 2, 3}, 2, 1, false, true, 1},
    };
    for (const SecondCityCase& c : cases) {
        SCOPED_TRACE(c.name);
        freshGame();
        // Written after freshGame, which also replaces the store, so earlier values would be lost.
        prefs->setInt(StoreKey::LAST_LOGIN_CITY_ID, c.remembered);
        prefs->setBoolean(StoreKey::SAVE_GUIDE_SECOND_CITY, false);
        for (int cid : c.cities) addCity(cid);
        DataManager::getInstance()->getCity()->cid = c.current;
        // The check does more than answer: it may mark the guide as done or remember the current
        // city, so both stored values are compared after it.
        EXPECT_EQ(guide()->checkDoSecondGuide(), c.expected);
        EXPECT_EQ(store()->getBoolean(StoreKey::SAVE_GUIDE_SECOND_CITY, false), c.doneAfter);
        EXPECT_EQ(store()->getInt(StoreKey::LAST_LOGIN_CITY_ID, 0), c.rememberedAfter);
    }
    // Once shown, the guide is not offered again.
    cityScene();
    guide()->showGuideType(GuideTypeSecondCity);
    EXPECT_FALSE(guide()->checkDoSecondGuide());
}

} // namespace
} // namespace varnhelm::test
