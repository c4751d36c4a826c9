// The three hooks of the gold shop through the real pipeline: an error reply short of gold, the
// title bar's gold button and a goods-got reply; and the launch installing all three.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Overlay/ToastManager.h"
#include "Core/ViewController.h"
#include "Service/GoodsUtil.h"
#include "Shop/GoldShopFixture.h"
#include "View/Shop/GetGoodsDialog.h"
#include "View/Shop/MoneyShopDialog.h"
#include "View/Shop/NoEnoughGoldDialog.h"
#include "View/Widget/GeneralTitleBar.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"

namespace varnhelm::test {
namespace {

// Installs the same hooks that the launch test at the end looks for, here by hand and without a
// launch. The tests can then feed a reply or tap a button and look at which dialog ends up on top.
class GoldShopHooks : public GoldShopFixture {
protected:
    void SetUp() override {
        GoldShopFixture::SetUp();
        MoneyShopDialog::installAsTitleBarOpener();
        NoEnoughGoldDialog::installAsHandlerHook();
        GetGoodsDialog::installAsGoodsPopupShower();
        GoodsUtil::installHandlerHooks();
    }
};

TEST_F(GoldShopHooks, AReplyShortOfGoldShowsThePopupInsteadOfAToastAndItsBuyLeadsToTheShop) {
    // The reply takes the same path as one from the server. Its ret value is what leads to the
    // gold popup, and the empty toast list below shows that the usual error message was replaced,
    // not added to.
    feedReply(parseJson(R"({"type": "Shop", "action": "buyGoods", "ret": 900001, "msg": "gold"})"));
    step();
    auto* popup = dynamic_cast<NoEnoughGoldDialog*>(topDialog());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(ToastManager::getInstance()->getToasts().empty());
    popup->onButtonClick(popup->getBuyButton(), engine::ui::TouchEventType::ENDED);
    step();
    EXPECT_NE(dynamic_cast<MoneyShopDialog*>(topDialog()), nullptr);
    // The popup has to start closing when the shop opens, or it would still be waiting beneath it.
    EXPECT_GE(popup->getDialogShowState(), DialogShowHiding);

    NoEnoughGoldDialog* another = NoEnoughGoldDialog::create();
    ASSERT_NE(another, nullptr);
    view()->showDialog(another);
    // Counted with the popup already shown. Afterwards it may still be sliding out or be gone, so
    // the count may be equal or lower, but a newly opened shop must not raise it.
    const int dialogs = view()->getDialogCount();
    another->onButtonClick(another->getCloseButton(), engine::ui::TouchEventType::ENDED);
    step();
    EXPECT_GE(another->getDialogShowState(), DialogShowHiding);
    EXPECT_LE(view()->getDialogCount(), dialogs) << "close opens nothing";
}

TEST_F(GoldShopHooks, TheTitleBarsGoldButtonOpensTheShop) {
    GeneralTitleBar* bar = GeneralTitleBar::create();
    ASSERT_NE(bar, nullptr);
    subScene()->getUILayer()->addWidget(bar);
    // The gold button has to be switched on, and a frame run, before a tap can reach it.
    bar->toggleInAppPurchaseBtn(true);
    step();
    tapWidget(bar->getPurchaseButton());
    step();
    EXPECT_NE(dynamic_cast<MoneyShopDialog*>(topDialog()), nullptr);
    EXPECT_FALSE(logs().contains("the gold shop is not available"));
}

TEST_F(GoldShopHooks, AGoodsGotReplyShowsThePopupAndLogsNothing) {
    // Cleared first, so that the check at the end concerns just this reply.
    logs().clear();
    reply("City", "gatherFieldEnd",
          R"({"wid": 4, "goodsList": [{"gid": 5, "name": "Axe", "count": 1}], "resList": [{"type": 1, "count": 80}],
              "exp": 12})");
    step();
    auto* popup = dynamic_cast<GetGoodsDialog*>(topDialog());
    ASSERT_NE(popup, nullptr);
    // One goods record, one resource and experience above zero give a row each.
    EXPECT_EQ(popup->getRowCount(), 3);
    EXPECT_FALSE(logs().contains("no goods-received popup"));
}

// Built on the plain game fixture on purpose: GoldShopHooks installs the hooks in its SetUp(),
// which would make the test pass whatever the launch does.
class GoldShopLaunch : public GameFixture {};

TEST_F(GoldShopLaunch, TheLaunchInstallsTheThreeHooks) {
    // Provided before launch(), so that the string file is there when the game starts.
    provideStringFile("Strings/en_us.json", R"({"hello": "Hello"})");
    launch();
    const std::vector<std::string> installed = HookRegistry::installedNames();
    for (const char* name : {"GeneralTitleBar::moneyShopOpener", "HandlerHooks::noEnoughGold",
                             "GoodsUtil::goodsPopupShower"})
        EXPECT_NE(std::find(installed.begin(), installed.end(), name), installed.end()) << name;
}

} // namespace
} // namespace varnhelm::test
