// The buffer dialog: buffer kinds from the player's goods, their detail with use and buy, and
// the tricks acting on the city.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/ViewController.h"
#include "Model/GoodsRecords.h"
#include "View/Army/BufferDialog.h"
#include "View/Army/BufferGoodItem.h"
#include "View/Army/BufferItem.h"
#include "View/Army/BufferPanel.h"
#include "View/Army/BufferTrickPanel.h"
#include "View/Army/CityTrickDetailDialog.h"
#include "View/Army/TrickDialog.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/GoodsFace.h"
#include "World/WorldFixture.h"
#include "base/Ref.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Tests chain the helpers: open a tab, feed a reply, open a row's detail, then press a button in
// it. Casts that fail come back as null, so a test asserts each result before it goes on to the
// next helper.
class BufferDialogTest : public WorldFixture {
protected:
    // The tab index travels in the bundle under "tab": 0 shows the buffers, 1 the tricks. The 0.6
    // s let the dialog finish opening before a test touches it.
    BufferDialog* open(int tab) {
        BundleData args;
        args.addInt("tab", tab);
        auto* dialog = dynamic_cast<BufferDialog*>(ViewController::getInstance()->openDialog(DialogTypes::kBuffer, args));
        stepFor(0.6);
        return dialog;
    }
    // Null means either that no dialog opened or that its first tab holds another kind of panel.
    BufferPanel* openBuffers() {
        BufferDialog* dialog = open(0);
        return dialog ? dynamic_cast<BufferPanel*>(dialog->getCurrentPanel()) : nullptr;
    }
    // Goods g1 (sub-type 2), g2 (0), g3 (2), g4 (0); a buffer of g3 ending in an hour, an ended
    // one of g4 and a second record for g3 that is dropped.
    void feedBuffers() {
        // End times hang on the fixture's clock, so goods 3 has an hour left and goods 4 ended
        // five seconds ago whenever the test runs.
        const long long t = static_cast<long long>(now());
        reply("Buffer", "getUserBuffer",
              R"({"bufferList": [{"gid": 3, "id": 70, "endtime": )" + std::to_string(t + 3600) + R"(},
                                 {"gid": 4, "id": 71, "endtime": )" + std::to_string(t - 5) + R"(},
                                 {"gid": 3, "id": 72, "endtime": 1}],
                  "goodsList": [{"gid": 1, "subType": 2, "subTypeDes": "Attack", "count": 1},
                                {"gid": 2, "subType": 0, "name": "Shield", "count": 1},
                                {"gid": 3, "subType": 2, "count": 2},
                                {"gid": 4, "subType": 0, "name": "Peace", "count": 1}]})");
    }
    static BufferItem* row(BufferPanel* panel, int i) { return dynamic_cast<BufferItem*>(panel->getList()->getItem(i)); }
    // Keeps the order of the row's goods, so a comparison checks the order as well as the members.
    static std::vector<int> gidsOf(BufferItem* item) {
        std::vector<int> gids;
        for (const MemGood* good : item->getGoods()) gids.push_back(good->gid);
        return gids;
    }
    // Goes through the row's check button as a touch would. A missing row is reported with EXPECT,
    // because ASSERT cannot be used in a function that returns a value; the null then stops the
    // caller at its own ASSERT. The slide in needs the 0.6 s.
    BufferDetailPanel* openDetail(BufferPanel* panel, int rowIndex) {
        BufferItem* item = row(panel, rowIndex);
        EXPECT_NE(item, nullptr);
        if (!item) return nullptr;
        item->onButtonClick(item->getCheckButton(), engine::ui::TouchEventType::ENDED);
        stepFor(0.6);
        return panel->getDetail();
    }
    static BufferGoodItem* goodRow(BufferDetailPanel* detail, int i) {
        return dynamic_cast<BufferGoodItem*>(detail->getGoodsList()->getItem(i));
    }
    // An offer has an id of its own beside the goods' gid. A purchase names the offer: for goods 2
    // offered as 45 the request carries 45.
    void feedOffer(int id, int gid) {
        reply("Shop", "getShopInfoByGids",
              R"({"goodsList": [{"id": )" + std::to_string(id) + R"(, "gid": )" + std::to_string(gid) +
                  R"(, "price": 25}]})");
    }
};

TEST_F(BufferDialogTest, OpeningRaisesTheGlowStopAndAsksForBuffers) {
    sent->take();
    // Listening has to start before the dialog opens, as the event is raised during the opening.
    EventRecorder events(bus());
    events.listen({BufferDialogOpened});
    BufferDialog* dialog = open(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(events.take().size(), 1u);
    // The trick tab asks for nothing until it is switched to, so just one request goes out here.
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Buffer.getUserBuffer"}));
    BufferPanel* first = dynamic_cast<BufferPanel*>(dialog->getCurrentPanel());
    // Switching to the tab already shown must neither build a new panel nor ask again; a second
    // request would turn up in the list taken after the next switch.
    dialog->switchToPanel(0, false);
    EXPECT_EQ(dialog->getCurrentPanel(), first) << "the shown tab stays";
    dialog->onTabSwitch(dialog->getTabs(), 0, 1);
    EXPECT_NE(dynamic_cast<BufferTrickPanel*>(dialog->getCurrentPanel()), nullptr);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Buffer.getCityBuffer {"cityId":205030})"}));
}

// Goods 1 and 3 share sub-type 2 and so one row, placed where goods 1 was first seen. Sub-type 0
// does not group: goods 2 and 4 both have it and still get a row each, which makes three rows from
// four goods.
TEST_F(BufferDialogTest, GoodsGroupBySubTypeInFirstSeenOrder) {
    BufferPanel* panel = openBuffers();
    ASSERT_NE(panel, nullptr);
    feedBuffers();
    ASSERT_EQ(panel->getList()->getItems().size(), 3u);
    EXPECT_EQ(gidsOf(row(panel, 0)), (std::vector<int>{1, 3}));
    EXPECT_EQ(gidsOf(row(panel, 1)), (std::vector<int>{2}));
    EXPECT_EQ(gidsOf(row(panel, 2)), (std::vector<int>{4}));
    EXPECT_EQ(panel->getMapBuffInfo().size(), 2u) << "the later record of goods 3 is dropped";
    ASSERT_NE(row(panel, 0)->getBuffer(), nullptr);
    // Records 70 and 72 both name goods 3. The first one wins, so the row keeps 70 with its hour
    // left and not 72, which ended long ago.
    EXPECT_EQ(row(panel, 0)->getBuffer()->id, 70);
    EXPECT_TRUE(row(panel, 0)->getBar()->isEnabled());
    EXPECT_EQ(row(panel, 1)->getBuffer(), nullptr);
    EXPECT_FALSE(row(panel, 1)->getBar()->isEnabled());
    // The ended record of goods 4 is still held, as the map's size of 2 shows; it is the end time
    // that keeps the bar off.
    EXPECT_FALSE(row(panel, 2)->getBar()->isEnabled()) << "an ended buffer shows no bar";
    // Buffer records in the reply name goods and no sub-type. The kind is reached through goods 3,
    // whose sub-type is 2.
    EXPECT_EQ(panel->findBufferBySubType(2)->id, 70);

    // A reload with fewer kinds leaves one row per kind.
    panel->prepareShow();
    // This reply has no bufferList at all, which the panel has to take as no buffers. Three rows
    // must shrink to one, so rows of the first load may not linger.
    reply("Buffer", "getUserBuffer", R"({"goodsList": [{"gid": 2, "subType": 0, "count": 1}]})");
    ASSERT_EQ(panel->getList()->getItems().size(), 1u);
    EXPECT_EQ(gidsOf(row(panel, 0)), (std::vector<int>{2}));
}

// Use and buy exclude each other: with a count of 1 the row offers use, with 0 it offers buy. The
// count drops when the reply comes and not at the click, and a reply counts only for the goods it
// names.
TEST_F(BufferDialogTest, UsingTheLastItemSwapsUseForBuyAndExtendsTheBuffer) {
    BufferPanel* panel = openBuffers();
    ASSERT_NE(panel, nullptr);
    feedBuffers();
    BufferDetailPanel* detail = openDetail(panel, 0);
    ASSERT_NE(detail, nullptr);
    BufferGoodItem* g1 = goodRow(detail, 0);
    ASSERT_NE(g1, nullptr);
    EXPECT_TRUE(g1->getUseButton()->isEnabled());
    EXPECT_FALSE(g1->getBuyButton()->isEnabled());
    sent->take();
    g1->onButtonClick(g1->getUseButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Goods.useGoods {"cityId":0,"gid":1})"}));
    // A reply for another goods changes nothing here.
    reply("Goods", "useGoods", R"({"goods": {"gid": 9, "id": 5, "endtime": 99}})");
    EXPECT_EQ(g1->getGoods()->count, 1);
    g1->onButtonClick(g1->getUseButton(), engine::ui::TouchEventType::ENDED);
    reply("Goods", "useGoods", R"({"goods": {"gid": 1, "id": 80, "endtime": 123456789}})");
    EXPECT_EQ(g1->getGoods()->count, 0);
    EXPECT_FALSE(g1->getUseButton()->isEnabled());
    EXPECT_TRUE(g1->getBuyButton()->isEnabled());
    // The buffer of this kind was started by goods 3, yet using goods 1 moves its end time. Goods
    // of one sub-type therefore share one buffer.
    EXPECT_EQ(panel->findBufferBySubType(2)->endtime, 123456789) << "the kind's buffer is extended";
}

// Row 1 holds goods 2, which has no buffer at the start. The reply has to create the record and
// hand it both to the open detail and to the row behind it.
TEST_F(BufferDialogTest, UseWithoutBufferCreatesOneAndShowsItOnTheRow) {
    BufferPanel* panel = openBuffers();
    ASSERT_NE(panel, nullptr);
    feedBuffers();
    BufferDetailPanel* detail = openDetail(panel, 1);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getBuffer(), nullptr);
    goodRow(detail, 0)->onButtonClick(goodRow(detail, 0)->getUseButton(), engine::ui::TouchEventType::ENDED);
    // The end must lie ahead of the clock, or the bar checked at the end would stay off.
    const long long end = static_cast<long long>(now()) + 600;
    reply("Goods", "useGoods", R"({"goods": {"gid": 2, "id": 81, "endtime": )" + std::to_string(end) + "}}");
    ASSERT_NE(detail->getBuffer(), nullptr);
    EXPECT_EQ(detail->getBuffer()->id, 81);
    // Pointers are compared here, not contents: row and detail look at the same record, so a later
    // extension shows in both.
    EXPECT_EQ(row(panel, 1)->getBuffer(), detail->getBuffer());
    // The record is in place as soon as the reply is handled, while the bar is looked at one frame
    // later.
    step();
    EXPECT_TRUE(row(panel, 1)->getBar()->isEnabled());
}

// Three outcomes of the buy button: goods 12 opens the dialog for buying several, goods 2 without
// an offer does nothing, and goods 2 with an offer sends a request for one piece.
TEST_F(BufferDialogTest, BuyingByOfferMultiBuyOrNotAtAll) {
    BufferPanel* panel = openBuffers();
    ASSERT_NE(panel, nullptr);
    // Neither goods names a sub-type, so each gets its own row, 0 for goods 12 and 1 for goods 2.
    // Counts of 0 bring up the buy buttons.
    reply("Buffer", "getUserBuffer", R"({"goodsList": [{"gid": 12, "count": 0}, {"gid": 2, "count": 0}]})");
    BufferDetailPanel* twelve = openDetail(panel, 0);
    ASSERT_NE(twelve, nullptr);
    // The offer has to be there before the click, since a click without one has no effect.
    feedOffer(44, 12);
    goodRow(twelve, 0)->onButtonClick(goodRow(twelve, 0)->getBuyButton(), engine::ui::TouchEventType::ENDED);
    step();
    EXPECT_EQ(topDialogType(), DialogTypes::kBuyMultiGoods);
    ViewController::getInstance()->removeDialog(DialogTypes::kBuyMultiGoods);

    panel->hideDetail(twelve);
    // The first detail needs time to slide out, so the next one opens on a panel that shows none.
    stepFor(0.6);
    BufferDetailPanel* two = openDetail(panel, 1);
    ASSERT_NE(two, nullptr);
    BufferGoodItem* item = goodRow(two, 0);
    sent->take();
    item->onButtonClick(item->getBuyButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_TRUE(sent->take().empty()) << "no offer yet";
    feedOffer(45, 2);
    item->onButtonClick(item->getBuyButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Shop.buyGoods {"buyType":1,"count":1,"id":45})"}));
    // The bought number adds to what is owned, once.
    reply("Shop", "buyGoods", R"({"goods": {"gid": 2, "count": 3, "name": "Shield"}})");
    // Nothing was owned and three were bought, so 0 + 3 gives 3. A 6 here would mean that the
    // reply was added twice, for example by both the panel and the row.
    EXPECT_EQ(item->getGoods()->count, 3);
    EXPECT_EQ(item->getOwnLabel()->getStringValue(), "3");
    EXPECT_TRUE(item->getUseButton()->isEnabled());
}

// The detail's slide out cut short, by the dialog leaving the stage (a scene change, the chat)
// or by another detail: nothing is left behind, and a back press while it slides changes nothing.
TEST_F(BufferDialogTest, ADetailsSlideOutCutShortLeavesNothingBehind) {
    // Once through to the end first, so what the caches keep is counted before.
    if (BufferPanel* panel = openBuffers()) {
        feedBuffers();
        if (BufferDetailPanel* detail = openDetail(panel, 0)) panel->hideDetail(detail);
        stepFor(0.6);
    }
    ViewController::getInstance()->removeAllDialogs();
    step();
    // The count is taken after the dialogs are removed and one more frame has run, the same state
    // in which it is compared at the end. Otherwise objects waiting for their release would blur
    // the difference.
    const std::size_t before = engine::Ref::liveCount();
    for (const bool byAnotherDetail : {false, true}) {
        SCOPED_TRACE(byAnotherDetail ? "another detail" : "the dialog leaves");
        BufferPanel* panel = openBuffers();
        ASSERT_NE(panel, nullptr);
        feedBuffers();
        BufferDetailPanel* detail = openDetail(panel, 0);
        ASSERT_NE(detail, nullptr);
        // The first press starts the slide out. The second comes a frame later, in the middle of
        // it, and must neither start it again nor remove the detail early.
        detail->onButtonClick(detail->getBackButton(), engine::ui::TouchEventType::ENDED);
        step();
        detail->onButtonClick(detail->getBackButton(), engine::ui::TouchEventType::ENDED);
        step();
        // Two single frames are far shorter than the slide, so the detail still hangs on the
        // panel. Without this check the slide might already be over and nothing would be cut
        // short.
        EXPECT_EQ(detail->getParent(), panel) << "still sliding out";
        if (byAnotherDetail) {
            ASSERT_NE(openDetail(panel, 1), nullptr);
            int details = 0;
            // The qualified call takes the child list of Node itself, whatever a class further
            // down offers under the same name, so a detail left among the raw children is counted
            // too.
            for (engine::Node* child : panel->engine::Node::getChildren())
                details += dynamic_cast<BufferDetailPanel*>(child) != nullptr;
            EXPECT_EQ(details, 1);
        }
        ViewController::getInstance()->removeAllDialogs();
        step();
    }
    // Both rounds must give back all they created; a single detail kept alive by its unfinished
    // slide would raise the count.
    EXPECT_EQ(engine::Ref::liveCount(), before);
}

TEST_F(BufferDialogTest, TrickTabTitlesAloneWithoutCityBuffer) {
    BufferDialog* dialog = open(1);
    ASSERT_NE(dialog, nullptr);
    auto* panel = dynamic_cast<BufferTrickPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(panel, nullptr);
    reply("Buffer", "getCityBuffer", R"({"bufferList": []})");
    ASSERT_EQ(panel->getWidgets().size(), 2u);
    EXPECT_NE(dynamic_cast<BufferTrickTitleMy*>(panel->getWidgets()[0]), nullptr);
    EXPECT_NE(dynamic_cast<BufferTrickTitleOther*>(panel->getWidgets()[1]), nullptr);
    // S ≤ V: the rows start at the top of the view.
    EXPECT_FLOAT_EQ(panel->getHolder()->getPositionY(), 880 - 160);
    // Rows stack from the bottom of the holder: two titles of 80 make 160, so the first stands at
    // 80 and the second at 0. With a view of 880 the holder itself starts at 720.
    EXPECT_FLOAT_EQ(panel->getWidgets()[0]->getPositionY(), 80);
}

TEST_F(BufferDialogTest, TrickTabSplitsOwnAndOtherAndReloadsOnACast) {
    BufferDialog* dialog = open(1);
    ASSERT_NE(dialog, nullptr);
    auto* panel = dynamic_cast<BufferTrickPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(panel, nullptr);
    const long long t = static_cast<long long>(now());
    std::string list;
    for (int i = 0; i < 8; ++i)
        list += (i ? "," : "") + std::string(R"({"trickId": )") + std::to_string(i < 4 ? 5 : 6) +
                R"(, "name": "N", "endtime": )" + std::to_string(t + 2) + "}";
    reply("Buffer", "getCityBuffer", R"({"bufferList": [)" + list + "]}");
    const auto& widgets = panel->getWidgets();
    // One title, four own tricks, the other title and four more tricks make 10 widgets. Own tricks
    // take the places 1 to 4, the second title 5 and the others 6 to 9. The cast at the end
    // empties this list, so pointers taken from it serve only until then.
    ASSERT_EQ(widgets.size(), 10u);
    auto* own = dynamic_cast<BufferTrickItem*>(widgets[1]);
    auto* other = dynamic_cast<BufferTrickItem*>(widgets[6]);
    ASSERT_TRUE(own && other);
    EXPECT_NE(dynamic_cast<BufferTrickTitleOther*>(widgets[5]), nullptr);
    EXPECT_FALSE(own->getRedBack()->isVisible());
    EXPECT_TRUE(other->getRedBack()->isVisible());
    // S > V: the content grows and the holder sits at the bottom.
    EXPECT_FLOAT_EQ(panel->getScrollView()->getInnerContainerSize().height, 2 * 80 + 8 * 130);
    // The content is 160 + 1040 = 1200 high, more than the 880 of the view, so there is no gap
    // left to push the holder up.
    EXPECT_FLOAT_EQ(panel->getHolder()->getPositionY(), 0);
    // An ended trick keeps its last text.
    EXPECT_FALSE(own->getTimeLabel()->getStringValue().empty());
    // The tricks end two seconds after the reply, so after 3.5 s the last text is set. Three more
    // seconds of frames must not change it.
    stepFor(3.5);
    const std::string last = own->getTimeLabel()->getStringValue();
    stepFor(3);
    EXPECT_EQ(own->getTimeLabel()->getStringValue(), last);

    own->onButtonClick(own->getCheckButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_NE(ViewController::getInstance()->getDialog(CityTrickDetailDialog::kDialogType), nullptr);

    sent->take();
    auto* title = dynamic_cast<BufferTrickTitleMy*>(widgets[0]);
    title->onButtonClick(title->getAddButton(), engine::ui::TouchEventType::ENDED);
    auto* tricks = ViewController::getInstance()->getDialogOf<TrickDialog>(TrickDialog::kDialogType);
    ASSERT_NE(tricks, nullptr);
    EXPECT_TRUE(tricks->isOwnTarget());
    EXPECT_EQ(tricks->getTroopId(), 0);
    // Drops whatever opening the trick dialog sent, so the count below covers the reload alone.
    sent->take();
    reply("Trick", "useTrick", "{}");
    // The rows go at once when a cast is confirmed, before the new list has come. Until that reply
    // arrives the panel is empty, without even its titles.
    EXPECT_TRUE(panel->getWidgets().empty());
    EXPECT_EQ(sent->count("Buffer.getCityBuffer"), 1);
}

} // namespace
} // namespace varnhelm::test

namespace varnhelm::test {
namespace {

TEST_F(BufferDialogTest, GoodsRowOpensTheIntroductionThroughTheHook) {
    std::vector<GoodsFace::Description> opened;
    // The opener receives the finished description, so the test can read its fields directly
    // instead of searching a dialog's labels.
    GoodsFace::descriptionOpener.install([&opened](const GoodsFace::Description& d) { opened.push_back(d); });
    BufferPanel* panel = openBuffers();
    ASSERT_NE(panel, nullptr);
    reply("Buffer", "getUserBuffer",
          R"({"goodsList": [{"gid": 2, "name": "Shield", "description": "Blocks", "special": "rare", "count": 4}]})");
    BufferDetailPanel* detail = openDetail(panel, 0);
    ASSERT_NE(detail, nullptr);
    BufferGoodItem* item = goodRow(detail, 0);
    ASSERT_NE(item, nullptr);
    // The row itself is the sender here, not its use or buy button; the handler tells the three
    // apart by the sender.
    item->onButtonClick(item, engine::ui::TouchEventType::ENDED);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, "Shield");
    EXPECT_EQ(opened[0].description, "Blocks");
    EXPECT_EQ(opened[0].extra, "rare");
    EXPECT_EQ(opened[0].ownCount, 4);
    EXPECT_EQ(opened[0].goodsId, 2);
    EXPECT_EQ(opened[0].kind, 0);
}

TEST_F(BufferDialogTest, CityTrickDetailLinesByBufferType) {
    loadStrings(R"({"city_trick_txt_army_times": "army x<0>", "city_trick_txt_resource_percent": "res <0>%",
                    "city_trick_txt_war_right_now": "war now"})");
    // Types 1 and 4 put the parameter 7 in place of <0>, giving "army x7" and "res 7%". Type 9 has
    // a fixed text without a number. Type 7 has no text of its own, so the label keeps what the
    // layout gave it.
    struct Case {
        int buftype;
        const char* effect;
        bool red;
    } cases[] = {{1, "army x7", false}, {4, "res 7%", false}, {9, "war now", true}, {7, "layout effect", true}};
    for (const Case& c : cases) {
        CityTrickDetailDialog* detail = CityTrickDetailDialog::create();
        ASSERT_NE(detail, nullptr);
        ViewController::getInstance()->showDialog(detail);
        MemBuffer buffer;
        buffer.buftype = c.buftype;
        buffer.bufparam = 7;
        buffer.trickId = c.buftype;
        buffer.endtime = static_cast<long long>(now()) + 100;
        detail->prepareShow(buffer);
        EXPECT_EQ(detail->getLabel("lbl_trick_description")->getStringValue(), c.effect) << c.buftype;
        // One colour serves both the effect and the time left, and the comment label shows only
        // with the green one.
        const engine::Color3B colour = c.red ? engine::Color3B(255, 0, 0) : engine::Color3B(54, 255, 0);
        EXPECT_EQ(detail->getLabel("lbl_trick_description")->getColor(), colour) << c.buftype;
        EXPECT_EQ(detail->getLabel("lbl_lefttime")->getColor(), colour) << c.buftype;
        EXPECT_EQ(detail->getLabel("lbl_comment")->isVisible(), !c.red) << c.buftype;
        ViewController::getInstance()->removeAllDialogs();
        step();
    }
}

// Ten rows of 130 and two titles of 80 make 1460, 580 more than the view. With content that fits,
// bottom and top would be the same place and the last check could not hold.
TEST_F(BufferDialogTest, ScrollEventTakesBothTabsToTheTop) {
    BufferDialog* dialog = open(1);
    ASSERT_NE(dialog, nullptr);
    auto* panel = dynamic_cast<BufferTrickPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(panel, nullptr);
    std::string list;
    for (int i = 0; i < 10; ++i) list += (i ? "," : "") + std::string(R"({"trickId": 7, "endtime": 1})");
    reply("Buffer", "getCityBuffer", R"({"bufferList": [)" + list + "]}");
    panel->getScrollView()->jumpToBottom();
    const float bottom = panel->getScrollView()->getInnerContainer()->getPositionY();
    bus()->trigger(ScrollListToTop);
    // The way up is given half a second of frames. The check then asks only that the content has
    // left the bottom.
    stepFor(0.5);
    EXPECT_NE(panel->getScrollView()->getInnerContainer()->getPositionY(), bottom);
}

} // namespace
} // namespace varnhelm::test
