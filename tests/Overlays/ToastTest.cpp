/*
 * Adds toasts through the manager and follows them in simulated time: they rise, stay, fade and
 * leave both the manager's list and the overlay layer. The manager keeps the newest toast first,
 * which the helper newest() relies on. Other tests cover what decides whether a toast appears at
 * all, namely the guide state and certain open dialogs, and what limits its height, a shown web
 * page. Sounds are checked through the fixture's record of what was played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Service/ServiceHooks.h"
#include "Base/WebView.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Overlays/OverlayFixture.h"
#include "View/Guide/GuideManager.h"
#include "Core/Overlay/Toast.h"
#include "Core/Overlay/ToastManager.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class Toasts : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        for (int type = 0; type <= 5; ++type) addPicture(Toast::getIconFile(type), 48, 48);
    }
    ToastManager* toasts() { return ToastManager::getInstance(); }
    // Null when the list is empty, so a test asserts on the result before using a toast that may
    // have been refused.
    Toast* newest() { return toasts()->getToasts().empty() ? nullptr : toasts()->getToasts().front(); }
};

TEST_F(Toasts, OneLineToastIs720By150AndRisesTo220) {
    toasts()->addToast(ToastTypeSuccess, "Built", false);
    Toast* toast = newest();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getParent(), gameScene()->getOverlayLayer());
    EXPECT_EQ(toast->getLocalZOrder(), GameScene::kToastZOrder);
    EXPECT_EQ(toast->getSize(), engine::Size(720, 150));
    // The label is 102 high at least, and the strip adds 48 around it: 102 + 48 = 150. Fifteen
    // lines give 300 + 48 = 348 in the next test.
    EXPECT_EQ(toast->getTextLabel()->getSize(), engine::Size(540, 102));
    EXPECT_EQ(toast->getTextLabel()->getStringValue(), "Built");
    EXPECT_EQ(toast->getPosition(), engine::Point(0, 0));

    stepFor(0.2 + kFrame); // 220 / 1100 s
    EXPECT_EQ(toast->getPosition(), engine::Point(0, 220));
    // Still opaque about 1.6 s after the start; by 1.7 s the fade is running, and by 1.95 s the
    // toast is gone. The extra frames absorb rounding to whole steps.
    stepFor(1.4);
    EXPECT_EQ(toast->getDisplayedOpacity(), 255);
    stepFor(0.1 + kFrame); // the fade has begun
    EXPECT_LT(toast->getDisplayedOpacity(), 255);
    EXPECT_EQ(toasts()->getToasts().size(), 1u);
    stepFor(0.25 + kFrame);
    EXPECT_TRUE(toasts()->getToasts().empty());
    // Leaving the manager's list is not enough: the node must also be off the layer, or it would
    // stay on screen.
    for (engine::Node* child : gameScene()->getOverlayLayer()->getChildren())
        EXPECT_EQ(dynamic_cast<Toast*>(child), nullptr);
}

TEST_F(Toasts, TallTextGrowsTheLabelAndTheStrip) {
    // 15 lines of the layout's 20-point font render 300 high.
    std::string text = "line";
    for (int i = 1; i < 15; ++i) text += "\nline";
    toasts()->addToast(ToastTypeSuccess, text, false);
    Toast* toast = newest();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getTextLabel()->getSize(), engine::Size(540, 300));
    EXPECT_EQ(toast->getTextLabel()->getTextAreaSize(), engine::Size(540, 300));
    EXPECT_EQ(toast->getSize(), engine::Size(720, 348));
}

struct IconCase {
    int type;
    const char* icon;
    const char* sound;
};

TEST_F(Toasts, EachTypeShowsItsIconAndPlaysItsSound) {
    const IconCase cases[] = {
        {0, "TarnholtUI/common_ui/toast_icon_treasure.png", "music/toast_success.ogg"},
        {1, "TarnholtUI/common_ui/toast_icon_success.png", "music/toast_success.ogg"},
        {2, "TarnholtUI/common_ui/toast_icon_fail.png", "music/toast_fail.ogg"},
        {3, "TarnholtUI/common_ui/toast_icon_rank.png", "music/toast_success.ogg"},
        {4, "TarnholtUI/common_ui/toast_icon_alert.png", "music/toast_success.ogg"},
        {5, "TarnholtUI/common_ui/toast_icon_mail.png", "music/toast_success.ogg"},
        {9, "TarnholtUI/common_ui/toast_icon_success.png", "music/toast_success.ogg"},
    };
    for (const IconCase& c : cases) {
        // Toasts and sounds pile up over the loop, so each case compares with the state just
        // before it. One more sound in total and one more of the expected file means nothing else
        // was played. Type 9 has no entry of its own and falls back to the success icon.
        const std::vector<std::string> before = playedSounds();
        toasts()->addToast(c.type, "news", true);
        ASSERT_NE(newest(), nullptr);
        EXPECT_EQ(newest()->getIcon()->getTextureFile(), c.icon) << c.type;
        const std::vector<std::string> after = playedSounds();
        EXPECT_EQ(after.size(), before.size() + 1) << c.type;
        EXPECT_EQ(std::count(after.begin(), after.end(), c.sound), std::count(before.begin(), before.end(), c.sound) + 1)
            << c.type;
    }
}

TEST_F(Toasts, SilentWhenNoSoundIsAsked) {
    toasts()->addToast(ToastTypeFail, "quiet", false);
    ASSERT_NE(newest(), nullptr);
    EXPECT_TRUE(playedSounds().empty());
}

TEST_F(Toasts, NewestIsFirstAndTogetherTheyRiseAlongOnePath) {
    toasts()->addToast(ToastTypeSuccess, "first", false);
    Toast* first = newest();
    toasts()->addToast(ToastTypeSuccess, "second", false);
    ASSERT_EQ(toasts()->getToasts().size(), 2u);
    EXPECT_EQ(toasts()->getToasts().back(), first);
    // Both are added before a frame runs, and 0.3 s is longer than the 0.2 s rise, so both have
    // reached the same end position.
    stepFor(0.3);
    EXPECT_EQ(newest()->getPosition(), first->getPosition());
}

// Parameter 0 stands for the running guide; a negative one is the type of the dialog to open.
class SuppressedToasts : public Toasts, public ::testing::WithParamInterface<int> {};

TEST_P(SuppressedToasts, NeverShowNorSound) {
    const int dialogType = GetParam();
    if (dialogType == 0) {
        GuideManager::getInstance()->setGuideState(true);
    } else {
        view()->showDialog(TestDialog::create(dialogType));
    }
    toasts()->addToast(ToastTypeSuccess, "hidden", true);
    EXPECT_TRUE(toasts()->getToasts().empty());
    EXPECT_TRUE(playedSounds().empty());
    // Dropped, not kept for later.
    GuideManager::getInstance()->setGuideState(false);
    // With both causes lifted, two frames give a toast held back in a queue the chance to appear.
    view()->removeAllDialogs();
    step(2);
    EXPECT_TRUE(toasts()->getToasts().empty());
}

INSTANTIATE_TEST_SUITE_P(Toasts, SuppressedToasts, ::testing::Values(0, -64, -65),
                         [](const auto& info) {
                             // Test names may not contain a minus sign, so -64 becomes "Dialog64".
                             return info.param == 0 ? std::string("Tutorial")
                                                    : "Dialog" + std::to_string(-info.param);
                         });

TEST_F(Toasts, AnotherDialogDoesNotSuppress) {
    view()->showDialog(TestDialog::create(-66));
    toasts()->addToast(ToastTypeSuccess, "shown", false);
    EXPECT_EQ(toasts()->getToasts().size(), 1u);
}

TEST_F(Toasts, StayBelowAShownWebPage) {
    JavaCallHelper::registerSingleton(java::kActivityClass, "getJavaActivity", "()Ljava/lang/Object;");
    JavaCallHelper::registerInstance(java::kActivityClass, "displayWebView", "(IIIIZ)V",
                                     [](const JavaCall&) { return JavaValue(); });
    JavaCallHelper::registerInstance(java::kActivityClass, "updateURL", "(Ljava/lang/String;)V",
                                     [](const JavaCall&) { return JavaValue(); });
    // Stands in for the device and reports the page as shown.
    JavaCallHelper::registerInstance(java::kActivityClass, "isWebViewShown", "()Z",
                                     [](const JavaCall&) { return JavaValue(true); });
    WebView::showUrl("https://example.org/", 0, 300, 720, 600, false);

    toasts()->addToast(ToastTypeSuccess, "under the page", false);
    Toast* toast = newest();
    ASSERT_NE(toast, nullptr);
    // 300 - 150 = 150, reached in 150 / 1100 s.
    const int frames = stepFor(150.0 / 1100.0);
    EXPECT_EQ(toast->getPosition(), engine::Point(0, 150)) << frames;
    // Without the page the toast would rise to 220, so the further frames prove that 150 is its
    // end and not a point on the way.
    step(60);
    EXPECT_EQ(toast->getPosition(), engine::Point(0, 150));
}

TEST_F(Toasts, ServiceHookToastsAppearWithTheirSound) {
    ToastManager::installAsToastSink();
    ServiceHooks::showToast(ToastTypeFail, "refused");
    ASSERT_NE(newest(), nullptr);
    EXPECT_EQ(newest()->getTextLabel()->getStringValue(), "refused");
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"music/toast_fail.ogg"});
}

} // namespace
} // namespace varnhelm::test
