// The level-up banner: its rows by the gains, its base line with and without the web view, and
// its silence under a battle.

#include "CityScene/CitySceneFixture.h"
#include "Base/WebView.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "View/Battle/BattleStrategyControlDialog.h"
#include "View/Battle/BattleStrategyReplayDialog.h"
#include "View/City/Scene/LevelUpBanner.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "spine/SkeletonAnimation.h"
#include "sprites/Sprite.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Only the two gains vary between the tests; the building and its level are fixed because no check
// here depends on them.
MemBuildingLevelUpInfo gains(int exp, int prestige) {
    MemBuildingLevelUpInfo info;
    info.expAdd2Chief = exp;
    info.prestigeAdd = prestige;
    info.bid = 5;
    info.level = 2;
    return info;
}

// The banner belongs to the scene and is reused for each level-up. Tests either set its content
// directly through setContentAndPosition, to check the layout, or raise BuildingLevelUp on the
// bus, to check the animation and when it is held back.
class LevelUpBanners : public CitySceneFixture {
protected:
    void SetUp() override {
        CitySceneFixture::SetUp();
        scene = enterCity(CitySceneTypeInner);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them again.
        ASSERT_NE(scene, nullptr);
        banner = scene->getLevelUpBanner();
        ASSERT_NE(banner, nullptr);
    }
    void showWebView(float y, float height) {
        // The web view is reached through Java calls, so the activity and its methods are
        // registered before showUrl. The signatures must match the calls: (IIIIZ)V takes four ints
        // and a boolean and returns nothing.
        JavaCallHelper::registerSingleton(java::kActivityClass, "getJavaActivity", "()Ljava/lang/Object;");
        JavaCallHelper::registerInstance(java::kActivityClass, "displayWebView", "(IIIIZ)V",
                                         [](const JavaCall&) { return JavaValue(); });
        JavaCallHelper::registerInstance(java::kActivityClass, "updateURL", "(Ljava/lang/String;)V",
                                         [](const JavaCall&) { return JavaValue(); });
        // This answer makes the web view count as shown, which is what moves the base line.
        JavaCallHelper::registerInstance(java::kActivityClass, "isWebViewShown", "()Z",
                                         [](const JavaCall&) { return JavaValue(true); });
        // Of these numbers only y and height enter the base line.
        WebView::showUrl("https://example.org/", 0, y, 720, height, false);
    }

    SceneBaseCity* scene = nullptr;
    LevelUpBanner* banner = nullptr;
};

TEST_F(LevelUpBanners, RowsStandByTheGainsTheyShow) {
    struct Case {
        int exp;
        int prestige;
        bool expShown;
        bool prestigeShown;
        float expY;
        float prestigeY;
    };
    // With experience only, its row drops 30 below the base line and the prestige row is hidden.
    for (const Case& c : {Case{30, 12, true, true, 740, 740}, Case{30, 0, true, false, 710, 740},
                          Case{0, 12, false, true, 740, 770}, Case{0, 0, false, false, 710, 770}}) {
        // Each row moves by the other one's gain, from a base line of 740. Without prestige the
        // experience row stands at 740 - 30 = 710; without experience the prestige row stands at
        // 740 + 30 = 770. With neither, both shifts apply although both rows are hidden. The
        // banner is reused across the cases, so positions must be set afresh and not added up.
        scene->setContentAndPosition(gains(c.exp, c.prestige));
        EXPECT_EQ(banner->getExpRow()->isVisible(), c.expShown) << c.exp << "/" << c.prestige;
        EXPECT_EQ(banner->getPrestigeRow()->isVisible(), c.prestigeShown) << c.exp << "/" << c.prestige;
        EXPECT_FLOAT_EQ(banner->getExpRow()->getPositionY(), c.expY) << c.exp << "/" << c.prestige;
        EXPECT_FLOAT_EQ(banner->getPrestigeRow()->getPositionY(), c.prestigeY) << c.exp << "/" << c.prestige;
        // The background stays on the base line whatever the gains, and without a web view there
        // is no rise.
        EXPECT_FLOAT_EQ(banner->getBackground()->getPositionY(), 740.f);
        EXPECT_FLOAT_EQ(banner->getRiseOffset(), 0.f);
    }
    scene->setContentAndPosition(gains(30, 12));
    EXPECT_EQ(banner->getExpLabel()->getStringValue(), "Exp +30");
    EXPECT_EQ(banner->getPrestigeLabel()->getStringValue(), "Prestige +12");
    EXPECT_EQ(banner->getExpLabel()->getColor(), engine::Color3B(54, 255, 0));
}

TEST_F(LevelUpBanners, AShownWebViewMovesTheBaseLineAboveIt) {
    showWebView(300, 500);
    scene->setContentAndPosition(gains(30, 0));
    // 300 + 500 + 80.
    EXPECT_FLOAT_EQ(banner->getBackground()->getPositionY(), 880.f);
    // The 30 for a missing prestige gain is taken from the raised line: 880 - 30 = 850.
    EXPECT_FLOAT_EQ(banner->getExpRow()->getPositionY(), 850.f);
    EXPECT_FLOAT_EQ(banner->getPrestigeRow()->getPositionY(), 880.f);
    // The rise is the distance from the usual base line: 880 - 740 = 140.
    EXPECT_FLOAT_EQ(banner->getRiseOffset(), 140.f);
    ASSERT_NE(banner->getEffect(), nullptr);
    EXPECT_FLOAT_EQ(banner->getEffect()->getPositionY(), 880.f);
}

TEST_F(LevelUpBanners, TheNotificationRunsTheBannerAndItsEffect) {
    MemBuildingLevelUpInfo info = gains(30, 12);
    // The event carries the address of a local, so info has to outlive the call.
    bus()->trigger(BuildingLevelUp, {&info});
    stepFor(0.6);
    ASSERT_NE(banner->getEffect()->getCurrent(0), nullptr);
    EXPECT_EQ(banner->getEffect()->getCurrent(0)->animation, "animation");
    // The effect plays once per level-up and does not repeat.
    EXPECT_FALSE(banner->getEffect()->getCurrent(0)->loop);
    stepFor(0.3);
    EXPECT_EQ(banner->getBackground()->getOpacity(), 255);
    EXPECT_EQ(banner->getPrestigeRow()->getOpacity(), 255);
    // At 0.9 s the background and the prestige row are fully opaque, while the experience row only
    // has to be visible, so it may still be fading in.
    EXPECT_GT(banner->getExpRow()->getOpacity(), 0);
    // 0.6 + 0.3 + 2.5 = 3.4 s after the event the whole run is over.
    stepFor(2.5);
    EXPECT_EQ(banner->getBackground()->getOpacity(), 0);
    EXPECT_EQ(banner->getExpRow()->getOpacity(), 0);
    // The rows float up and then wait on the base line for the next time.
    EXPECT_FLOAT_EQ(banner->getExpRow()->getPositionY(), 740.f);
    EXPECT_FLOAT_EQ(banner->getPrestigeRow()->getPositionY(), 740.f);
}

TEST_F(LevelUpBanners, NothingShowsDuringALiveBattleOrAReplay) {
    for (int type : {-64, -65}) {
        // The casts give both branches the common base type, which the conditional expression
        // needs.
        BaseDialog* dialog = type == -64 ? static_cast<BaseDialog*>(BattleStrategyControlDialog::create())
                                         : static_cast<BaseDialog*>(BattleStrategyReplayDialog::create());
        ASSERT_NE(dialog, nullptr);
        // Makes sure the dialog really carries the type this pass is about before the silence is
        // put down to it.
        EXPECT_EQ(dialog->getDialogType(), type);
        view()->showDialog(dialog);
        MemBuildingLevelUpInfo info = gains(30, 12);
        bus()->trigger(BuildingLevelUp, {&info});
        stepFor(1.0);
        // Without a battle the background is fully opaque by 0.9 s, so zero after a full second
        // means the banner never ran.
        EXPECT_EQ(banner->getBackground()->getOpacity(), 0) << type;
        // An empty track shows that the effect was not started either.
        EXPECT_EQ(banner->getEffect()->getCurrent(0), nullptr) << type;
        // Takes the dialog away so that the next pass has only its own dialog open.
        view()->removeDialog(dialog);
    }
}

} // namespace
} // namespace varnhelm::test
