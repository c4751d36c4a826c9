// How the city scene starts the tutorial: the newcomer guide on the inner city, the guide done
// when its first step cannot run, and the later guides of a second city and of lost cities.

#include "CityScene/CitySceneFixture.h"
#include "Base/LocalStoreManager.h"
#include "Model/DataManager.h"
#include "View/City/Bar/CityTopBar.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "View/Guide/GuideLayer.h"
#include "View/Guide/GuideManager.h"

namespace varnhelm::test {
namespace {

// Each test puts the saved guide step or the list of invaded cities in place first and then enters
// the city, because the scene reads both while it loads. The outcome is read back from the scene's
// guide layer, the guide manager and the saved step.
class CitySceneGuide : public CitySceneFixture {
protected:
    void SetUp() override {
        CitySceneFixture::SetUp();
        // The guide type sits in a singleton shared by the tests, so it is set to a known value
        // before each one.
        GuideManager::getInstance()->initGuideType(GuideTypeNewcomer);
    }
    // The fallback of -1 tells a step that was never saved from a saved step 0.
    static int savedStep() { return LocalStoreManager::getInstance()->getInt("save_guide_step", -1); }
    // The list and the separate count are raised together, since the scene is expected to clear
    // both. The id is the left count plus one, so different counts give different ids.
    static void addInvadedCity(int left) {
        MemInvadeCity city;
        city.id = left + 1;
        city.leftCityCount = left;
        DataManager::getInstance()->getInvadeCityList().push_back(city);
        DataManager::getInstance()->setInvadeCityCount(DataManager::getInstance()->getInvadeCityCount() + 1);
    }
};

TEST_F(CitySceneGuide, AFreshPlayerGetsTheNewcomerGuideOnTheInnerCity) {
    LocalStoreManager::getInstance()->setInt("save_guide_step", 0);
    // A finished guide is stored as maxStep, so the saved 0 is an unfinished guide only while
    // maxStep is larger.
    ASSERT_GT(GuideManager::getInstance()->maxStep(), 1);
    SceneBaseCity* scene = enterCity(CitySceneTypeInner);
    ASSERT_NE(scene, nullptr);
    GuideLayer* layer = scene->getGuideLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(GuideManager::getInstance()->getTargetLayer(), layer);
    EXPECT_EQ(GuideManager::getInstance()->getGuideType(), GuideTypeNewcomer);
    EXPECT_EQ(GuideManager::getInstance()->getTargetGround(), scene->getCurrentGround());
    // A second load makes no second layer.
    EXPECT_FALSE(scene->loadGuideLayer());
    EXPECT_EQ(countNodes<GuideLayer>(scene), 1);
}

TEST_F(CitySceneGuide, AnInvalidFirstStepMarksTheGuideDone) {
    LocalStoreManager::getInstance()->setInt("save_guide_step", 0);
    // A house on the first step's slot (22) makes step 1 impossible.
    MemBuilding house;
    house.id = 77;
    house.bid = 5;
    house.level = 1;
    house.inner = 1;
    house.x = 2;
    house.y = 2;
    DataManager::getInstance()->addBuilding(house);
    SceneBaseCity* scene = enterCity(CitySceneTypeInner);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGuideLayer(), nullptr);
    // The step goes from 0 straight to maxStep, which records the guide as finished although no
    // layer was made.
    EXPECT_EQ(savedStep(), GuideManager::getInstance()->maxStep());
}

TEST_F(CitySceneGuide, AFinishedGuideLoadsNoLayer) {
    // No step is saved here, so the test rests on the fixture's starting state counting as a
    // finished guide.
    SceneBaseCity* scene = enterCity(CitySceneTypeInner);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGuideLayer(), nullptr);
    EXPECT_EQ(countNodes<GuideLayer>(scene), 0);
}

TEST_F(CitySceneGuide, TheGuideButtonsWaitUntilStepFourteenIsBehind) {
    struct Case {
        int saved;
        bool shown;
    };
    // Step 14 itself still hides the buttons, so the limit is exclusive.
    for (const Case& c : {Case{14, false}, Case{1000, true}}) {
        LocalStoreManager::getInstance()->setInt("save_guide_step", c.saved);
        SceneBaseCity* scene = enterCity(CitySceneTypeInner);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getCityTopBar(), nullptr);
        EXPECT_EQ(scene->getCityTopBar()->isShowGuideButtons(), c.shown) << "saved step " << c.saved;
        step();
    }
}

TEST_F(CitySceneGuide, LostCitiesBringTheirGuideOnceAndEmptyTheList) {
    struct Case {
        std::vector<int> leftCounts;
        int guideType;
    };
    // Neither count in {2, 1} is 0, so one city was lost; {3, 0} holds a 0, which means no city
    // was left.
    for (const Case& c : {Case{{2, 1}, GuideTypeLostOneCity}, Case{{3, 0}, GuideTypeLostAllCity}}) {
        for (int left : c.leftCounts) addInvadedCity(left);
        SceneBaseCity* scene = enterCity(CitySceneTypeInner);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(GuideManager::getInstance()->getGuideType(), c.guideType);
        EXPECT_TRUE(DataManager::getInstance()->getInvadeCityList().empty());
        EXPECT_EQ(DataManager::getInstance()->getInvadeCityCount(), 0);
        // Puts the type back so that the second case does not start from the first one's guide.
        GuideManager::getInstance()->initGuideType(GuideTypeNewcomer);
        step();
    }
}

TEST_F(CitySceneGuide, TheOuterCityLoadsNoLaterGuide) {
    // A left count of 0 brings the guide for losing all cities on the inner city; here the entry
    // must stay in the list untouched.
    addInvadedCity(0);
    ASSERT_NE(enterCity(CitySceneTypeOuter), nullptr);
    EXPECT_EQ(DataManager::getInstance()->getInvadeCityList().size(), 1u);
}

} // namespace
} // namespace varnhelm::test
