/*
 * Drives the global mask layer through the view's show and hide calls and checks, after a counted
 * number of frames, what it displays. The request indicator, the connecting text and the network
 * dialog share one layer, which is attached by the first show call and leaves when its last
 * visible part is hidden. The tests therefore look the layer up again through mask() and take null
 * as the sign that it is gone. Two hooks link the retry button to the fixture: one answers the
 * network check from a field, the other counts reconnects. Fades and the dialog's panel depend on
 * stepped frames, so a check made right after a call sees the state before the next frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "2d/Layer.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Overlays/OverlayFixture.h"
#include "Core/Overlay/ConnectAbortPanel.h"
#include "Core/Overlay/GlobalMaskLayer.h"
#include "Core/Overlay/GlobalUnvisitableMask.h"
#include "Core/Overlay/ToastManager.h"
#include "Core/Overlay/UnvisitableWidgetManager.h"
#include "Util/GraphicsUtil.h"
#include "Util/ResourceName.h"
#include "sprites/Animation.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"
#include "ui/Button.h"

namespace varnhelm::test {
namespace {

class GlobalOverlays : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        loadStrings(R"({"toast_message_network_unavailable": "No network"})");
        // Retry ends in this counter instead of a real reconnect, so a test can tell exactly how
        // often it was asked for.
        GlobalMaskLayer::reconnector.install([this] { ++reconnects; });
        // The lambda reads the field when it is called, so a test may still set network after
        // SetUp and before the tap.
        JavaCallHelper::registerStatic(java::kDeviceUtilClass, "isNetworkAvailable", "()Z",
                                       [this](const JavaCall&) { return JavaValue(network); });
    }
    // The scene's mask layer: the only one in the overlay layer.
    GlobalMaskLayer* mask() {
        for (engine::Node* child : gameScene()->getOverlayLayer()->getChildren())
            if (auto* layer = dynamic_cast<GlobalMaskLayer*>(child)) return layer;
        // Null covers both a layer that was not made yet and one already removed, which is why
        // tests assert on the result before using it.
        return nullptr;
    }
    int reconnects = 0;
    bool network = false;
};

// The layer counts as requesting from the first call although both of its images are still fully
// transparent. A quick reply thus passes without a flicker.
TEST_F(GlobalOverlays, ReplyWithinHalfASecondLeavesNothingVisible) {
    view()->showRequesting();
    GlobalMaskLayer* layer = mask();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), GameScene::kOverlayZOrder);
    EXPECT_TRUE(layer->isRequestingShown());
    // At 60 frames a second, 29 frames are about 0.483 s.
    step(29); // just under 0.5 s
    EXPECT_EQ(layer->getLoadingImage()->getOpacity(), 0);
    EXPECT_EQ(layer->getColorLayer()->getOpacity(), 0);
    view()->hideRequesting();
    // No frame is stepped after the hide, so the removal has to happen within the call itself. The
    // old layer pointer must not be used from here on.
    EXPECT_EQ(mask(), nullptr);
}

TEST_F(GlobalOverlays, LongWaitDarkensAndShowsTheIndicator) {
    view()->showRequesting();
    GlobalMaskLayer* layer = mask();
    ASSERT_NE(layer, nullptr);
    // The two extra frames put the check past the end of the fade, so the final values can be
    // compared exactly.
    stepFor(1.0 + 2 * kFrame);
    EXPECT_EQ(layer->getColorLayer()->getOpacity(), 128);
    EXPECT_EQ(layer->getLoadingImage()->getOpacity(), 255);
    // The animation runs on the image's renderer, not on the image widget, so the tag has to be
    // looked up there.
    EXPECT_NE(layer->getLoadingImage()->getVirtualRenderer()->getActionByTag(GlobalMaskLayer::kLoadingAnimationTag),
              nullptr);
}

// Two things prove that nothing restarted: the tagged action is still the same object, and neither
// opacity falls after the second call.
TEST_F(GlobalOverlays, SecondShowDoesNotRestartTheIndicator) {
    view()->showRequesting();
    GlobalMaskLayer* layer = mask();
    ASSERT_NE(layer, nullptr);
    engine::Node* renderer = layer->getLoadingImage()->getVirtualRenderer();
    engine::Action* animation = renderer->getActionByTag(GlobalMaskLayer::kLoadingAnimationTag);
    ASSERT_NE(animation, nullptr);
    // This falls inside the fade, which is still at 0 just before 0.5 s and complete by 1.0 s. A
    // restart would pull the values back down.
    stepFor(0.75);
    const int dim = layer->getColorLayer()->getOpacity();
    const int shown = layer->getLoadingImage()->getOpacity();
    // Without a value above 0 the later comparison would hold even for a fade that had started
    // again.
    EXPECT_GT(dim, 0);
    view()->showRequesting();
    EXPECT_EQ(mask(), layer);
    EXPECT_EQ(renderer->getActionByTag(GlobalMaskLayer::kLoadingAnimationTag), animation);
    // One more frame lets the running actions write their opacities, so a reset that shows up only
    // on the next update is caught too.
    step();
    EXPECT_GE(layer->getColorLayer()->getOpacity(), dim);
    EXPECT_GE(layer->getLoadingImage()->getOpacity(), shown);
}

// The switch happens in two stages. The call itself drops the indicator, turns the colour layer
// opaque and registers the mask; the panel follows on the next frame, and the dialog counts as
// shown only from then.
TEST_F(GlobalOverlays, NetworkDialogHidesTheIndicatorAndShowsItsPanelOneFrameLater) {
    view()->showRequesting();
    GlobalMaskLayer* layer = mask();
    ASSERT_NE(layer, nullptr);
    view()->showNetworkDialog(0);
    EXPECT_FALSE(layer->isRequestingShown());
    EXPECT_EQ(layer->getColorLayer()->getOpacity(), 255);
    EXPECT_EQ(layer->getConnectAbortPanel(), nullptr);
    EXPECT_FALSE(layer->isNetworkDialogShown());
    ASSERT_NE(layer->getGlobalUnvisitableMask(), nullptr);
    // The mask must be known to the manager as well as to the layer, even while there is no panel
    // yet.
    EXPECT_EQ(UnvisitableWidgetManager::getInstance()->getWidgets().count(layer->getGlobalUnvisitableMask()), 1u);

    step();
    ConnectAbortPanel* panel = layer->getConnectAbortPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(layer->isNetworkDialogShown());
    // The panel starts at scale 0 and grows for 0.2 s. The extra frame below makes sure that the
    // growth has ended.
    EXPECT_EQ(panel->getScale(), 0.f);
    stepFor(0.2 + kFrame);
    // Grown from its centre back to where the layout puts it.
    EXPECT_FLOAT_EQ(panel->getScale(), 1.f);
    EXPECT_EQ(panel->getPosition(), engine::Point(110, 490));
    // Hiding the indicator now keeps the layer for the dialog.
    view()->hideRequesting();
    EXPECT_EQ(mask(), layer);
}

TEST_F(GlobalOverlays, RetryWhileOfflineGivesOneToastPerTapAndKeepsTheDialog) {
    view()->showNetworkDialog(1);
    GlobalMaskLayer* layer = mask();
    ASSERT_NE(layer, nullptr);
    // With argument 1 the layer is expected at z order 0, whereas the request test compares with
    // kOverlayZOrder.
    EXPECT_EQ(layer->getLocalZOrder(), 0);
    // Covers the one frame before the panel exists and its 0.2 s of growth, about 0.217 s
    // together, so the button is at full size when tapped.
    stepFor(0.3);
    ASSERT_NE(layer->getConnectAbortPanel(), nullptr);
    // The network field is still false, so each tap takes the offline path. The list must grow to
    // 1, 2 and 3, which means that equal toasts are neither merged nor replaced.
    for (int tap = 1; tap <= 3; ++tap) {
        tapWidget(layer->getConnectAbortPanel()->getRetryButton());
        EXPECT_EQ(ToastManager::getInstance()->getToasts().size(), static_cast<std::size_t>(tap));
    }
    EXPECT_EQ(ToastManager::getInstance()->getToasts().front()->getType(), ToastTypeFail);
    EXPECT_TRUE(layer->isNetworkDialogShown());
    EXPECT_EQ(reconnects, 0);
}

TEST_F(GlobalOverlays, RetryWithNetworkDropsTheDialogAndReconnects) {
    // Has to be set before the tap, since the retry asks the hook at that moment.
    network = true;
    view()->showNetworkDialog(0);
    GlobalMaskLayer* layer = mask();
    ASSERT_NE(layer, nullptr);
    stepFor(0.3);
    ASSERT_NE(layer->getConnectAbortPanel(), nullptr);
    tapWidget(layer->getConnectAbortPanel()->getRetryButton());
    EXPECT_EQ(reconnects, 1);
    EXPECT_FALSE(layer->isNetworkDialogShown());
    // The layer's pointer and the manager's entry were both set when the dialog opened, and both
    // have to be gone once it is dropped.
    EXPECT_EQ(layer->getGlobalUnvisitableMask(), nullptr);
    EXPECT_TRUE(UnvisitableWidgetManager::getInstance()->getWidgets().empty());
    // Gives a removal put off to a later frame the chance to show before the layer is looked up.
    step(2);
    // The layer stays; the black keeps until the connecting text resets the fade.
    EXPECT_EQ(mask(), layer);
    EXPECT_EQ(layer->getColorLayer()->getOpacity(), 255);
    view()->showConnecting();
    EXPECT_EQ(layer->getColorLayer()->getOpacity(), 0);
    // The connecting text is now the last visible part, so hiding it takes the layer away.
    view()->hideConnecting();
    EXPECT_EQ(mask(), nullptr);
}

// Both parts live on the same layer. Hiding one must leave the other and its layer alone,
// whichever was shown first.
TEST_F(GlobalOverlays, LayerGoesOnlyWhenTheLastPartIsHidden) {
    view()->showConnecting();
    view()->showRequesting();
    GlobalMaskLayer* layer = mask();
    ASSERT_NE(layer, nullptr);
    view()->hideRequesting();
    EXPECT_EQ(mask(), layer);
    EXPECT_TRUE(layer->isConnectingShown());
    view()->hideConnecting();
    EXPECT_EQ(mask(), nullptr);
    // A fresh layer next time; hiding the part that is not shown keeps it.
    view()->showRequesting();
    GlobalMaskLayer* fresh = mask();
    ASSERT_NE(fresh, nullptr);
    view()->hideConnecting();
    // The same pointer shows that the layer was kept, not removed and made again.
    EXPECT_EQ(mask(), fresh);
    EXPECT_TRUE(fresh->isRequestingShown());
    view()->hideRequesting();
    EXPECT_EQ(mask(), nullptr);
}

TEST_F(GlobalOverlays, IndicatorCyclesTheTenLoadingFrames) {
    // Each loading frame as a 48 x 48 cell of the fixture icon.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("TarnholtUI/ui_test_icon.png");
    ASSERT_NE(texture, nullptr);
    // The frames must be in the cache before an animation is built, because they are looked up
    // there by name. All use the same rectangle but are separate objects, so comparing pointers
    // still tells them apart.
    for (int i = 0; i < ResourceName::Frames::COMMON_UI_ICON_LOADING_LEN; ++i) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 48, 48)),
            ResourceName::Frames::COMMON_UI_ICON_LOADING[i]);
    }
    engine::Animation* animation = GraphicsUtil::createAnimation(
        ResourceName::Frames::COMMON_UI_ICON_LOADING_LEN, ResourceName::Frames::COMMON_UI_ICON_LOADING, 0.05f);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getFrames().size(), 10u);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.05f);

    view()->showRequesting();
    auto* sprite = dynamic_cast<engine::Sprite*>(mask()->getLoadingImage()->getVirtualRenderer());
    ASSERT_NE(sprite, nullptr);
    // Two frames are about 0.033 s, less than the 0.05 s each picture lasts, so the first one is
    // still displayed.
    step(2);
    engine::SpriteFrame* first = sprite->getDisplayFrame();
    EXPECT_EQ(first, engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                         ResourceName::Frames::COMMON_UI_ICON_LOADING[0]));
    // About 0.183 s have passed in all, which is inside the fourth picture (0.15 to 0.2 s). The
    // cycle of ten lasts 0.5 s, so it cannot have come round to the first again.
    stepFor(0.05 * 3);
    EXPECT_NE(sprite->getDisplayFrame(), first);
    // The frame cache is shared by the whole process, so the frames are taken out for the tests
    // that follow.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
}

} // namespace
} // namespace varnhelm::test
