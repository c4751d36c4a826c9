// The city scene's three modes: which grounds and top bars each load makes or keeps, and the
// events it raises.

#include "CityScene/CitySceneFixture.h"
#include "Core/GameController.h"
#include "View/City/Bar/CityTopBar.h"
#include "View/City/Bar/MainBottomBar.h"
#include "View/City/EmbeddedViews.h"
#include "View/City/Scene/CitySceneSwitchBanner.h"
#include "View/City/Scene/InCityGround.h"
#include "View/City/Scene/OutCityGround.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "View/World/WorldGround.h"
#include "View/World/WorldTopBar.h"
#include "Model/DataManager.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Each test enters the scene in one mode, switches with loadInner, loadOuter or loadWorld, and
// compares node pointers taken before and after. An equal pointer means the node was kept, a
// different one that it was rebuilt. The inner and outer city share one top bar, the world has its
// own, and a change of mode replaces the ground.
class CitySceneModes : public CitySceneFixture {};

TEST_F(CitySceneModes, BundleTypeChoosesTheFirstGround) {
    struct Case {
        int bundleType;
        int mode;
    };
    // Types 1 to 3 map to the mode of the same number; 0 and 7 lie outside that range and fall
    // back to mode 1, the inner city.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{0, 1}, Case{7, 1}}) {
        SceneBaseCity* scene = enterCity(c.bundleType);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getCitySceneType(), c.mode) << "bundle " << c.bundleType;
        step();
    }
}

TEST_F(CitySceneModes, InnerToOuterKeepsTheTopBarAndReplacesTheGround) {
    SceneBaseCity* scene = enterCity(CitySceneTypeInner);
    ASSERT_NE(scene, nullptr);
    CityTopBar* bar = scene->getCityTopBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(dynamic_cast<InCityGround*>(scene->getCurrentGround()), nullptr);

    scene->loadOuter();
    EXPECT_EQ(scene->getCityTopBar(), bar);
    EXPECT_NE(dynamic_cast<OutCityGround*>(scene->getCurrentGround()), nullptr);
    // One child means the inner ground left the layer during the call itself, with no frame
    // stepped in between.
    EXPECT_EQ(scene->getGameLayer()->getChildrenCount(), 1u);
}

// A switch may come from a press on the ground or the bar it takes away: both stay readable to
// the end of that press and are given up when the frame ends.
TEST_F(CitySceneModes, AGroundAndABarSwitchedAwayLiveToTheFrameEnd) {
    SceneBaseCity* scene = enterCity(CitySceneTypeOuter);
    ASSERT_NE(scene, nullptr);
    step();
    // These pointers are not retained on purpose: the test relies on the scene keeping both nodes
    // alive until the frame ends. A retain here would hide a node freed too early.
    engine::Node* ground = scene->getCurrentGround();
    engine::Node* bar = scene->getCurrentTopBar();
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(bar, nullptr);
    scene->loadWorld();
    // Both nodes are already detached and stopped, yet still readable, because no frame has ended
    // since the switch.
    EXPECT_EQ(ground->getParent(), nullptr);
    EXPECT_FALSE(ground->isRunning());
    EXPECT_EQ(bar->getParent(), nullptr);
    EXPECT_FALSE(bar->isRunning());
    // This ends the frame and lets the old ground and bar go, so neither pointer may be used after
    // it.
    step();
    EXPECT_NE(dynamic_cast<WorldGround*>(scene->getCurrentGround()), nullptr);
}

TEST_F(CitySceneModes, OuterToWorldToInnerMakesTwoNewTopBars) {
    SceneBaseCity* scene = enterCity(CitySceneTypeOuter);
    ASSERT_NE(scene, nullptr);
    engine::Node* first = scene->getCurrentTopBar();
    ASSERT_NE(dynamic_cast<CityTopBar*>(first), nullptr);
    // The extra reference keeps the first bar readable after the switch. It also keeps its address
    // taken, so a later bar cannot land on the same address and spoil the comparison of the two.
    first->retain();

    scene->loadWorld();
    auto* worldBar = dynamic_cast<WorldTopBar*>(scene->getCurrentTopBar());
    ASSERT_NE(worldBar, nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(worldBar->getDestLocationText(), "(30, 205)");
    EXPECT_NE(dynamic_cast<WorldGround*>(scene->getCurrentGround()), nullptr);
    // The world tints the game layer, and loading the inner city has to set it back to black, as
    // checked further down.
    EXPECT_EQ(scene->getGameLayer()->getColor(), engine::Color3B(85, 116, 22));

    worldBar->retain();
    scene->loadInner();
    CityTopBar* last = scene->getCityTopBar();
    ASSERT_NE(last, nullptr);
    // Going through the world gives up the city bar, so the inner city gets a new one, unlike a
    // direct change between outer and inner.
    EXPECT_NE(static_cast<engine::Node*>(last), first);
    EXPECT_EQ(worldBar->getParent(), nullptr);
    EXPECT_EQ(scene->getGameLayer()->getColor(), engine::Color3B(0, 0, 0));
    // These balance the two retains above.
    first->release();
    worldBar->release();
}

TEST_F(CitySceneModes, TheWorldTopBarFollowsTheView) {
    SceneBaseCity* scene = enterCity(CitySceneTypeWorld);
    ASSERT_NE(scene, nullptr);
    auto* ground = dynamic_cast<WorldGround*>(scene->getCurrentGround());
    auto* bar = dynamic_cast<WorldTopBar*>(scene->getCurrentTopBar());
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(bar, nullptr);
    ground->moveViewTo(12, 345);
    // The text changes within moveViewTo itself; neither a frame nor a reload is needed.
    EXPECT_EQ(bar->getDestLocationText(), "(12, 345)");
}

TEST_F(CitySceneModes, TheWorldTopBarMakerIsHandedTheCityAndTheGroundJustMade) {
    std::vector<std::pair<int, engine::Node*>> asked;
    EmbeddedViews::makeWorldTopBar.install([&asked](int cityId, engine::Node* ground) -> engine::ui::Widget* {
        asked.emplace_back(cityId, ground);
        return nullptr;
    });
    SceneBaseCity* scene = enterCity(CitySceneTypeWorld);
    ASSERT_NE(scene, nullptr);
    // Exactly one call is required before the first entry is read, which also shows that the bar
    // is asked for once per load.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, DataManager::getInstance()->getCurrentCityId());
    // The ground handed over is already the current one, so the ground has to be made before the
    // top bar.
    EXPECT_EQ(asked[0].second, scene->getCurrentGround());
    EXPECT_NE(dynamic_cast<WorldGround*>(asked[0].second), nullptr);
    EXPECT_EQ(scene->getCurrentTopBar(), nullptr);
}

TEST_F(CitySceneModes, WithoutTheWorldMakersTheWorldShowsNeitherAndTheCityStillLoads) {
    // The makers are emptied before the scene is entered, since entering in world mode would
    // already call them.
    EmbeddedViews::makeWorldGround.reset();
    EmbeddedViews::makeWorldTopBar.reset();
    SceneBaseCity* scene = enterCity(CitySceneTypeWorld);
    ASSERT_NE(scene, nullptr);
    // The mode still changes to the world even though there is nothing to show for it.
    EXPECT_EQ(scene->getCitySceneType(), CitySceneTypeWorld);
    EXPECT_EQ(scene->getCurrentGround(), nullptr);
    EXPECT_EQ(scene->getCurrentTopBar(), nullptr);
    EXPECT_EQ(scene->getGameLayer()->getChildrenCount(), 0u);

    // This switch starts with neither a ground nor a bar, so the scene must cope with having
    // nothing to remove.
    scene->loadInner();
    EXPECT_NE(dynamic_cast<InCityGround*>(scene->getCurrentGround()), nullptr);
    EXPECT_NE(scene->getCityTopBar(), nullptr);
}

TEST_F(CitySceneModes, LoadingTheWorldOnTheWorldRefreshesTroopsAndRebuildsNothing) {
    SceneBaseCity* scene = enterCity(CitySceneTypeWorld);
    ASSERT_NE(scene, nullptr);
    engine::Node* ground = scene->getCurrentGround();
    engine::Node* bar = scene->getCurrentTopBar();
    CitySceneSwitchBanner* banner = scene->getSwitchBanner();
    EventRecorder events(bus());
    // Listening starts after the scene is entered, so the events of the first load are not in the
    // record.
    events.listen({WorldTroopsRefresh, InnerCityShown, OuterCityShown, WorldShown});

    scene->loadWorld();
    // The order counts: the troops are refreshed before the world is announced as shown.
    EXPECT_EQ(events.take(), (std::vector<std::string>{"WorldTroopsRefresh()", "WorldShown()"}));
    EXPECT_EQ(scene->getCurrentGround(), ground);
    EXPECT_EQ(scene->getCurrentTopBar(), bar);
    EXPECT_EQ(scene->getSwitchBanner(), banner);
    // The count is 1 after the second load, so the ground heard the refresh once and the first
    // load did not count as one.
    EXPECT_EQ(dynamic_cast<WorldGround*>(ground)->getTroopRefreshCount(), 1);
}

TEST_F(CitySceneModes, EachLoadRaisesItsModeEventWithoutArguments) {
    SceneBaseCity* scene = enterCity(CitySceneTypeInner);
    ASSERT_NE(scene, nullptr);
    EventRecorder events(bus());
    // The troop refresh is listened for as well, to show that coming to the world from another
    // mode does not raise it.
    events.listen({InnerCityShown, OuterCityShown, WorldShown, WorldTroopsRefresh});
    scene->loadOuter();
    scene->loadWorld();
    scene->loadInner();
    // The inner city is already shown here; the load changes no mode but still raises the event.
    scene->loadInner();
    EXPECT_EQ(events.take(), (std::vector<std::string>{"OuterCityShown()", "WorldShown()", "InnerCityShown()",
                                                       "InnerCityShown()"}));
}

TEST_F(CitySceneModes, ReloadingTheInnerCityKeepsGroundBarAndBanner) {
    SceneBaseCity* scene = enterCity(CitySceneTypeInner);
    ASSERT_NE(scene, nullptr);
    engine::Node* ground = scene->getCurrentGround();
    CityTopBar* bar = scene->getCityTopBar();
    CitySceneSwitchBanner* banner = scene->getSwitchBanner();
    ASSERT_NE(banner, nullptr);
    // No frame is stepped between taking the pointers and comparing them, so the banner cannot
    // have faded out by itself.
    scene->loadInner();
    EXPECT_EQ(scene->getCurrentGround(), ground);
    EXPECT_EQ(scene->getCityTopBar(), bar);
    EXPECT_EQ(scene->getSwitchBanner(), banner);
}

TEST_F(CitySceneModes, TheBottomBarIsMadeOnceForTheScene) {
    SceneBaseCity* scene = enterCity(CitySceneTypeInner);
    ASSERT_NE(scene, nullptr);
    MainBottomBar* bottom = scene->getBottomBar();
    ASSERT_NE(bottom, nullptr);
    scene->loadOuter();
    scene->loadWorld();
    scene->loadInner();
    EXPECT_EQ(scene->getBottomBar(), bottom);
    // The getter could return the first bar while a second one hangs in the tree, so the nodes are
    // counted too.
    EXPECT_EQ(countNodes<MainBottomBar>(scene), 1);
}

TEST_F(CitySceneModes, TheSwitchBannerNamesTheModeAndGoesAfterItsFade) {
    SceneBaseCity* scene = enterCity(CitySceneTypeInner);
    ASSERT_NE(scene, nullptr);
    CitySceneSwitchBanner* banner = scene->getSwitchBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getRegionLabel()->getStringValue(), "Inner Harbour");
    EXPECT_EQ(banner->getMessageLabel()->getStringValue(), "In the walls");
    EXPECT_EQ(banner->getLocalZOrder(), 1);

    scene->loadWorld();
    // The pointer is fetched again because the change of mode puts up a banner with new texts.
    banner = scene->getSwitchBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getRegionLabel()->getStringValue(), "World");
    EXPECT_EQ(banner->getMessageLabel()->getStringValue(), "The realm");

    // The banner is still there after 2.4 s and gone after 2.4 + 0.2 = 2.6 s, so its end lies
    // between the two, counted from loadWorld.
    stepFor(2.4);
    EXPECT_NE(scene->getSwitchBanner(), nullptr);
    stepFor(0.2);
    EXPECT_EQ(scene->getSwitchBanner(), nullptr);
}

} // namespace
} // namespace varnhelm::test
