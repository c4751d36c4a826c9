// The refresh-goods dialog of the recruit tab: the owned count decides between using and
// buying (only the offered button is drawn), a bought item is counted again, and a renewal lands in the hotel dialog, which closes
// this one and shows the new offer.

#include "Army/HotelFixture.h"

#include "View/Army/HotelDialog.h"
#include "View/Army/HotelUseRefreshGoodDialog.h"
#include "View/Army/RecruitHeroItem.h"
#include "View/Army/RecruitHeroPanel.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class HotelRefreshGood : public HotelFixture {
protected:
    // Opens the dialog as a player would, by the panel's refresh button. The recruit tab must
    // already be the current one. Earlier requests are dropped just before the click, so the
    // recorder then holds only what the dialog asks for.
    HotelUseRefreshGoodDialog* openFromRecruitTab(HotelDialog* hotel) {
        auto* panel = dynamic_cast<RecruitHeroPanel*>(hotel->getCurrentTabPanel());
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        sent->take();
        panel->onButtonClick(panel->getRefreshButton(), engine::ui::TouchEventType::ENDED);
        auto* dialog = topDialogOf<HotelUseRefreshGoodDialog>();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    // Only the count varies; the item keeps gid 23, the one the dialog asks for.
    void feedGoods(int count) {
        reply("Goods", "getSingleGoods", R"({"goods": {"gid": 23, "name": "Hero scroll", "count": )" +
                                             std::to_string(count) + "}}");
    }
    // The offer's own id, 808, differs from the item's gid, so a test can tell which of the two a
    // purchase sends.
    void feedShop(int gid) {
        reply("Shop", "getShopInfoByGids",
              R"({"goodsList": [{"id": 808, "gid": )" + std::to_string(gid) + R"(, "price": 40}]})");
    }
    // A button counts as offered only if it is enabled, takes touches and looks bright. One of
    // these alone could leave a grey button that still reacts.
    static bool on(engine::ui::Button* button) {
        return button->isEnabled() && button->isTouchEnabled() && button->isBright();
    }
};

TEST_F(HotelRefreshGood, OnlyTheOfferedOfTheOverlappingButtonsIsDrawnBeforeAndAfterTheGoodsReply) {
    HotelDialog* hotel = openHotel(3);
    openRecruitTab(hotel);
    for (int owned : {2, 0}) {
        SCOPED_TRACE(owned);
        HotelUseRefreshGoodDialog* dialog = openFromRecruitTab(hotel);
        ASSERT_NE(dialog, nullptr);
        engine::ui::Button* confirm = dialog->getConfirmButton();
        engine::ui::Button* buy = dialog->getBuyButton();
        // Gives the dialog time to appear and be drawn, so that a button not drawn by now is
        // really being held back and not just early.
        stepFor(0.6);
        EXPECT_FALSE(wasDrawn(confirm));
        EXPECT_FALSE(wasDrawn(buy)) << "neither is offered before the count";
        EXPECT_FALSE(confirm->isEnabled() || buy->isEnabled());
        feedGoods(owned);
        // The reply changes the state at once, but drawing needs another frame.
        step();
        EXPECT_EQ(wasDrawn(confirm), owned > 0);
        EXPECT_EQ(wasDrawn(buy), owned == 0);
        EXPECT_EQ(confirm->isEnabled(), owned > 0);
        EXPECT_EQ(buy->isEnabled(), owned == 0);
        // Closed at once, so the second pass opens a new dialog and begins again without a count.
        dialog->instantHideDialog();
        step();
    }
}

TEST_F(HotelRefreshGood, OwnedItemsRenewTheOfferAndTheDialogCloses) {
    HotelDialog* hotel = openHotel(3);
    openRecruitTab(hotel);
    HotelUseRefreshGoodDialog* dialog = openFromRecruitTab(hotel);
    ASSERT_NE(dialog, nullptr);
    // Both requests go out on opening: the owned count and the shop's offer for the same item.
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Goods.getSingleGoods {\"gid\":23}",
                                                      "Shop.getShopInfoByGids {\"gids\":\"23\"}"}));
    EXPECT_FALSE(on(dialog->getConfirmButton()));
    EXPECT_FALSE(on(dialog->getBuyButton())) << "both wait for the count";
    feedGoods(2);
    feedShop(23);
    EXPECT_TRUE(on(dialog->getConfirmButton()));
    EXPECT_FALSE(on(dialog->getBuyButton()));
    EXPECT_EQ(dialog->getOwnCountLabel()->getStringValue(), "2");
    // The amount is what one renewal uses up, not the number owned, so it stays 1 with 2 in the
    // bag.
    EXPECT_EQ(dialog->getRequirementLabel()->getStringValue(), "Uses Hero scroll x 1");
    EXPECT_EQ(dialog->getCostLabel()->getStringValue(), "40");

    dialog->onButtonClick(dialog->getConfirmButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Hotel.resetRecruitHero {\"cityId\":205030}"}));
    feedError("Hotel", "resetRecruitHero");
    // The states before hiding are the smaller ones, so this means the dialog has not begun to
    // close. The confirm button must also work a second time, as the next click shows.
    EXPECT_LT(dialog->getDialogShowState(), DialogShowHiding) << "a refusal leaves it open";

    dialog->onButtonClick(dialog->getConfirmButton(), engine::ui::TouchEventType::ENDED);
    Json::Value renewed;
    // The offer starts now and lasts 7200 seconds, which gives the 02:00:00 expected at the end.
    renewed["freshLastTime"] = static_cast<Json::Int64>(now());
    renewed["freshUnitTime"] = 7200;
    renewed["recruitHeros"] = heroes(3);
    reply("Hotel", "resetRecruitHero", renewed.toStyledString());
    EXPECT_GE(dialog->getDialogShowState(), DialogShowHiding);
    auto* panel = dynamic_cast<RecruitHeroPanel*>(hotel->getCurrentTabPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getList()->getItems().size(), 3u);
    EXPECT_EQ(dynamic_cast<RecruitHeroItem*>(panel->getList()->getItem(2))->getHero().id, 102);
    // The countdown label is brought up to date by a frame, not by the reply itself.
    step();
    EXPECT_EQ(panel->getCountdownLabel()->getStringValue(), "02:00:00");
}

TEST_F(HotelRefreshGood, BuyingWithoutItemsCountsAgainAndSwapsTheButtons) {
    HotelDialog* hotel = openHotel(3);
    openRecruitTab(hotel);
    HotelUseRefreshGoodDialog* dialog = openFromRecruitTab(hotel);
    ASSERT_NE(dialog, nullptr);
    feedGoods(0);
    feedShop(23);
    EXPECT_FALSE(on(dialog->getConfirmButton()));
    EXPECT_TRUE(on(dialog->getBuyButton()));
    // Clears the two opening requests, so the list below holds the purchase alone.
    sent->take();
    dialog->onButtonClick(dialog->getBuyButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Shop.buyGoods {\"buyType\":1,\"count\":1,\"id\":808}"}));
    reply("Shop", "buyGoods", R"({"goods": {"gid": 23, "count": 1}, "moneyCost": 40})");
    // The purchase reply already names a count, but the dialog asks for the goods again and swaps
    // the buttons from that answer. A single item is enough to switch from buying to using.
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Goods.getSingleGoods {\"gid\":23}"}));
    feedGoods(1);
    EXPECT_TRUE(on(dialog->getConfirmButton()));
    EXPECT_FALSE(on(dialog->getBuyButton()));
}

TEST_F(HotelRefreshGood, WithoutAnOfferOfTheItemTheLayoutCostStaysAndThePurchaseCarriesIdZero) {
    HotelDialog* hotel = openHotel(3);
    openRecruitTab(hotel);
    HotelUseRefreshGoodDialog* dialog = openFromRecruitTab(hotel);
    ASSERT_NE(dialog, nullptr);
    feedGoods(0);
    // The shop answers with gid 24 while the dialog looks for 23, so neither the price 40 nor the
    // id 808 may be taken over.
    feedShop(24);
    EXPECT_EQ(dialog->getCostLabel()->getStringValue(), "--");
    sent->take();
    dialog->onButtonClick(dialog->getBuyButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Shop.buyGoods {\"buyType\":1,\"count\":1,\"id\":0}"}));
}

} // namespace
} // namespace varnhelm::test
