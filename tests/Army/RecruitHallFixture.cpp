/*
 * Builds what the recruit hall tests stand on: a city, string texts, a hero level table, and JSON
 * replies passed to the code under test as if a server had sent them. SetUp() runs first, on top
 * of the hotel fixture's own. A test then opens the hall with openHall(), builds records with
 * hero() and list(), and feeds them through feedHeroList() or feedHallInfo(). Rows of a list
 * appear over several steps, so a test calls rowsCreated() before it touches one.
 */
#include "Army/RecruitHallFixture.h"

#include "Model/ConfigManager.h"
#include "Model/DataManager.h"
#include "View/Army/RecruitHallDialog.h"
#include "View/City/Building/BuildingTaps.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "common/ReplyFeeder.h"

namespace varnhelm::test {

namespace {

// The tests compare labels with these texts word for word. The entries of common_hero_state are
// found by the hero's state number: state 0 reads "Free" and state 1 reads "Chief".
constexpr const char* kStrings = R"({
  "common_building_tab_info": "Info",
  "recruithall_slot": "Hero slot",
  "recruithall_tab_manage": "Manage",
  "recruithall_tab_recall": "Recall",
  "recruithall_hero_item_txt_level": "Lv",
  "recruithall_manage_title": "Heroes <0>/<1>",
  "recruithall_hero_info_txt_loyalty": "Loyalty ",
  "recruithall_hero_info_btn_reward": "Reward",
  "recruithall_hero_empty_title": "No heroes",
  "recruithall_hero_empty_content": "Hire some at the hotel",
  "recruithall_recall_hero_empty_content": "Nobody to call back",
  "recruithall_recall_hero_btn_negotiate": "Negotiate",
  "recruithall_recall_hero_btn_recall": "Recall",
  "recruithall_recall_hero_txt_captured": "Captured",
  "recruithall_recall_hero_txt_exile": "Exiled",
  "recruithall_summon_need_name": "Need",
  "recruithall_summon_need_number": "Number",
  "recruithall_need_gold": "Gold",
  "recruithall_need_nobility": "Rank",
  "warning_release_hero_title": "Release?",
  "warning_release_hero_content": "It goes home",
  "warning_dismiss_hero_title": "Dismiss?",
  "warning_dismiss_hero_content": "It leaves",
  "share_dialog_des_hero": "Meet <0>",
  "common_hero_state": ["Free", "Chief", "Out", "Marching", "Guarding", "Captive"]
})";

} // namespace

void RecruitHallFixture::SetUp() {
    HotelFixture::SetUp();
    loadStrings(kStrings);
    Json::Value config = loadReply(kStoreFile, "login");
    // A reference into config, so the rows appended below land in the copy that refresh()
    // receives.
    Json::Value& levels = config["cfgHeroLevel"];
    for (int level = 1; level <= 9; ++level) {
        Json::Value row;
        row["level"] = level;
        row["totalExp"] = level == 6 ? 1500 : level * 250;
        // Level 6 rises at 1500 in all and takes 600, so it counts from 900. A hero() record has
        // 1200 exp at level 5 and stands at 300 of 600.
        row["upgradeExp"] = level == 6 ? 600 : level == 8 ? 0 : 250;
        levels.append(row);
    }
    ConfigManager::getInstance()->refresh(config);
    setCityHeroes(3, 2);
}

RecruitHallDialog* RecruitHallFixture::openHall(int level) {
    // The level must be in the model before the tap opens the dialog, since the hall picks its
    // locks and first tab by it.
    building(kHallId)->level = level;
    auto* dialog = dynamic_cast<RecruitHallDialog*>(
        BuildingTaps::openFeatureDialog(DialogTypes::kRecruitHall, kHallId, BuildingTaps::TabRule::Standard));
    // EXPECT and a plain return, because ASSERT_NE works only in functions that return void.
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return nullptr;
    stepUntil([dialog] { return dialog->getDialogShowState() == DialogShowShown; }, 120);
    return dialog;
}

std::shared_ptr<AppMessage> RecruitHallFixture::feedHallInfo(int level) {
    Json::Value info;
    info["building"]["id"] = kHallId;
    info["building"]["bid"] = 11;
    info["building"]["cid"] = kCityId;
    info["building"]["level"] = level;
    info["currBuilding"]["bid"] = 11;
    info["currBuilding"]["level"] = level;
    info["nextBuilding"]["bid"] = 11;
    info["nextBuilding"]["level"] = level + 1;
    return reply("Building", "getBuildingInfo", info.toStyledString());
}

Json::Value RecruitHallFixture::hero(int hid, int state, const std::string& name) {
    Json::Value h;
    h["hid"] = hid;
    h["cid"] = kCityId;
    // Without a name, hid 20 becomes "Hero20".
    h["name"] = name.empty() ? "Hero" + std::to_string(hid) : name;
    h["state"] = state;
    h["level"] = 5;
    h["exp"] = 1200;
    h["loyalty"] = 80;
    h["face"] = 2;
    h["star"] = 3;
    for (const char* base : {"affairsBase", "braveryBase", "wisdomBase", "commandBase"}) h[base] = 50;
    return h;
}

Json::Value RecruitHallFixture::list(std::initializer_list<Json::Value> heroes) {
    Json::Value all(Json::arrayValue);
    for (const Json::Value& h : heroes) all.append(h);
    return all;
}

std::shared_ptr<AppMessage> RecruitHallFixture::feedHeroList(const Json::Value& heroes) {
    Json::Value body;
    body["heroList"] = heroes;
    return reply("Office", "getHeroListWithLargessTime", body.toStyledString());
}

bool RecruitHallFixture::rowsCreated(DynamicAnimateVListView* list) {
    // An empty list has zero items, so it meets this condition with no row at all.
    return stepUntil([list] { return static_cast<int>(list->getCreatedWidgetCount()) >= list->getItemCount(); }, 200);
}

std::string RecruitHallFixture::lastSent(const std::string& typeAndAction) { return sent->last(typeAndAction); }

} // namespace varnhelm::test
