// The favourites: loading and the tab filters, the count, the player's current city left out,
// the row pictures and layout, choose mode, and adding, renaming and deleting with their toasts.

#include <string>
#include <vector>

#include "Base/BundleData.h"
#include "Core/GameController.h"
#include "Core/Overlay/Toast.h"
#include "Core/Overlay/ToastManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Service/LogicMessageController.h"
#include "Util/ResourceName.h"
#include "Util/WorldIds.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/TabGroup.h"
#include "View/World/BaseFavoriteItem.h"
#include "View/World/FavoriteDialog.h"
#include "View/World/FavoriteEditDialog.h"
#include "Core/Overlay/EditText.h"
#include "World/WorldFixture.h"
#include "common/GameFixture.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Drives the favourites screens without a server: a test opens a dialog or row, feeds it a canned
// reply, and reads back labels, buttons, recorded requests, events and toasts. SetUp loads the
// toast texts and installs the toast sink before anything can raise a message. open() and
// feedList() are used as a pair, since the dialog asks for its list on opening and has nothing to
// show until the reply arrives. Time moves on only through stepFor(), so a check on something that
// opens or closes over several frames has to come after one.
class Favorites : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        loadStrings(R"({"world_favorite_add_successfully": "Saved", "world_favorite_change_successfully": "Changed",
            "world_favorite_delete_successfully": "Deleted"})");
        ToastManager::installAsToastSink();
        sent->take();
    }
    ViewController* view() { return ViewController::getInstance(); }
    // The choose mode key is added only when wanted, so the normal case also covers a dialog
    // opened with no such key. A failed cast gives null, and the 0.6 seconds let the opening
    // finish before a test touches the dialog.
    FavoriteDialog* open(bool chooseMode = false) {
        BundleData args;
        if (chooseMode) args.addInt(DialogTypes::kFavoriteChooseModeKey, 1);
        auto* dialog = dynamic_cast<FavoriteDialog*>(view()->openDialog(DialogTypes::kFavorite, args));
        stepFor(0.6);
        return dialog;
    }
    // The rows are picked to tell the filters apart. City 205030 is the player's current one and
    // must vanish, 310040 must stay, and the favourites carry comments "1", "2" and "7", the last
    // matching no tab of its own. Changing a cid, its order or a comment here changes the expected
    // lists in the tests below.
    void feedList() {
        reply("World", "getFavouritesList", R"({"maxCount": 20,
            "cityList": [{"cid": 205030, "name": "Home"}, {"cid": 310040, "name": "Second", "level": 4}],
            "favourList": [{"id": 1, "cid": 206031, "name": "Barb", "comments": "1", "uid": 894, "type": 0, "level": 5},
                           {"id": 2, "cid": 207032, "name": "Pal", "comments": "2", "uid": 900, "type": 0, "level": 3},
                           {"id": 3, "cid": 208033, "name": "Odd", "comments": "7", "type": 3, "level": 2}]})");
        stepFor(0.5);
    }
    // Gives an empty string when there is no toast or no label, so a missing toast fails as a text
    // mismatch instead of crashing the run.
    static std::string lastToast() {
        const auto& toasts = ToastManager::getInstance()->getToasts();
        if (toasts.empty() || !toasts.front()->getTextLabel()) return std::string();
        return toasts.front()->getTextLabel()->getStringValue();
    }
    // Joins the dialog's two separate vectors, cities before favourites, so that one comparison
    // covers both content and order.
    static std::vector<int> shownCids(FavoriteDialog* dialog) {
        std::vector<int> out;
        for (const auto& city : dialog->getShownCities()) out.push_back(city.cid);
        for (const auto& favourite : dialog->getShownFavourites()) out.push_back(favourite.cid);
        return out;
    }
};

TEST_F(Favorites, TabsFilterAndTheCountCountsFavouritesOnly) {
    FavoriteDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(takeRequests("World.getFavouritesList").size(), 1u);
    EXPECT_FALSE(dialog->getList()->isEmptyPanelEnabled()) << "no empty text before the reply";
    feedList();
    EXPECT_TRUE(dialog->getList()->isEmptyPanelEnabled());
    EXPECT_EQ(dialog->getCountLabel()->getStringValue(), "3/20");
    EXPECT_EQ(shownCids(dialog), (std::vector<int>{310040, 206031, 207032, 208033})) << "the current city left out";
    EXPECT_EQ(dialog->getList()->getItemCount(), 4);
    // Indexed by tab. Tab 0 shows everything, tabs 1 and 2 show the favourite whose comment is the
    // same number, and tab 3 stays empty because the third favourite has comment 7. Cities appear
    // under tab 0 only.
    const std::vector<std::vector<int>> perTab = {{310040, 206031, 207032, 208033}, {206031}, {207032}, {}};
    // Runs downwards so that the last switch goes from a filtered tab back to tab 0. This shows
    // that filtering does not lose rows, and it leaves tab 0 current for the unknown tab check
    // after the loop.
    for (int tab = 3; tab >= 0; --tab) {
        dialog->onTabSwitch(dialog->getTabs(), 0, tab);
        EXPECT_EQ(shownCids(dialog), perTab[static_cast<std::size_t>(tab)]) << tab;
        EXPECT_EQ(dialog->getCurrentTab(), tab);
        EXPECT_EQ(dialog->getList()->getItemCount(), static_cast<int>(perTab[static_cast<std::size_t>(tab)].size()));
    }
    dialog->onTabSwitch(dialog->getTabs(), 0, 4);
    EXPECT_EQ(dialog->getCurrentTab(), 0) << "an unknown tab is ignored";
    EXPECT_EQ(FavoriteDialog::getTabComment(2), "2");
    EXPECT_EQ(FavoriteDialog::getCommentTab("3"), 3);
}

TEST_F(Favorites, RowsShowPicturesAndTheirLayout) {
    // The arguments are type, level and uid. Uid 894 gives the barbarian picture, while uid 900
    // goes by level: 2 gives LV1, 10 gives LV5, and 12 stays at LV5 because there is no higher
    // picture to run on to. Type 3 has its own picture, and type 9 falls back to the NPC one.
    EXPECT_STREQ(BaseFavoriteItem::cityPicture(0, 5, 894), ResourceName::Frame::WORLD_TILE_CITY_BABARIAN);
    EXPECT_STREQ(BaseFavoriteItem::cityPicture(0, 2, 900), ResourceName::Frame::WORLD_TILE_CITY_PLAYER_LV1);
    EXPECT_STREQ(BaseFavoriteItem::cityPicture(0, 10, 900), ResourceName::Frame::WORLD_TILE_CITY_PLAYER_LV5);
    EXPECT_STREQ(BaseFavoriteItem::cityPicture(0, 12, 900), ResourceName::Frame::WORLD_TILE_CITY_PLAYER_LV5);
    EXPECT_STREQ(BaseFavoriteItem::cityPicture(3, 1, 900), "world_little_city_province.png");
    EXPECT_STREQ(BaseFavoriteItem::cityPicture(9, 1, 900), ResourceName::Frame::WORLD_TILE_CITY_NPC);

    // One row is filled three times in a row, as a barbarian city, a player's city and an own
    // city, so each fill also has to undo what the one before it switched on or off.
    BaseFavoriteItem* row = BaseFavoriteItem::create();
    ASSERT_NE(row, nullptr);
    MemWildFavour barbarian;
    barbarian.uid = 894;
    barbarian.cid = 206031;
    barbarian.level = 5;
    barbarian.comments = 1;
    row->prepareShow(&barbarian, false);
    EXPECT_TRUE(row->getLabel("text_level")->isEnabled()) << "a barbarian city keeps its level line";
    EXPECT_EQ(row->getLabel("text_level")->getStringValue(), "Lv. 5");
    // The tile id holds the row in its thousands: 206031 / 1000 is 206 and the remainder is 31,
    // shown with the 31 first.
    EXPECT_EQ(row->getLabel("text_location")->getStringValue(), "(31, 206)");
    EXPECT_TRUE(row->getButton("btn_rename")->isEnabled());
    EXPECT_FALSE(row->getButton("btn_select")->isEnabled());
    // A copy with only the uid changed, so the hidden level line and the moved name can come from
    // nothing but the owner.
    MemWildFavour player = barbarian;
    player.uid = 900;
    row->prepareShow(&player, false);
    EXPECT_FALSE(row->getLabel("text_level")->isEnabled());
    EXPECT_EQ(row->getLabel("text_name")->getPositionY(), 104.f);
    MemMyCityFavour own;
    own.cid = 310040;
    row->prepareShow(&own, false);
    EXPECT_TRUE(row->getChildByName("label_my_city")->isVisible());
    EXPECT_FALSE(row->getButton("btn_delete")->isEnabled());
}

TEST_F(Favorites, ChooseModeRowsAnswerOnlyThroughTheirSelectButton) {
    FavoriteDialog* dialog = open(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isChooseMode());
    feedList();
    // Index 1 is the first favourite, 206031, because city 310040 takes index 0 once the current
    // city is left out.
    auto* row = dynamic_cast<BaseFavoriteItem*>(dialog->getList()->getCreatedWidgetAt(1));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->showsFavourite());
    EXPECT_FALSE(row->isTouchEnabled()) << "touching the row does nothing";
    EXPECT_TRUE(row->getButton("btn_select")->isEnabled());
    EXPECT_FALSE(row->getButton("btn_rename")->isEnabled());
    EventRecorder events(GameController::getInstance()->getLogicMessageController());
    // Both events are listened for, so a count of one after the click also proves that the map was
    // not told to move.
    events.listen({FavouriteTargetChosen, WorldMoveToTile});
    row->onButtonClick(row->getButton("btn_select"), engine::ui::TouchEventType::ENDED);
    const std::vector<std::string> raised = events.take();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_NE(raised[0].find("206031"), std::string::npos);
    stepFor(0.6);
    EXPECT_EQ(view()->getDialog(DialogTypes::kFavorite), nullptr);

    dialog = open(false);
    feedList();
    // Index 0 is the city row this time, so the normal mode click is checked on an own city rather
    // than a favourite. The recorder was emptied by the earlier take(), and the two events counted
    // below belong to this click.
    row = dynamic_cast<BaseFavoriteItem*>(dialog->getList()->getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isTouchEnabled());
    row->onButtonClick(row, engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(events.take().size(), 2u) << "the map jumps, then the place is handed on";
}

TEST_F(Favorites, AddRenameAndDeleteSendTheirRequestsAndToast) {
    MemWorldGridInfo grid;
    // The dialog is given a grid id, yet the request further down must carry the tile id 206031,
    // so the conversion back is covered as well.
    grid.wid = WorldIds::gridIdFromTileId(206031);
    MemWorldCityInfo city;
    city.uid = 900;
    city.cityName = "Hold";
    auto* edit = FavoriteEditDialog::create();
    ASSERT_NE(edit, nullptr);
    view()->showDialog(edit);
    edit->prepareShow(&grid, &city);
    EXPECT_EQ(edit->getInput()->getStringValue(), "Hold");
    EXPECT_EQ(edit->getInput()->getMaxLength(), 20);
    EXPECT_EQ(edit->getLocationLabel()->getStringValue(), "(31, 206)");
    EXPECT_EQ(edit->getLabelTabs()->getSelectedIndex(), 0);
    edit->onButtonClick(edit->getSaveButton(), engine::ui::TouchEventType::ENDED);
    std::vector<Json::Value> added = takeRequests("World.addFavourites");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]["targetCid"].asInt(), 206031);
    EXPECT_EQ(added[0]["name"].asString(), "Hold");
    // The comment sent is the selected tab index plus one: index 0 goes out as "1". The rename
    // below checks the same rule both ways, with comments 2 selecting index 1 and index 2 going
    // out as "3".
    EXPECT_EQ(added[0]["comments"].asString(), "1");
    reply("World", "addFavourites", R"({"favour": {"id": 9, "cid": 206031, "name": "Hold", "comments": "1"}})");
    EXPECT_EQ(lastToast(), "Saved");
    stepFor(0.6);
    EXPECT_NE(view()->getDialogOf<FavoriteDialog>(DialogTypes::kFavorite), nullptr) << "the list opens after an add";

    MemWildFavour saved;
    saved.id = 9;
    saved.cid = 206031;
    saved.name = "Hold";
    saved.comments = 2;
    edit = FavoriteEditDialog::create();
    view()->showDialog(edit);
    edit->prepareShow(&saved);
    EXPECT_EQ(edit->getLabelTabs()->getSelectedIndex(), 1);
    edit->onTabSwitch(edit->getLabelTabs(), 1, 2);
    // Clears what opening the list and the dialog has sent, so that what is read next comes from
    // the save click.
    sent->take();
    edit->onButtonClick(edit->getSaveButton(), engine::ui::TouchEventType::ENDED);
    std::vector<Json::Value> renamed = takeRequests("World.setFavouritesName");
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed[0]["favourId"].asInt(), 9);
    EXPECT_EQ(renamed[0]["comments"].asString(), "3");
    reply("World", "setFavouritesName", R"({"favour": {"id": 9, "cid": 206031, "name": "Hold", "comments": "3"}})");
    EXPECT_EQ(lastToast(), "Changed");

    BaseFavoriteItem* row = BaseFavoriteItem::create();
    ASSERT_NE(row, nullptr);
    row->prepareShow(&saved, false);
    // The request is expected straight after the click, with no confirmation in between.
    row->onButtonClick(row->getButton("btn_delete"), engine::ui::TouchEventType::ENDED);
    std::vector<Json::Value> deleted = takeRequests("World.deleteFavourites");
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0]["favourId"].asInt(), 9);
    reply("World", "deleteFavourites", R"({"favourId": 9})");
    EXPECT_EQ(lastToast(), "Deleted");
}

} // namespace
} // namespace varnhelm::test
