/*
 * Puts the hotel into a chosen state and plays the server's part for the hotel tests. A test
 * usually calls openHotel first, which changes the stored building and waits for the dialog, then
 * feeds the information reply, alone or through openRecruitTab. Replies start from a stored body
 * with single members replaced, while refusals are built from nothing. What the dialogs do in
 * answer is read back from the labels, the toasts and the signals collected since SetUp.
 */
#include "Army/HotelFixture.h"

#include "Core/Overlay/Toast.h"
#include "Core/Overlay/ToastManager.h"
#include "Model/DataManager.h"
#include "Service/HandlerHooks.h"
#include "View/Army/HotelDialog.h"
#include "View/Army/RecruitHeroPanel.h"
#include "View/City/Building/BuildingTaps.h"
#include "common/ReplyFeeder.h"
#include "ui/Text.h"

namespace varnhelm::test {

namespace {

// The tests compare against these texts, so a change here changes what they expect. "<0>" and "%s"
// are filled in at run time, as in "950 an hour", and the space at the end of "Uses " separates it
// from the item's name.
constexpr const char* kStrings = R"({
  "common_building_tab_info": "Info",
  "hotel_tab_recruit": "Recruit",
  "starhero_tab_star_hero": "Star",
  "starhero_tab_super_hero": "Rumours",
  "hotel_lock_message": "Hotel level 5 opens this",
  "hotel_empty_no_hero": "No heroes today",
  "hotel_hero_txt_level": "Lv",
  "hotel_recruit_need_name": "Need",
  "hotel_recruit_need_need": "Amount",
  "recruithall_slot": "Hero slot",
  "resource_name_money": "Gold coins",
  "recruithall_hero_info_txt_perhour": "<0> an hour",
  "goods_special_txt_use": "Uses ",
  "starhero_recruit_success_title": "Hired",
  "starhero_recruit_success_content": "%s joins you",
  "starhero_rumor_no_history": "Never seen",
  "starhero_rumor_direction": "%s was seen to the %s",
  "starhero_rumor_direction_east": "east",
  "starhero_rumor_direction_southeast": "southeast",
  "starhero_rumor_txt_resourceadd": "Resources",
  "starhero_rumor_txt_trainadd": "Training",
  "starhero_rumor_txt_attackadd": "Attack",
  "starhero_rumor_txt_defenceadd": "Defence",
  "starhero_rumor_txt_buildadd": "Building",
  "starhero_rumor_txt_scienceadd": "Research"
})";

} // namespace

// The base fixture is set up first, and the recorder is in place before a test opens a dialog, so
// signals sent during opening are caught too. Tests clear the list when they want only later ones.
void HotelFixture::SetUp() {
    CityDialogFixture::SetUp();
    loadStrings(kStrings);
    HandlerHooks::guideSignal.install([this](const std::string& signal) { signals.push_back(signal); });
}

HotelDialog* HotelFixture::openHotel(int level) {
    // Level and state are written before the tap, because the tabs are locked by the level found
    // at opening.
    building(kHotelId)->level = level;
    building(kHotelId)->state = 0;
    auto* dialog = dynamic_cast<HotelDialog*>(
        BuildingTaps::openFeatureDialog(DialogTypes::kHotel, kHotelId, BuildingTaps::TabRule::Hotel));
    // A fatal ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // here and the caller gets null to check.
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return nullptr;
    stepUntil([dialog] { return dialog->getDialogShowState() == DialogShowShown; }, 120);
    return dialog;
}

std::shared_ptr<AppMessage> HotelFixture::feedInfo(const Json::Value& changes) {
    Json::Value info = loadReply(kReplies, "buildingInfo");
    // Whole members are replaced, not merged: a given "recruitHeros" array takes the place of the
    // stored one. The default null value has no members and leaves the body as it is.
    for (const std::string& key : changes.getMemberNames()) info[key] = changes[key];
    return reply("Building", "getBuildingInfo", info.toStyledString());
}

Json::Value HotelFixture::heroes(int n) {
    // The explicit array type makes heroes(0) an empty array instead of null. Hero i gets id 100 +
    // i, level 1 + i and a price of 100 x (i + 1), so each row can be told apart.
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < n; ++i) {
        Json::Value hero;
        hero["id"] = 100 + i;
        hero["cid"] = 205030;
        hero["name"] = "Hero" + std::to_string(i);
        hero["level"] = 1 + i;
        hero["goldNeed"] = 100 * (i + 1);
        list.append(hero);
    }
    return list;
}

RecruitHeroPanel* HotelFixture::openRecruitTab(HotelDialog* hotel, const Json::Value& changes) {
    // The information goes in before the switch, so the panel has its heroes once it is shown. The
    // result is null if the current panel is not the recruit one.
    feedInfo(changes);
    hotel->switchToTab(HotelDialog::TabRecruit);
    return dynamic_cast<RecruitHeroPanel*>(hotel->getCurrentTabPanel());
}

std::shared_ptr<AppMessage> HotelFixture::feedError(const std::string& type, const std::string& action) {
    Json::Value data;
    data["type"] = type;
    data["action"] = action;
    data["ret"] = 7;
    data["msg"] = "refused";
    return feedReply(data);
}

void HotelFixture::setCityHeroes(int recruitHallLevel, int heroCount) {
    MemBuilding hall;
    hall.id = 31;
    hall.bid = 11;
    hall.cid = DataManager::getInstance()->getCurrentCityId();
    hall.level = recruitHallLevel;
    // An existing hall is updated in place, so repeated calls do not add a second building with id
    // 31.
    if (MemBuilding* held = building(31)) {
        held->level = recruitHallLevel;
    } else {
        DataManager::getInstance()->addBuilding(hall);
    }
    DataManager::getInstance()->getCity()->currentCityHeroCount = heroCount;
}

std::string HotelFixture::labelText(engine::Node* root, const std::string& path) {
    auto* label = dynamic_cast<engine::ui::Text*>(find(root, path));
    // A wrong path comes back as readable text that names it, so the comparison fails with a clear
    // message instead of crashing on null.
    return label ? label->getStringValue() : "<missing " + path + ">";
}

std::vector<std::string> HotelFixture::toastTexts() {
    std::vector<std::string> texts;
    for (Toast* toast : ToastManager::getInstance()->getToasts())
        if (toast->getTextLabel()) texts.push_back(toast->getTextLabel()->getStringValue());
    return texts;
}

} // namespace varnhelm::test
