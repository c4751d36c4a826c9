// Sub-scene switches of the game scene and the view controller.

#include "Scene/SceneFixture.h"

#include "Core/ResourceManager.h"
#include "Core/SubSceneFactory.h"
#include "Util/ResourceName.h"

namespace varnhelm::test {
namespace {

using GameSceneSwitch = SceneFixture;

// Gives null both when there is no sub-scene and when it is of another class, so one ASSERT_NE on
// the result covers both cases.
TestLoadingScene* loadingScene(BaseSubScene* sub) { return dynamic_cast<TestLoadingScene*>(sub); }

// SetUp has already run view()->init() and one frame, so the first switch is over when the body
// starts. The log-on sub-scene is then current without a loading step, and the switches made below
// count as later ones.
TEST_F(GameSceneSwitch, FirstSwitchLoadsTheLogonSetAtOnceAndLaterOnesGoThroughLoading) {
    ASSERT_NE(gameScene(), nullptr);
    ASSERT_NE(subScene(), nullptr);
    EXPECT_EQ(subScene()->getType(), SubSceneTypeLogon);
    EXPECT_EQ(subScene()->getLocalZOrder(), 0);
    // This is the largest 32-bit signed integer, so no sibling can have a higher z-order than the
    // overlay layer.
    EXPECT_EQ(gameScene()->getOverlayLayer()->getLocalZOrder(), 2147483647);
    PlistImageRes common(ResourceName::Plist::COMMON_MISC, ResourceName::Image::COMMON_MISC);
    EXPECT_TRUE(ResourceManager::getInstance()->getLoaded().contains(&common));

    view()->gotoInCityScene();
    TestLoadingScene* loading = loadingScene(subScene());
    ASSERT_NE(loading, nullptr) << "a later switch shows the loading sub-scene first";
    EXPECT_EQ(loading->fromType, SubSceneTypeLogon);
    EXPECT_EQ(loading->toType, SubSceneTypeCity);
    EXPECT_EQ(loading->target.getInt(kBundleKeyCitySceneType), CitySceneTypeInner);

    // The loading scene's work done, it forces the switch itself.
    BaseSubScene* city = gameScene()->forceReplaceScene(loading->toType, loading->target);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(subScene(), city);
    EXPECT_EQ(city->getType(), SubSceneTypeCity);
    // The cast holds because the fixture registers TestCityScene, a TestSubScene, for the city
    // type. The bundle read here is the one that travelled through loading->target.
    EXPECT_EQ(static_cast<TestSubScene*>(city)->getBundle().getInt(kBundleKeyCitySceneType), CitySceneTypeInner);
    // The count is read after one more frame, which leaves room for a removal that finishes late.
    // Two children fit the city sub-scene and the overlay layer.
    step();
    EXPECT_EQ(gameScene()->getChildrenCount(), 2u) << "the loading sub-scene is gone";
}

// One row: where the game stands before the call, which switch is called, and the ground that the
// loading sub-scene must be handed.
struct CitySwitch {
    const char* name;
    int currentGround; // -1: not in the city
    void (ViewController::*go)();
    int expectedGround;
};

// The three direct switches ask for a fixed ground. gotoCurrentCityScene keeps outer and world,
// and falls back to inner when the city shows no ground or the current sub-scene is not a city.
TEST_F(GameSceneSwitch, CitySwitchesAskForTheirGround) {
    const CitySwitch cases[] = {
        {"inner", -1, &ViewController::gotoInCityScene, CitySceneTypeInner},
        {"outer", -1, &ViewController::gotoOutCityScene, CitySceneTypeOuter},
        {"world", -1, &ViewController::gotoWorldScene, CitySceneTypeWorld},
        {"current from the log-on", -1, &ViewController::gotoCurrentCityScene, CitySceneTypeInner},
        {"current none", CitySceneTypeNone, &ViewController::gotoCurrentCityScene, CitySceneTypeInner},
        {"current inner", CitySceneTypeInner, &ViewController::gotoCurrentCityScene, CitySceneTypeInner},
        {"current outer", CitySceneTypeOuter, &ViewController::gotoCurrentCityScene, CitySceneTypeOuter},
        {"current world", CitySceneTypeWorld, &ViewController::gotoCurrentCityScene, CitySceneTypeWorld},
    };
    for (const CitySwitch& c : cases) {
        SCOPED_TRACE(c.name);
        // Every ground from 0 up starts in the city, so the "current none" row enters a city whose
        // bundle says none, while -1 starts at the log-on.
        if (c.currentGround >= 0) {
            BundleData bundle;
            bundle.addInt(kBundleKeyCitySceneType, c.currentGround);
            // Forcing the switch sets the starting point without a loading step. For "current
            // outer" the bundle carries CitySceneTypeOuter, TestCityScene reports it through
            // getCitySceneType(), and the switch under test must ask for that same ground again.
            gameScene()->forceReplaceScene(SubSceneTypeCity, bundle);
        } else {
            // This also replaces the loading sub-scene that the row before left as the current
            // one, so no row depends on its predecessor.
            gameScene()->forceReplaceScene(SubSceneTypeLogon);
        }
        (view()->*c.go)();
        TestLoadingScene* loading = loadingScene(subScene());
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->toType, SubSceneTypeCity);
        EXPECT_EQ(loading->target.getInt(kBundleKeyCitySceneType), c.expectedGround);
    }
}

TEST_F(GameSceneSwitch, CreateRoleGoesThereWithAnEmptyBundle) {
    view()->gotoCreateRoleScene();
    TestLoadingScene* loading = loadingScene(subScene());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->toType, SubSceneTypeCreateRole);
    // isMember() is needed here because getInt() gives 0 for a missing key and could not tell an
    // absent ground from a stored 0.
    EXPECT_FALSE(loading->target.isMember(kBundleKeyCitySceneType));
}

TEST_F(GameSceneSwitch, UnknownTypeLeavesNoSubSceneAndTheFacadesDoNothing) {
    // No creator gives a sub-scene for type 5. The old sub-scene goes all the same, so the current
    // one is null for the rest of the test.
    EXPECT_EQ(gameScene()->forceReplaceScene(5), nullptr);
    EXPECT_EQ(subScene(), nullptr);
    TestDialog* dialog = TestDialog::create(-1);
    // With no sub-scene nothing takes the dialog as a child, so the test holds its own reference
    // to keep getParent() valid below. The release at the end balances it.
    dialog->retain();
    view()->showDialog(dialog);
    view()->showBottomMask();
    view()->hideDialog(-1);
    EXPECT_EQ(view()->getDialogCount(), 0);
    EXPECT_EQ(view()->getTopDialog(), nullptr);
    EXPECT_EQ(view()->getDialog(-1), nullptr);
    EXPECT_EQ(view()->getDialogAtIndex(0), nullptr);
    EXPECT_EQ(dialog->getParent(), nullptr);
    dialog->release();
}

TEST_F(GameSceneSwitch, WithoutALoadingSceneTheSwitchHappensDirectly) {
    // Registering a type again replaces its creator. This one gives null, so there is nothing to
    // call prepareShow() on, and the world ground must reach the city sub-scene directly. The
    // factory reset in SetUp and TearDown keeps the change inside this test.
    SubSceneFactory::registerSubScene(SubSceneTypeLoading, []() -> BaseSubScene* { return nullptr; });
    view()->gotoWorldScene();
    ASSERT_NE(subScene(), nullptr);
    EXPECT_EQ(subScene()->getType(), SubSceneTypeCity);
    EXPECT_EQ(static_cast<TestSubScene*>(subScene())->getBundle().getInt(kBundleKeyCitySceneType), CitySceneTypeWorld);
}

TEST_F(GameSceneSwitch, ResourceSetsByTypeShareTheLogonAndCityLostSets) {
    // The optional third argument adds the type's own items to its resource set. The set owns what
    // addResource() receives, hence the bare new.
    SubSceneFactory::registerSubScene(SubSceneTypeCity, []() -> BaseSubScene* { return TestCityScene::create(); },
                                      [](ResourceSetting& setting) { setting.addResource(new MusicRes("music/city.ogg")); });
    struct Case {
        int type;
        std::size_t items;
    };
    // The city's 2 items are the music added above and the common sheet, and the log-on's 1 item
    // shows that the music belongs to the city type alone. The other types give empty sets.
    for (const Case& c : {Case{SubSceneTypeCity, 2}, Case{SubSceneTypeLogon, 1}, Case{SubSceneTypeCityLost, 0},
                          Case{SubSceneTypeLoading, 0}, Case{SubSceneTypeCreateRole, 0}}) {
        ResourceSetting setting;
        BaseSubScene::getResourceSettingByType(c.type, setting);
        EXPECT_EQ(setting.size(), c.items) << "type " << c.type;
    }
    ResourceSetting city;
    BaseSubScene::getResourceSettingByType(SubSceneTypeCity, city);
    // The order counts: the type's own items come first and the common sheet follows.
    EXPECT_EQ(city.getResources()[0]->getResIdentifier(), "music/city.ogg");
    EXPECT_EQ(city.getResources()[1]->getResIdentifier(), ResourceName::Plist::COMMON_MISC);
}

TEST(BundleData, MissingMembersReadAsZeroOrEmpty) {
    BundleData bundle;
    EXPECT_EQ(bundle.getInt("cityscenetype"), 0);
    EXPECT_EQ(bundle.getFloat("x"), 0.f);
    EXPECT_EQ(bundle.getString("x"), "");
    bundle.addInt("n", 2);
    bundle.addInt("n", 3);
    bundle.addString("s", "text");
    bundle.addBool("b", true);
    // Adding under a key that exists replaces the value, so 2 and then 3 reads as 3. A stored
    // integer also reads as a float, but not as a string.
    EXPECT_EQ(bundle.getInt("n"), 3);
    EXPECT_EQ(bundle.getFloat("n"), 3.f);
    EXPECT_EQ(bundle.getString("s"), "text");
    EXPECT_EQ(bundle.getInt("s"), 0) << "a text never reads as a number";
    EXPECT_EQ(bundle.getString("n"), "");
    EXPECT_TRUE(bundle.isMember("b"));
    BundleData copy = bundle;
    copy.addInt("n", 9);
    EXPECT_EQ(bundle.getInt("n"), 3) << "a bundle is copied when passed";
}

} // namespace
} // namespace varnhelm::test
