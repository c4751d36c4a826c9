/*
 * Drives a title bar and a tiled dialog background through their public calls and reads back
 * pictures, labels and positions. Both fixtures register pictures of known size first; the
 * expected tile tops follow from the 300 high tile. The title bar tests change the player model or
 * tap a button, stepping frames where the bar has to update. The background tests step no frames:
 * tiles are in place as soon as creation or resizing returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Overlays/OverlayFixture.h"
#include "Util/ResourceName.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/GeneralTitleBar.h"
#include "Core/Layout/UISoundButton.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class TitleBars : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        addPicture(ResourceName::Image::COMMON_BACK_BUTTON, 90, 80);
        addPicture(ResourceName::Image::COMMON_UI_BUTTON_BACK_TO_MAIN, 90, 80);
        DataManager::getInstance()->init();
        // The opener belongs to the bar class, not to one bar, so each test installs its own,
        // which counts calls. The lambda captures the fixture and must not outlive it.
        GeneralTitleBar::moneyShopOpener.install([this] { ++shopsOpened; });
    }
    // Uses EXPECT because a fatal ASSERT returns no value and so cannot stand in a function that
    // returns one. On failure the caller gets null and has to assert on it.
    GeneralTitleBar* onStage() {
        GeneralTitleBar* bar = GeneralTitleBar::create();
        EXPECT_NE(bar, nullptr);
        if (bar) subScene()->getUILayer()->addWidget(bar);
        return bar;
    }
    int shopsOpened = 0;
};

// The back picture is chosen while the bar is created, from whether a dialog is open at that
// moment, so the order of creation and showDialog matters here.
TEST_F(TitleBars, BackPictureTellsWhetherTheDialogIsTheFirstOne) {
    GeneralTitleBar* first = GeneralTitleBar::create();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getButtonBack()->getNormalFile(), ResourceName::Image::COMMON_UI_BUTTON_BACK_TO_MAIN);
    view()->showDialog(TestDialog::create(-70));
    GeneralTitleBar* over = GeneralTitleBar::create();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->getButtonBack()->getNormalFile(), ResourceName::Image::COMMON_BACK_BUTTON);
}

TEST_F(TitleBars, MoneyFollowsThePlayerEveryFrameWhilePurchaseIsHidden) {
    GeneralTitleBar* bar = onStage();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isInAppPurchaseShown());
    EXPECT_FALSE(bar->getPurchaseButton()->isEnabled());
    // Written straight into the model with no notification, so the new text can only come from the
    // bar's own update during step().
    DataManager::getInstance()->getUser()->money = 120;
    step();
    EXPECT_EQ(bar->getMoneyLabel()->getStringValue(), "120");
    DataManager::getInstance()->getUser()->money = 4500;
    step();
    EXPECT_EQ(bar->getMoneyLabel()->getStringValue(), "4500");
}

TEST_F(TitleBars, PurchaseOpensTheGoldShopOnlyWhenShown) {
    GeneralTitleBar* bar = onStage();
    ASSERT_NE(bar, nullptr);
    step();
    tapWidget(bar->getPurchaseButton());
    EXPECT_EQ(shopsOpened, 0);
    bar->toggleInAppPurchaseBtn(true);
    tapWidget(bar->getPurchaseButton());
    EXPECT_EQ(shopsOpened, 1);
}

TEST_F(TitleBars, BackClicksWithTheBackSoundAndTheBarSwallowsTouches) {
    GeneralTitleBar* bar = onStage();
    ASSERT_NE(bar, nullptr);
    bar->setText("Barracks");
    EXPECT_EQ(bar->getTitleLabel()->getStringValue(), "Barracks");
    EXPECT_TRUE(bar->isTouchEnabled());
    int backs = 0;
    bar->getButtonBack()->addTouchEventListener([&backs](engine::Ref*, engine::ui::TouchEventType event) {
        if (event == engine::ui::TouchEventType::ENDED) ++backs;
    });
    step();
    tapWidget(bar->getButtonBack());
    EXPECT_EQ(backs, 1);
    const std::vector<std::string> sounds = playedSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "music/click_back.ogg"), sounds.end());
}

class DialogBacks : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        addPicture(kTile, 720, 300);
        addPicture(ResourceName::Image::COMMON_UI_DIALOG_END_SEPARATE, 720, 20);
    }
    // With anchor (0, 1) a tile's position is its upper left corner, so these Y values are top
    // edges.
    static std::vector<float> tileTops(const CommonDialogBack* back) {
        std::vector<float> tops;
        for (const engine::ui::ImageView* tile : back->getTiles()) {
            EXPECT_EQ(tile->getAnchorPoint(), engine::Point(0, 1));
            tops.push_back(tile->getPositionY());
        }
        return tops;
    }
    static constexpr const char* kTile = "TarnholtUI/test_dialog_tile.png";
};

TEST_F(DialogBacks, TilesRunDownFromTheTopAndStayWhenShrunk) {
    CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(kTile, 700);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getSize(), engine::Size(720, 700));
    // Tiles are 300 high, so 700 takes three; the last, with its top at 100, reaches past the
    // bottom to -200.
    EXPECT_EQ(tileTops(back), (std::vector<float>{700, 400, 100}));
    back->refreshSize(engine::Size(720, 250));
    // One tile would cover 250, but the three are kept and moved so that the first top meets the
    // new height. Growing to 1000 then needs a fourth.
    EXPECT_EQ(tileTops(back), (std::vector<float>{250, -50, -350}));
    back->refreshSize(engine::Size(720, 1000));
    EXPECT_EQ(tileTops(back), (std::vector<float>{1000, 700, 400, 100}));
}

TEST_F(DialogBacks, BackIsClippedBlackTouchableWithItsSeparator) {
    CommonDialogBack* back = CommonDialogBack::createWithImgAndSize(kTile, engine::Size(600, 500));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isClippingEnabled());
    EXPECT_TRUE(back->isTouchEnabled());
    EXPECT_EQ(back->getBackGroundColorType(), engine::ui::LayoutBackGroundColorType::SOLID);
    EXPECT_EQ(back->getBackGroundColor(), engine::Color3B(0, 0, 0));
    engine::ui::ImageView* bottom = back->getBottomImage();
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->getTextureFile(), ResourceName::Image::COMMON_UI_DIALOG_END_SEPARATE);
    // This anchor at the origin puts the separator's top edge on the line y = 0.
    EXPECT_EQ(bottom->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(bottom->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(bottom->getLocalZOrder(), 1);
    back->setBottomEnable(false);
    EXPECT_FALSE(bottom->isEnabled());
}

// Zero height still gives an object, not null, but getBottomImage() is null and callers must allow
// for that.
TEST_F(DialogBacks, ZeroHeightIsAnEmptyBack) {
    CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(kTile, 0);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->getTiles().empty());
    EXPECT_EQ(back->getBottomImage(), nullptr);
    EXPECT_EQ(back->getBackGroundColorType(), engine::ui::LayoutBackGroundColorType::NONE);
    back->setBottomEnable(true); // nothing to show, no harm
}

TEST_F(DialogBacks, MissingTileGivesABlackBackWithoutTiles) {
    CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight("TarnholtUI/no_such_tile.png", 400);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->getTiles().empty());
    EXPECT_EQ(back->getBottomImage(), nullptr);
    EXPECT_EQ(back->getBackGroundColor(), engine::Color3B(0, 0, 0));
    EXPECT_FALSE(back->isTouchEnabled());
}

} // namespace
} // namespace varnhelm::test
