// The tutorial on the real city scene: a new player's inner city starts the newcomer guide, its
// sub-steps move the ground, and steps switch the city view.

#include "CityScene/CitySceneFixture.h"
#include "Base/LocalStoreManager.h"
#include "Core/ViewController.h"
#include "Model/MemBuilding.h"
#include "Scene/SceneFixture.h"
#include "Model/DataManager.h"
#include "View/City/Scene/InCityGround.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "View/Guide/GuideLayer.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"

namespace varnhelm::test {
namespace {

class GuideInCity : public CitySceneFixture {
protected:
    void SetUp() override {
        CitySceneFixture::SetUp();
        // Tests below overwrite this saved step after init and still get the guide they ask for,
        // because the step is read when the city is entered. A test has to set it before
        // enterCity.
        LocalStoreManager::getInstance()->setInt(StoreKey::SAVE_GUIDE_STEP, 0);
        guide()->init();
    }
    GuideManager* guide() { return GuideManager::getInstance(); }
};

TEST_F(GuideInCity, NewPlayerSeesStepOneAndTheGroundMovesToTheHouseSlot) {
    SceneBaseCity* scene = enterCity(CitySceneTypeInner);
    ASSERT_NE(scene, nullptr);
    GuideLayer* layer = guide()->getTargetLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getConfig().id, 1);
    EXPECT_EQ(layer->getParent(), scene->getUILayer());
    auto* ground = dynamic_cast<InCityGround*>(scene->getCurrentGround());
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(guide()->getTargetGround(), ground);

    // The first sub-step leaves the ground alone; this signal moves on to the second, which
    // carries the ground move.
    guide()->triggerSignal(GuideSignal::GUIDE_LAYER_PRESS_NEXT);
    ASSERT_EQ(layer->getSubStep().id, 2);
    // Scale and position are read after 0.4 seconds, by when the move to the slot must have ended.
    stepFor(0.4);
    EXPECT_FLOAT_EQ(ground->getScale(), 1.2f);
    EXPECT_EQ(ground->getPosition(), engine::Point(360, 640));
}

TEST_F(GuideInCity, OuterStepSwitchesTheViewAndClosesDialogs) {
    SceneBaseCity* scene = enterCity(CitySceneTypeInner);
    ASSERT_NE(guide()->getTargetLayer(), nullptr);
    ViewController::getInstance()->showDialog(TestDialog::create(-5));
    // Makes sure the dialog is really open, so that the count of 0 after the step is the step's
    // doing.
    ASSERT_EQ(scene->getDialogCount(), 1);
    // Step 5 plays in the outer city while the scene shows the inner one, so the view has to
    // change before the step is shown.
    guide()->triggerStepId(5);
    EXPECT_EQ(scene->getDialogCount(), 0);
    EXPECT_EQ(scene->getCitySceneType(), CitySceneTypeOuter);
    ASSERT_NE(guide()->getTargetLayer(), nullptr);
    EXPECT_EQ(guide()->getTargetLayer()->getConfig().id, 5);
}

TEST_F(GuideInCity, HouseOnTheFirstSlotMarksTheGuideDone) {
    MemBuilding house;
    house.id = 40;
    house.bid = 5;
    house.level = 1;
    house.inner = 1;
    // An x and y of 2 give slot 22, the one the first step leads to. With the house already there
    // nothing is left to teach, so the saved step goes from 0 straight to 16, the last one.
    house.x = 2;
    house.y = 2;
    DataManager::getInstance()->addBuilding(house);
    enterCity(CitySceneTypeInner);
    EXPECT_EQ(LocalStoreManager::getInstance()->getInt(StoreKey::SAVE_GUIDE_STEP, 0), 16);
    EXPECT_FALSE(guide()->isGuideState());
}

TEST_F(GuideInCity, ResumeSavesAndSkipsStepsThatCannotRun) {
    LocalStoreManager::getInstance()->setInt(StoreKey::SAVE_GUIDE_STEP, 4);
    // The guide resumes after the saved step 4. These two outer buildings make steps 5 and 6
    // pointless, so it goes on to 7 and saves 6, the last step it passed. The ids 41 and 42 keep
    // the buildings apart.
    for (int kind : {1, 2}) {
        MemBuilding field;
        field.id = 40 + kind;
        field.bid = kind;
        field.level = 1;
        field.inner = 0;
        field.x = kind;
        field.y = 4;
        DataManager::getInstance()->addBuilding(field);
    }
    SceneBaseCity* scene = enterCity(CitySceneTypeInner);
    ASSERT_NE(guide()->getTargetLayer(), nullptr);
    EXPECT_EQ(guide()->getTargetLayer()->getConfig().id, 7);
    EXPECT_EQ(LocalStoreManager::getInstance()->getInt(StoreKey::SAVE_GUIDE_STEP, 0), 6);
    // Step 7 is an outer-city step.
    EXPECT_EQ(scene->getCitySceneType(), CitySceneTypeOuter);
}

TEST_F(GuideInCity, FinishedGuideShowsNothing) {
    // 16 is the last step, so there is no later one to resume with.
    LocalStoreManager::getInstance()->setInt(StoreKey::SAVE_GUIDE_STEP, 16);
    enterCity(CitySceneTypeInner);
    EXPECT_FALSE(guide()->isGuideState());
}

} // namespace
} // namespace varnhelm::test
