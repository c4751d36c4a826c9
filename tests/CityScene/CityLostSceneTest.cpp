// The city-lost sub-scene: which notice its bundle shows, and the way back to the log-on scene.

#include "CityScene/CitySceneFixture.h"
#include "View/City/Scene/CurrentCityLostDialog.h"
#include "View/City/Scene/LastCityLostDialog.h"
#include "View/City/Scene/SceneCityLost.h"
#include "ui/Button.h"

namespace varnhelm::test {
namespace {

// Enters the city-lost sub-scene through the game scene's switch and checks what the player gets
// there. enterLost packs two flags into a bundle, forceReplaceScene hands it to the new scene, and
// the scene opens at most one notice from it. The tests then look at that notice, press the back
// key against it, and tap its confirm button to reach the loading scene bound for log-on.
class CityLostScene : public CitySceneFixture {
protected:
    void SetUp() override {
        CitySceneFixture::SetUp();
        addPicture(SceneCityLost::kBackgroundFile, 720, 1280);
    }
    SceneCityLost* enterLost(bool last, bool current) {
        BundleData bundle;
        // A false argument leaves its key out of the bundle, so the {false, false} row covers a
        // bundle with no keys at all.
        if (last) bundle.addBool(SceneCityLost::kBundleLastCityLost, true);
        if (current) bundle.addBool(SceneCityLost::kBundleCurrentCityLost, true);
        return dynamic_cast<SceneCityLost*>(gameScene()->forceReplaceScene(SubSceneTypeCityLost, bundle));
    }
};

TEST_F(CityLostScene, TheBundleChoosesTheNotice) {
    struct Case {
        bool last;
        bool current;
        int dialogType; // 0: none
    };
    // The first row sets both flags and still expects -82, so the last-city notice wins over the
    // current-city one.
    for (const Case& c : {Case{true, true, -82}, Case{true, false, -82}, Case{false, true, -81}, Case{false, false, 0}}) {
        SceneCityLost* scene = enterLost(c.last, c.current);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getType(), SubSceneTypeCityLost);
        EXPECT_EQ(scene->getDialogCount(), c.dialogType == 0 ? 0 : 1);
        if (c.dialogType != 0) {
            EXPECT_EQ(scene->getTopDialog()->getDialogType(), c.dialogType);
        }
        ASSERT_NE(scene->getBackground(), nullptr);
        EXPECT_EQ(scene->getBackground()->getLocalZOrder(), -1);
        EXPECT_EQ(scene->getBackground()->getPosition(), engine::Point(360, 640));
        step();
    }
}

TEST_F(CityLostScene, TheBackKeyClosesNeitherNotice) {
    for (bool last : {true, false}) {
        // Passing last and !last sets exactly one flag, so each pass meets a different notice.
        SceneCityLost* scene = enterLost(last, !last);
        ASSERT_NE(scene, nullptr);
        stepFor(0.5);
        back();
        stepFor(0.5);
        EXPECT_EQ(scene->getDialogCount(), 1) << (last ? "last" : "current");
    }
}

TEST_F(CityLostScene, ConfirmingLeadsToTheLogonScene) {
    SceneCityLost* scene = enterLost(false, true);
    ASSERT_NE(scene, nullptr);
    auto* dialog = dynamic_cast<CurrentCityLostDialog*>(scene->getTopDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isBackable());
    EXPECT_FALSE(dialog->isNeedMask());
    stepFor(0.5);
    tapWidget(dialog->getConfirmButton());
    auto* loading = dynamic_cast<TestLoadingScene*>(subScene());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->toType, SubSceneTypeLogon);
    EXPECT_TRUE(loading->target.getValue().empty());
}

} // namespace
} // namespace varnhelm::test
