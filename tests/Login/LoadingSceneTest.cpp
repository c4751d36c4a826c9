// The loading scene on the stepped clock: its two phases, the bar with the scan's share, the
// moving head and the view shown only on the way out of the logon scene.
#include <gtest/gtest.h>

#include <cmath>

#include "Core/BaseResource.h"
#include "Core/GameScene.h"
#include "Core/ResourceManager.h"
#include "Core/SubSceneFactory.h"
#include "Core/UITexMemoryManager.h"
#include "Login/LoginFixture.h"
#include "Scene/SceneFixture.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "View/Login/ContactUsPanel.h"
#include "View/Login/SceneLoading.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

// A loading scene whose image scan only ends when the test says so.
class HeldScanLoading : public SceneLoading {
public:
    ENGINE_CREATE_FUNC(HeldScanLoading)
    int scansStarted = 0;

protected:
    // Only counts and does not call the base, so no scan ever runs. The scene keeps waiting until
    // the test calls onTexScanComplete itself.
    void startUIImageScan() override { ++scansStarted; }
};

// The tests ask with their own items while the scene loads clones of them, so the match cannot
// rest on the address of the object.
bool isLoaded(const BaseResource& item) {
    return ResourceManager::getInstance()->getLoaded().contains(&item);
}

class LoadingScene : public LoginFixture {
protected:
    // The base fixture comes first because it brings up the logon scene; dropping the resource
    // manager afterwards also forgets whatever that start had marked as loaded.
    void SetUp() override {
        LoginFixture::SetUp();
        // Nothing loaded yet: each test says what is.
        ResourceManager::destroyInstance();
    }

    // The city's own set: the two items given.
    void cityNeeds(std::vector<BaseResource*> items) {
        // Takes ownership of the raw pointers. The vector is shared because a lambda holding
        // unique_ptrs directly could not be copied, and the items then live as long as the
        // registered lambda does.
        auto shared = std::make_shared<std::vector<std::unique_ptr<BaseResource>>>();
        for (BaseResource* item : items) shared->emplace_back(item);
        SubSceneFactory::registerSubScene(
            SubSceneTypeCity, []() -> BaseSubScene* { return TestCityScene::create(); },
            [shared](ResourceSetting& setting) {
                // Each call hands out clones, so the set can be asked for more than once while the
                // originals stay here.
                for (const auto& item : *shared) setting.addResource(item->clone());
            });
    }

    void markLoaded(const BaseResource& item) { ResourceManager::getInstance()->resourceLoaded(&item); }

    // Switches from the current sub-scene to the type through the loading scene.
    SceneLoading* switchTo(int type) {
        // An ordinary replace passes through the loading scene, so that is the current sub-scene
        // right afterwards. The result is null if it is of another type.
        view()->getRunningScene()->replaceScene(type);
        return dynamic_cast<SceneLoading*>(subScene());
    }

    void useHeldScan() {
        // Registers the held scene in place of the usual loading scene, so it has to be called
        // before switchTo.
        SubSceneFactory::registerSubScene(SubSceneTypeLoading,
                                          []() -> BaseSubScene* { return HeldScanLoading::create(); });
    }

    const PlistImageRes commonMisc{ResourceName::Plist::COMMON_MISC, ResourceName::Image::COMMON_MISC};
};

TEST_F(LoadingScene, EmptyListsRunTheBarAndSwitchOnTheFirstTickAtOneHundred) {
    // With the scan already reported as complete, no part of the bar is kept for it and the scan
    // share is 0.
    UITexMemoryManager::getInstance()->onScanUIImageComplete({});
    SceneLoading* loading = switchTo(SubSceneTypeCreateRole);
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->getUnloadList().empty());
    EXPECT_TRUE(loading->getLoadList().empty());
    // With nothing to unload or load the progress is complete at once; only the bar's run and the
    // tick hold back the switch.
    EXPECT_FLOAT_EQ(loading->getCurrentLoadPercent(), 1.f);
    EXPECT_FLOAT_EQ(loading->getScanShare(), 0.f);
    loading->retain(); // to read its bar after the switch
    int frames = 0;
    ASSERT_TRUE(stepUntil([&] {
        if (subSceneType() != SubSceneTypeLoading) return true;
        ++frames;
        return false;
    }));
    // Ticks are half a second apart, about 30 frames. The switch waits for a tick that finds the
    // bar at 100, so it comes at the first or, if the bar has just missed it, at the second, near
    // frame 60.
    EXPECT_GE(frames, 30) << "never before the first tick";
    EXPECT_LE(frames, 61) << "by the second tick at the latest";
    EXPECT_EQ(loading->getBar()->getPercent(), 100);
    EXPECT_EQ(subSceneType(), SubSceneTypeCreateRole);
    loading->release();
}

TEST_F(LoadingScene, UnloadsAllInOneTickThenLoadsOneATick) {
    const SoundRes a("music/a.ogg"), b("music/b.ogg"), c("music/c.ogg"), d("music/d.ogg");
    for (const BaseResource* item : std::initializer_list<const BaseResource*>{&a, &b, &c, &d, &commonMisc})
        markLoaded(*item);
    const MusicRes m1("music/city_bgm.ogg");
    const SoundRes s5("music/city_click.ogg");
    // The helper keeps what it is given, so it gets clones, and the items on the stack stay valid
    // for the lookups below.
    cityNeeds({m1.clone(), s5.clone()});

    SceneLoading* loading = switchTo(SubSceneTypeCity);
    ASSERT_NE(loading, nullptr);
    // Five items were marked as loaded, but only the four sounds are to go: the common sheet stays
    // although the city's own set does not name it. Being loaded already, it is not in the load
    // list either.
    ASSERT_EQ(loading->getUnloadList().size(), 4u);
    ASSERT_EQ(loading->getLoadList().size(), 2u);
    EXPECT_EQ(loading->getLoadList()[0]->getResIdentifier(), "music/city_bgm.ogg");

    stepFor(0.5);
    EXPECT_FALSE(isLoaded(a) || isLoaded(b) || isLoaded(c) || isLoaded(d)) << "all four in the first tick";
    EXPECT_FALSE(loading->isLoadPhase());
    EXPECT_FALSE(isLoaded(m1));

    stepFor(0.5);
    // Unloading ended in the first tick, and the second does nothing but change the phase. The
    // loads start with the third, one item a tick.
    ASSERT_TRUE(loading->isLoadPhase());
    EXPECT_FALSE(isLoaded(m1)) << "the switch takes a tick of its own";
    const float share = loading->getScanShare();
    // Four of the six items are done, and they fill only what the scan leaves of the bar. With a
    // share of 0.1, for example, this gives 0.1 + 4/6 * 0.9 = 0.7.
    EXPECT_FLOAT_EQ(loading->getCurrentLoadPercent(), share + 4.f / 6.f * (1.f - share));

    stepFor(0.5);
    EXPECT_TRUE(isLoaded(m1));
    EXPECT_FALSE(isLoaded(s5));
    stepFor(0.5);
    EXPECT_TRUE(isLoaded(s5));
    EXPECT_FLOAT_EQ(loading->getCurrentLoadPercent(), 1.f);
    ASSERT_TRUE(stepUntil([&] { return subSceneType() == SubSceneTypeCity; }, 90));
    EXPECT_TRUE(isLoaded(commonMisc));
}

TEST_F(LoadingScene, SheetsLoadTheirTexturesFirstAndRegisterAtTheEnd) {
    UITexMemoryManager::getInstance()->onScanUIImageComplete({});
    const PlistImageRes units("sheets/units.plist", "sheets/units.png");
    cityNeeds({units.clone()});
    SceneLoading* loading = switchTo(SubSceneTypeCity);
    ASSERT_NE(loading, nullptr);
    ASSERT_EQ(loading->getLoadList().size(), 2u); // the logon scene's sheet joins the city's
    bool registeredEarly = false;
    ASSERT_TRUE(stepUntil([&] {
        if (subSceneType() == SubSceneTypeCity) return true;
        // Looked at in every frame before the switch and remembered, so a sheet registered too
        // early is noticed even if a later frame would hide it.
        registeredEarly = registeredEarly || isLoaded(units);
        return false;
    }, 600));
    EXPECT_FALSE(registeredEarly) << "a sheet's frames join only once every texture is in";
    EXPECT_TRUE(isLoaded(units));
}

TEST_F(LoadingScene, RunningScanCreepsAndOnlyItsEndFinishes) {
    useHeldScan();
    SceneLoading* loading = switchTo(SubSceneTypeCreateRole);
    auto* held = dynamic_cast<HeldScanLoading*>(loading);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->scansStarted, 1);
    // A scan that is still running keeps a tenth of the bar for itself.
    EXPECT_FLOAT_EQ(loading->getScanShare(), 0.1f);
    stepFor(0.5);
    EXPECT_NEAR(loading->getScanProgress(), 0.05f, 1e-6f);
    stepFor(4.5);
    // Each tick closes a twentieth of the gap that is left. One tick gives 0.05 and ten give 1 -
    // 0.95^10, about 0.401, so the progress comes ever closer to 1 without arriving there.
    EXPECT_NEAR(loading->getScanProgress(), 1.f - std::pow(0.95f, 10.f), 1e-4f);
    EXPECT_LT(loading->getBar()->getPercent(), 100);
    // Five seconds would be plenty for lists without items; it is the scan alone that holds the
    // scene here.
    EXPECT_EQ(subSceneType(), SubSceneTypeLoading);

    loading->onTexScanComplete();
    ASSERT_TRUE(stepUntil([&] { return subSceneType() == SubSceneTypeCreateRole; }, 90));
}

// The place and width of the head at one percentage. x is counted from the middle of the bar: on
// 600 points, 10 percent is -300 + 60 = -240 and 94 percent is -300 + 564 = 264. The scale grows
// with the percentage, 0.2 at 4 and 0.5 at 10, and is 1 in the cases from 50 on.
struct HeadCase {
    int percent;
    bool shown;
    float x;
    float scaleX;
};

class LoadingHead : public LoadingScene, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(LoadingHead, FollowsTheBarBetweenFourAndNinetyFour) {
    SceneLoading* loading = SceneLoading::create();
    ASSERT_NE(loading, nullptr);
    loading->getBar()->setPercent(GetParam().percent);
    // The scene is created but never made the current one, so the frame update is called by hand
    // once the bar has its value.
    loading->updatePerFrame(0.f);
    EXPECT_EQ(loading->getHead()->isVisible(), GetParam().shown);
    // While the head is hidden its place has no meaning, and the zeros in those cases are not
    // compared.
    if (!GetParam().shown) return;
    EXPECT_FLOAT_EQ(loading->getHead()->getPositionX(), GetParam().x);
    EXPECT_FLOAT_EQ(loading->getHead()->getScaleX(), GetParam().scaleX);
    EXPECT_EQ(loading->getProgressText()->getStringValue(), "Loading " + std::to_string(GetParam().percent) + "%");
}

// The fixture's bar is 600 wide.
INSTANTIATE_TEST_SUITE_P(Percents, LoadingHead,
                         ::testing::Values(HeadCase{0, false, 0, 0}, HeadCase{3, false, 0, 0},
                                           HeadCase{4, true, -276.f, 0.2f}, HeadCase{10, true, -240.f, 0.5f},
                                           HeadCase{50, true, 0.f, 1.f}, HeadCase{94, true, 264.f, 1.f},
                                           HeadCase{95, false, 0, 0}, HeadCase{100, false, 0, 0}),
                         CaseNameFrom([](const HeadCase& c) { return caseName("Percent", c.percent); }));

// The sub-scene that is left, and whether the tip, the progress text and the contact panel are
// expected on the way out of it.
struct FromCase {
    int fromType;
    bool loginOnlyView;
};

class LoadingFrom : public LoadingScene, public ::testing::WithParamInterface<FromCase> {};

TEST_P(LoadingFrom, ShowsTipAndContactOnlyAfterTheLogonScene) {
    // The fixture already stands in the logon scene, so only the other starting points need a
    // change first. It is forced so that the test arrives there directly and the loading scene
    // under test is the first one after it.
    if (GetParam().fromType != SubSceneTypeLogon)
        view()->getRunningScene()->forceReplaceScene(GetParam().fromType, BundleData());
    ASSERT_EQ(subSceneType(), GetParam().fromType);
    SceneLoading* loading = switchTo(SubSceneTypeCreateRole);
    ASSERT_NE(loading, nullptr);
    const bool shown = GetParam().loginOnlyView;
    EXPECT_EQ(loading->getTipBack()->isVisible(), shown);
    EXPECT_EQ(loading->getProgressText()->isVisible(), shown);
    ASSERT_NE(loading->getContactPanel(), nullptr);
    EXPECT_EQ(loading->getContactPanel()->isVisible(), shown);
    // The texts are of interest only when they can be seen.
    if (!shown) return;
    const std::string tip = loading->getTipText()->getStringValue();
    // The tip is picked at random from the two in the test's texts, so either is right.
    EXPECT_TRUE(tip == "Tip one" || tip == "Tip two") << tip;
    // The back is fitted to the tip, 29 higher than the text, so this holds for whichever tip was
    // picked.
    EXPECT_FLOAT_EQ(loading->getTipBack()->getSize().height, loading->getTipText()->getSize().height + 29.f);
    EXPECT_EQ(loading->getProgressText()->getStringValue(), "Loading 0%");
}

INSTANTIATE_TEST_SUITE_P(Scenes, LoadingFrom,
                         ::testing::Values(FromCase{SubSceneTypeLogon, true}, FromCase{SubSceneTypeCreateRole, false},
                                           FromCase{SubSceneTypeCity, false}),
                         CaseNameFrom([](const FromCase& c) {
                             // The known scenes get readable names; a type added later falls back
                             // to its number.
                             return c.fromType == SubSceneTypeLogon ? "FromLogon"
                                    : c.fromType == SubSceneTypeCreateRole ? "FromCreateRole"
                                    : c.fromType == SubSceneTypeCity ? "FromCity"
                                    : caseName("FromSubScene", c.fromType);
                         }));

TEST_F(LoadingScene, NoTipsGiveAnEmptyTip) {
    // Loads texts holding the progress line but no tips, so the pick has nothing to choose from
    // and must still return a string.
    LocalizationManager::getInstance()->loadData(R"({"loading_ui_txt_current_progress": "<0>"})");
    EXPECT_EQ(SceneLoading::getRandomTipString(), "");
}

} // namespace
} // namespace varnhelm::test
