// A hero's card, its points, experience books, rewards and buffers, and the chief appointment,
// from hero fixtures against the recorded requests.

#include "Army/RecruitHallFixture.h"

#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "View/Admin/CitySummaryInfoDialog.h"
#include "View/Army/AddExpGoodsItem.h"
#include "View/Army/AppointHeroDialog.h"
#include "View/Army/HeroAddExpDialog.h"
#include "View/Army/HeroAttributesPanel.h"
#include "View/Army/HeroBufferGoodItem.h"
#include "View/Army/HeroBufferItem.h"
#include "View/Army/HeroBufferPanel.h"
#include "View/Army/HeroDetailDialog.h"
#include "View/Army/ManageHeroPanel.h"
#include "View/Army/RecruitHallDialog.h"
#include "View/Army/ResetHeroAttributeDialog.h"
#include "View/Army/RewardHeroDialog.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "Service/RecruitUtil.h"
#include "Util/TimeUtil.h"
#include "ui/ImageView.h"
#include "Model/MemTrick.h"

namespace varnhelm::test {
namespace {

// Drives the hero dialogs, panels and rows with hand-built records and server replies, then
// compares labels, button visibility and the text of the last request. The strings here are loaded
// in SetUp, and expected texts are put together from them, such as "3 points left" from the points
// format. The usual round is prepareShow, then reply or feedError for the server's answer, then a
// look at the widgets. Outcomes travel between widgets as events on the bus, and several tests
// fire such an event by hand to see who reacts.
constexpr const char* kStrings = R"({
  "recruithall_hero_detail_txt_no_point": "No points",
  "recruithall_hero_detail_txt_have_point": "%d points left",
  "hotel_herocheck_txt_level": "Lv",
  "recruithall_assign_txt_title": "Chief",
  "goods_special_txt_use": "Use ",
  "recruithall_dlg_hero_add_buffer_des": "Buffers",
  "recruithall_dlg_hero_add_loyalty_des": "Loyalty",
  "bottom_toast_no_recruithall_manage": "No hall",
  "recruithall_hero_item_txt_level": "Lv",
  "recruithall_hero_info_txt_loyalty": "Loyalty ",
  "recruithall_hero_empty_title": "No heroes",
  "recruithall_hero_empty_content": "Hire some",
  "recruithall_hero_info_txt_perhour": "<0>/h"
})";

class HeroCard : public RecruitHallFixture {
protected:
    // The base fixture is set up first and the strings are loaded on top of it, before a test
    // creates a widget that reads them.
    void SetUp() override {
        RecruitHallFixture::SetUp();
        loadStrings(kStrings);
    }

    // Free points are the level less the three added values, so the arguments decide them: level
    // 12 with 4, 3 and 5 leaves none. The base values are all 50, which lets a request that sends
    // totals be told from one that sends only the added points.
    static MemHero record(int level, int affairs, int bravery, int wisdom, int state = HeroStateIdle) {
        MemHero h;
        h.hid = 20;
        h.cid = kCityId;
        h.name = "Ada";
        h.level = level;
        h.state = state;
        h.affairsBase = h.braveryBase = h.wisdomBase = h.commandBase = 50;
        h.affairsAdd = affairs;
        h.braveryAdd = bravery;
        h.wisdomAdd = wisdom;
        return h;
    }

    // Uses EXPECT_NE because a fatal ASSERT needs a function returning void. On failure the dialog
    // is not shown and the caller gets null.
    template <class T> T* shown() {
        T* dialog = T::create();
        EXPECT_NE(dialog, nullptr);
        if (dialog) showAndOpen(dialog);
        return dialog;
    }

    // Calls the owner's handler directly with the end of a touch. No position or visibility is
    // tested on the way, so tests that care whether a button can be seen check isVisible
    // themselves.
    template <class T> static void touch(T* owner, engine::ui::Widget* button) {
        owner->onButtonClick(button, engine::ui::TouchEventType::ENDED);
    }
};

// ---- the card ----

TEST_F(HeroCard, UnassignedPointsPickTheTextAndTheFormatIsChecked) {
    auto* card = shown<HeroDetailDialog>();
    ASSERT_NE(card, nullptr);
    // 12 - (4 + 3 + 5) is 0, which picks the text without a number; with wisdom at 2 below, 12 - 9
    // leaves 3 and the format is filled.
    card->prepareShow(record(12, 4, 3, 5));
    EXPECT_EQ(card->getPointLabel()->getStringValue(), "No points");
    card->prepareShow(record(12, 4, 3, 2));
    EXPECT_EQ(card->getPointLabel()->getStringValue(), "3 points left");
    // The count is an integer, so a translated text with %s must not be handed to the formatter,
    // where it would be read as a pointer. The raw text is shown instead.
    loadStrings(R"({"recruithall_hero_detail_txt_have_point": "%s points left"})");
    card->prepareShow(record(12, 4, 3, 2));
    EXPECT_EQ(card->getPointLabel()->getStringValue(), "%s points left") << "a mismatched format stays unfilled";
}

TEST_F(HeroCard, ByIdItAsksTheHeroAndFillsFromTheReply) {
    auto* card = shown<HeroDetailDialog>();
    // With an id instead of a record the card has nothing to draw yet, so it asks the server and
    // fills itself from the reply.
    card->prepareShow(77);
    EXPECT_EQ(lastSent("User.loadHeroDetail"), R"(User.loadHeroDetail {"hid":77})");
    reply("User", "loadHeroDetail",
          R"({"hero": {"hid": 77, "name": "Bo", "level": 3, "affairsAdd": 1}, "userName": "Owner"})");
    EXPECT_EQ(card->getHero().hid, 77);
    // Level 3 less the one added point; values absent from the reply count as 0.
    EXPECT_EQ(card->getPointLabel()->getStringValue(), "2 points left");
}

TEST_F(HeroCard, OpenedByTypeWithAHidItAsksThatHeroAndWithoutOneNothing) {
    BundleData args;
    args.addInt(DialogTypes::kHeroDetailHidKey, 78);
    BaseDialog* opened = view()->openDialog(DialogTypes::kHeroDetail, args, "HeroDetailDialog");
    auto* card = dynamic_cast<HeroDetailDialog*>(opened);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(lastSent("User.loadHeroDetail"), R"(User.loadHeroDetail {"hid":78})");
    reply("User", "loadHeroDetail", R"({"hero": {"hid": 78, "name": "Cy", "level": 2}, "userName": "Owner"})");
    EXPECT_EQ(card->getHero().name, "Cy");
    // The first card is removed and a frame stepped, so the next opening starts without it.
    // Comparing the last request before and after then shows that an empty bundle sends nothing
    // for a hero.
    view()->removeAllDialogs();
    step();
    const std::string before = lastSent("User.loadHeroDetail");
    EXPECT_NE(view()->openDialog(DialogTypes::kHeroDetail, BundleData(), "HeroDetailDialog"), nullptr);
    EXPECT_EQ(lastSent("User.loadHeroDetail"), before) << "no hid, no request";
}

TEST_F(HeroCard, EachLookupOfTheSharedTypeGetsTheClassItAskedForOrNothing) {
    auto* summary = shown<CitySummaryInfoDialog>();
    ASSERT_NE(summary, nullptr);
    // Both dialog classes register under one type, so a lookup by type alone could return the
    // summary. The class asked for has to match too, otherwise the result is null.
    EXPECT_EQ(view()->getDialogOf<HeroDetailDialog>(HeroDetailDialog::kDialogType), nullptr);
    auto* card = shown<HeroDetailDialog>();
    EXPECT_EQ(view()->getDialogOf<HeroDetailDialog>(HeroDetailDialog::kDialogType), card);
    EXPECT_EQ(view()->getDialogOf<CitySummaryInfoDialog>(HeroDetailDialog::kDialogType), nullptr);

    // With a hall already open, manage closes both dialogs of the type and opens nothing.
    RecruitHallDialog* hall = openHall(3);
    ASSERT_NE(hall, nullptr);
    // Counted with the summary, the card and the hall open, so a second hall opened by the touch
    // would have to be offset by a closed dialog to go unnoticed; the check on the top hall covers
    // that case.
    const int halls = view()->getDialogCount();
    card->prepareShow(record(5, 0, 0, 0));
    // A dialog hidden at once is released at once: keep both readable after the touch.
    card->retain();
    summary->retain();
    touch(card, card->getManageButton());
    EXPECT_GE(card->getDialogShowState(), DialogShowHiding);
    EXPECT_GE(summary->getDialogShowState(), DialogShowHiding);
    EXPECT_LE(view()->getDialogCount(), halls);
    EXPECT_EQ(topDialogOf<RecruitHallDialog>(), hall);
    // Balances the two retain calls once the states have been read; neither pointer may be used
    // after this.
    summary->release();
    card->release();
}

TEST_F(HeroCard, ManageWithoutAnOpenHallOpensItOnTheHero) {
    auto* card = shown<HeroDetailDialog>();
    card->prepareShow(record(5, 0, 0, 0));
    // No hall is open here, so the same button opens one with the manage tab in front and closes
    // the card.
    touch(card, card->getManageButton());
    auto* hall = topDialogOf<RecruitHallDialog>();
    ASSERT_NE(hall, nullptr);
    EXPECT_NE(dynamic_cast<ManageHeroPanel*>(hall->getCurrentTabPanel()), nullptr);
    EXPECT_GE(card->getDialogShowState(), DialogShowHiding);
}

// ---- experience books ----

TEST_F(HeroCard, BookRowsBuyAtTheOfferPriceWhenNoneIsOwned) {
    AddExpGoodsItem* none = AddExpGoodsItem::create();
    AddExpGoodsItem* two = AddExpGoodsItem::create();
    ASSERT_NE(none, nullptr);
    MemGood empty;
    // The count is left at its default, none owned, which turns this row into a purchase. The
    // second row owns two and offers use instead.
    empty.gid = 31;
    MemGood owned;
    owned.gid = 32;
    owned.count = 2;
    MemShopInfo offer;
    offer.id = 5;
    offer.gid = 31;
    offer.price = 40;
    none->prepareShow(kCityId, 20, &empty);
    // The price arrives apart from the goods, matched by gid 31, so it is set after prepareShow.
    none->setCorrespondsShopInfo(&offer);
    two->prepareShow(kCityId, 20, &owned);
    EXPECT_TRUE(none->getBuyButton()->isVisible());
    EXPECT_FALSE(none->getUseButton()->isVisible());
    EXPECT_EQ(none->getCostLabel()->getStringValue(), "40");
    EXPECT_TRUE(two->getUseButton()->isVisible());
    EXPECT_FALSE(two->getBuyButton()->isVisible());
}

TEST_F(HeroCard, ExperienceBarFollowsTheLevelTable) {
    auto* dialog = shown<HeroAddExpDialog>();
    ASSERT_NE(dialog, nullptr);
    MemHero hero = record(5, 0, 0, 0);
    hero.exp = 1200;
    dialog->prepareShow(kCityId, 20, hero);
    EXPECT_FLOAT_EQ(dialog->getExpBar()->getPercent(), 50.f);
    // The bar counts from the start of the level, not from zero: 1200 experience shows as 300 of
    // 600, so level 5 begins at 900 and the bar stands at half.
    EXPECT_EQ(dialog->getRateLabel()->getStringValue(), "300/600");
    EXPECT_TRUE(dialog->getRateLabel()->isVisible());
    // The top level has no next row to measure against, so the bar is full and the numbers are
    // hidden.
    hero.level = 9;
    dialog->freshExp(&hero);
    EXPECT_FLOAT_EQ(dialog->getExpBar()->getPercent(), 100.f) << "the top level";
    EXPECT_FALSE(dialog->getRateLabel()->isVisible());
    // The next row needs 0 experience here, which cannot serve as a divisor; the bar is shown full
    // instead.
    hero.level = 7;
    dialog->freshExp(&hero);
    EXPECT_FLOAT_EQ(dialog->getExpBar()->getPercent(), 100.f) << "a next row needing nothing";
}

TEST_F(HeroCard, BookListsShrinkAndOwnedBooksAskNoPrices) {
    auto* dialog = shown<HeroAddExpDialog>();
    dialog->prepareShow(kCityId, 20, record(5, 0, 0, 0));
    EXPECT_EQ(sent->count("Goods.getHeroExpGoodsList"), 1);
    reply("Goods", "getHeroExpGoodsList",
          R"({"goodsList": [{"gid": 31, "count": 0}, {"gid": 32, "count": 1}, {"gid": 33, "count": 0},
                            {"gid": 34, "count": 2}, {"gid": 35, "count": 1}]})");
    EXPECT_EQ(dialog->getList()->getItemCount(), 5);
    // Only the books with count 0 need a price, so 31 and 33 are asked for and 32, 34 and 35 are
    // left out.
    EXPECT_EQ(lastSent("Shop.getShopInfoByGids"), R"(Shop.getShopInfoByGids {"gids":"31,33"})");
    reply("Shop", "getShopInfoByGids", R"({"goodsList": [{"id": 5, "gid": 31, "price": 40}]})");
    const int priced = sent->count("Shop.getShopInfoByGids");
    MemHero used = record(5, 0, 0, 0);
    // The event makes the dialog ask for its list again, and the reply below answers that. Three
    // rows must remain of five, with none left over from the longer list.
    bus()->trigger(HeroExpAdded, {&used});
    reply("Goods", "getHeroExpGoodsList",
          R"({"goodsList": [{"gid": 32, "count": 1}, {"gid": 34, "count": 2}, {"gid": 35, "count": 1}]})");
    EXPECT_EQ(dialog->getList()->getItemCount(), 3);
    EXPECT_EQ(sent->count("Shop.getShopInfoByGids"), priced) << "every book owned";
}

TEST_F(HeroCard, UsingABookMovesTheBarBeforeTheListComesBack) {
    auto* dialog = shown<HeroAddExpDialog>();
    dialog->prepareShow(kCityId, 20, record(5, 0, 0, 0));
    reply("Goods", "getHeroExpGoodsList", R"({"goodsList": [{"gid": 32, "count": 1}]})");
    // The list builds its row widgets over time, so the row can be fetched only after they exist.
    ASSERT_TRUE(rowsCreated(dialog->getList()));
    auto* row = dynamic_cast<AddExpGoodsItem*>(dialog->getList()->getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    touch(row, row->getUseButton());
    EXPECT_EQ(lastSent("Goods.useAddHeroExpBook"), R"(Goods.useAddHeroExpBook {"gid":32,"hid":20})");
    // Taken after the touch and before the reply, so the one extra request can only come from
    // handling the reply.
    const int asked = sent->count("Goods.getHeroExpGoodsList");
    reply("Goods", "useAddHeroExpBook", R"({"hero": {"hid": 20, "cid": 205030, "level": 5, "exp": 1500}})");
    // 1500 less the 900 where level 5 begins gives 600 of 600. The new list has not been fed yet,
    // so the bar was moved by the hero in the reply.
    EXPECT_EQ(dialog->getRateLabel()->getStringValue(), "600/600");
    EXPECT_EQ(sent->count("Goods.getHeroExpGoodsList"), asked + 1) << "event 55 asks the list again";
}

// ---- points ----

TEST_F(HeroCard, PointButtonsFollowFreeAndPendingPoints) {
    HeroAttributesPanel* panel = HeroAttributesPanel::create();
    ASSERT_NE(panel, nullptr);
    scene()->addChild(panel);
    const MemHero full = record(12, 5, 4, 3);
    panel->prepareShow(&full);
    // 12 - (5 + 4 + 3) leaves no free point, so there is nothing to add, while the points already
    // assigned can still be reset.
    EXPECT_FALSE(panel->getAddButton(HeroAttributesPanel::Bravery)->isVisible());
    EXPECT_TRUE(panel->getResetButton()->isVisible());
    EXPECT_FALSE(panel->getConfirmButton()->isVisible());

    const MemHero seven = record(12, 5, 0, 0);
    panel->prepareShow(&seven);
    EXPECT_EQ(panel->getFreePoints(), 7);
    // Nothing is pending yet. A decrease button takes back pending points of its own attribute
    // only, which is why Affairs, with 5 points already saved, stays without one further down.
    EXPECT_FALSE(panel->getDecreaseButton(HeroAttributesPanel::Bravery)->isVisible());
    for (int i = 0; i < 3; ++i) touch(panel, panel->getAddButton(HeroAttributesPanel::Bravery));
    EXPECT_TRUE(panel->getDecreaseButton(HeroAttributesPanel::Bravery)->isVisible());
    EXPECT_FALSE(panel->getDecreaseButton(HeroAttributesPanel::Affairs)->isVisible());
    EXPECT_EQ(panel->getAssignedLabel(HeroAttributesPanel::Bravery)->getStringValue(), "+3");
    for (int i = 0; i < 3; ++i) {
        // Checked before each touch, with 4, 3 and 2 of the seven points still free.
        EXPECT_TRUE(panel->getAddButton(HeroAttributesPanel::Wisdom)->isVisible());
        touch(panel, panel->getAddButton(HeroAttributesPanel::Wisdom));
    }
    EXPECT_TRUE(panel->getAddButton(HeroAttributesPanel::Affairs)->isVisible()) << "one point left";
    touch(panel, panel->getAddButton(HeroAttributesPanel::Affairs));
    EXPECT_FALSE(panel->getAddButton(HeroAttributesPanel::Affairs)->isVisible()) << "all seven pending";

    touch(panel, panel->getConfirmButton());
    // The request carries totals, not the pending steps: affairs is 50 + 5 saved + 1 pending = 56,
    // bravery and wisdom are 50 + 0 + 3 = 53.
    EXPECT_EQ(lastSent("Office.addHeroPoint"),
              R"(Office.addHeroPoint {"affairs":56,"bravery":53,"cityId":205030,"hid":20,"wisdom":53})");
    feedError("Office", "addHeroPoint");
    EXPECT_EQ(panel->getPendingBravery(), 3) << "a refusal keeps the pending points";

    // State 2 is not idle. A hero who is out gets a label in place of the buttons, although seven
    // points are free.
    const MemHero away = record(12, 5, 0, 0, 2);
    panel->prepareShow(&away);
    EXPECT_TRUE(panel->getHeroOutLabel()->isVisible());
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (engine::ui::Widget* w : {static_cast<engine::ui::Widget*>(panel->getResetButton()),
                                  static_cast<engine::ui::Widget*>(panel->getConfirmButton()),
                                  static_cast<engine::ui::Widget*>(panel->getAddButton(HeroAttributesPanel::Bravery))})
        EXPECT_FALSE(w->isVisible());
    panel->removeFromParent();
}

TEST_F(HeroCard, ResetCostsOneGoodsPerStartedTenLevels) {
    // The cost is the level divided by ten, rounded up. The pairs sit on both sides of a step: 10
    // still costs 1, 11 costs 2, and 21 costs 3.
    const std::pair<int, int> table[] = {{1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}};
    for (const auto& [level, cost] : table) EXPECT_EQ(RecruitUtil::getResetPointCost(level), cost) << level;
}

TEST_F(HeroCard, ResetSwapsItsButtonsWhenBoughtGoodsReachTheNeed) {
    auto* dialog = shown<ResetHeroAttributeDialog>();
    ASSERT_NE(dialog, nullptr);
    // Level 21 needs 3 scrolls, which is the number the owned count is compared with below.
    const MemHero hero = record(21, 5, 0, 0);
    dialog->prepareShow(&hero);
    reply("Shop", "getShopInfoByGids", R"({"goodsList": []})");
    EXPECT_EQ(dialog->getCostLabel()->getStringValue(), "--") << "no offer: the layout's text";
    reply("Goods", "getSingleGoods", R"({"goods": {"gid": 22, "count": 1, "name": "Scroll"}})");
    EXPECT_EQ(dialog->getRequirementLabel()->getStringValue(), "Use Scroll x 3");
    EXPECT_TRUE(dialog->getBuyButton()->isVisible());
    EXPECT_FALSE(dialog->getConfirmButton()->isVisible());
    const int asked = sent->count("Goods.getSingleGoods");
    // The event names no goods, so the dialog cannot take the new count from it and asks the
    // server again. The cast gives the null the pointer type that the payload is expected to hold.
    bus()->trigger(GoodsBought, {static_cast<MemGood*>(nullptr), 0});
    EXPECT_EQ(sent->count("Goods.getSingleGoods"), asked + 1);
    // Owning 3 meets the need of 3 exactly, and that is enough to swap buy for confirm.
    reply("Goods", "getSingleGoods", R"({"goods": {"gid": 22, "count": 3, "name": "Scroll"}})");
    EXPECT_FALSE(dialog->getBuyButton()->isVisible());
    EXPECT_TRUE(dialog->getConfirmButton()->isVisible());

    touch(dialog, dialog->getConfirmButton());
    EXPECT_EQ(lastSent("Office.clearHeroPoint"), R"(Office.clearHeroPoint {"cityId":205030,"hid":20})");
    feedError("Office", "clearHeroPoint");
    EXPECT_LT(dialog->getDialogShowState(), DialogShowHiding) << "a refusal keeps it open";
    // Touching again after the refusal shows that the button still works; the accepted answer then
    // closes the dialog.
    touch(dialog, dialog->getConfirmButton());
    reply("Office", "clearHeroPoint", R"({"hero": {"hid": 20, "cid": 205030}})");
    EXPECT_GE(dialog->getDialogShowState(), DialogShowHiding);
}

// ---- rewards and buffers ----

constexpr const char* kOffers =
    R"({"infoList": [{"gid": 7, "index": 0, "ownCount": 1}, {"gid": 8, "index": 1, "ownCount": 0},
                     {"gid": 9, "index": 2, "ownCount": 2}]})";

TEST_F(HeroCard, BufferModePricesEveryOfferLargessOnlyTheUnowned) {
    auto* buffers = shown<RewardHeroDialog>();
    // The third argument selects the mode. In buffer mode the offers are priced whether owned or
    // not, so all three gids are asked for.
    buffers->prepareShow(kCityId, 20, true, 0);
    EXPECT_EQ(lastSent("Office.getHeroBufferGoods"), R"(Office.getHeroBufferGoods {"cityId":205030,"hid":20})");
    reply("Office", "getHeroBufferGoods", kOffers);
    EXPECT_EQ(lastSent("Shop.getShopInfoByGids"), R"(Shop.getShopInfoByGids {"gids":"7,8,9"})");
    buffers->hideDialog();

    auto* largess = shown<RewardHeroDialog>();
    largess->prepareShow(kCityId, 20, false, 60);
    // Inserting at position 1 puts the extra field just behind the opening brace, so one offer
    // list serves both replies. Of its gids only 8 has an ownCount of 0 and needs a price.
    reply("Office", "getLargessInfo", std::string(kOffers).insert(1, R"("lastLargessTime": 0, )"));
    EXPECT_EQ(lastSent("Shop.getShopInfoByGids"), R"(Shop.getShopInfoByGids {"gids":"8"})");
    EXPECT_EQ(largess->getRateLabel()->getStringValue(), "60/100");
    // A purchase makes the dialog ask for its offers a second time. That reply holds no loyalty,
    // so the 60 given to prepareShow has to survive the refresh.
    bus()->trigger(GoodsBought, {static_cast<MemGood*>(nullptr), 0});
    EXPECT_EQ(sent->count("Office.getLargessInfo"), 2);
    EXPECT_EQ(largess->getRateLabel()->getStringValue(), "60/100") << "kept across a purchase";

    feedError("Office", "largessHero");
    EXPECT_LT(largess->getDialogShowState(), DialogShowHiding) << "a refused reward keeps it open";
}

TEST_F(HeroCard, BuffersSitInOneRowAndExpiredOnesLeaveWithoutMovingTheOthers) {
    HeroBufferPanel* panel = HeroBufferPanel::create();
    ASSERT_NE(panel, nullptr);
    scene()->addChild(panel);
    const long long later = static_cast<long long>(now()) + 3600;
    for (int i = 0; i < 4; ++i) {
        MemBuffer buffer;
        buffer.gid = 40 + i;
        // The second buffer ended a second ago and the others last an hour, so one leaves from the
        // middle of the row.
        buffer.endtime = i == 1 ? static_cast<long long>(now()) - 1 : later;
        panel->addBuffer(&buffer);
    }
    ASSERT_EQ(panel->getItems().size(), 4u);
    // Places are 130 apart, starting at 147.
    const float xs[] = {147.f, 277.f, 407.f, 537.f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(panel->getItems()[i]->getPositionX(), xs[i]);
    HeroBufferItem* gone = panel->getItems()[1];
    EXPECT_TRUE(gone->isExpired());
    // The remaining time is -1 second, but the label stops at zero.
    EXPECT_EQ(gone->getTimeLabel()->getStringValue(), TimeUtil::getDurationStringSecondsWithoutDay(0));
    // The expired item is still listed right after it was added; these frames give the panel time
    // to drop it. The place at 277 then stays empty instead of being filled from the right.
    step(70);
    ASSERT_EQ(panel->getItems().size(), 3u);
    EXPECT_FLOAT_EQ(panel->getItems()[0]->getPositionX(), 147.f);
    EXPECT_FLOAT_EQ(panel->getItems()[1]->getPositionX(), 407.f);
    EXPECT_FLOAT_EQ(panel->getItems()[2]->getPositionX(), 537.f);
    panel->removeFromParent();
}

TEST_F(HeroCard, BufferRowsShowSilverAndPricesOnlyWhatIsNotOwned) {
    HeroBufferGoodItem* silver = HeroBufferGoodItem::create();
    HeroBufferGoodItem* unowned = HeroBufferGoodItem::create();
    ASSERT_NE(silver, nullptr);
    // Kept alive while the dialog below steps frames.
    scene()->addChild(silver);
    scene()->addChild(unowned);
    // The gid stays at its default, which is the 0 seen in the use request at the end. An owned
    // count of 1 gives this row its use button.
    MemLargessInfo silverInfo;
    silverInfo.ownCount = 1;
    MemLargessInfo unownedInfo;
    unownedInfo.gid = 8;
    silver->prepareShow(kCityId, 20, &silverInfo);
    unowned->prepareShow(kCityId, 20, &unownedInfo);
    EXPECT_TRUE(silver->getUseButton()->isVisible());
    EXPECT_TRUE(unowned->getBuyButton()->isVisible());
    EXPECT_EQ(unowned->getCostLabel()->getStringValue(), "") << "no shop entry, no price";
    MemShopInfo entry;
    entry.id = 3;
    entry.gid = 8;
    entry.price = 25;
    unowned->setCorrespondsShopInfo(&entry);
    // A shop entry set on an owned offer must not turn it into a purchase.
    silver->setCorrespondsShopInfo(&entry);
    EXPECT_EQ(unowned->getCostLabel()->getStringValue(), "25");
    EXPECT_TRUE(silver->getUseButton()->isVisible()) << "an owned offer keeps its use button";

    // The rows are children of the scene, not of this dialog, so what happens to their requests
    // reaches it from outside: a refused purchase leaves it open and a successful use closes it.
    auto* dialog = shown<RewardHeroDialog>();
    unowned->onButtonClick(unowned->getBuyButton(), engine::ui::TouchEventType::ENDED);
    // The purchase names the shop entry, id 3, and not the goods, gid 8.
    EXPECT_EQ(lastSent("Shop.buyGoods"), R"(Shop.buyGoods {"buyType":1,"count":1,"id":3})");
    feedError("Shop", "buyGoods");
    EXPECT_LT(dialog->getDialogShowState(), DialogShowHiding) << "a refused purchase keeps it open";
    silver->onButtonClick(silver->getUseButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(lastSent("Goods.useHeroBufferGoods"), R"(Goods.useHeroBufferGoods {"cityId":205030,"gid":0,"hid":20})");
    reply("Goods", "useHeroBufferGoods", R"({"hero": {"hid": 20, "cid": 205030}})");
    EXPECT_GE(dialog->getDialogShowState(), DialogShowHiding);
    silver->removeFromParent();
    unowned->removeFromParent();
}

// ---- the chief appointment ----

TEST_F(HeroCard, OnlyFreeHeroesAndTheChiefAreCandidatesAndEvent54Redraws) {
    auto* dialog = shown<AppointHeroDialog>();
    ASSERT_NE(dialog, nullptr);
    // Without a chief the label shows two dashes.
    dialog->prepareShow(kCityId, nullptr, false);
    EXPECT_EQ(dialog->getChiefLabel()->getStringValue(), "--");
    // The second number is the hero's state: 0 and 1 qualify, 5 and 3 do not, so heroes 1 and 3
    // remain, in the order of the list.
    feedHeroList(list({hero(1, 0), hero(2, 5), hero(3, 1, "Cy"), hero(4, 3)}));
    ASSERT_EQ(dialog->getCandidates().size(), 2u);
    EXPECT_EQ(dialog->getCandidates()[0].hid, 1);
    EXPECT_EQ(dialog->getCandidates()[1].hid, 3);
    const int asked = sent->count("Office.getHeroListWithLargessTime");
    MemHero chief = record(5, 0, 0, 0);
    chief.name = "Cy";
    // The label is redrawn from the hero in the event, name and level, while the list requested at
    // the same time is still unanswered.
    bus()->trigger(CityChiefSet, {&chief});
    EXPECT_EQ(sent->count("Office.getHeroListWithLargessTime"), asked + 1);
    EXPECT_EQ(dialog->getChiefLabel()->getStringValue(), "Cy(Lv5)");
}

} // namespace
} // namespace varnhelm::test
