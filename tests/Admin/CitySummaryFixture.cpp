/*
 * Prepares a test city in which the summary dialog and its pages can be created, then feeds them
 * data the way the server would. SetUp loads texts and registers pictures on top of the base
 * fixture, so it has to finish before a test builds a page. A test that goes through the dialog
 * calls openSummary first, then heroReply or militaryReply, and then picks up the current page
 * with one of the typed accessors. Tests can also skip the dialog and create a panel directly on
 * the same data.
 */
#include "Admin/CitySummaryFixture.h"

#include "Core/Overlay/ToastManager.h"
#include "Model/DataManager.h"
#include "Util/ResourceUtil.h"
#include "View/Admin/CitySummaryInfoDialog.h"
#include "View/Admin/CitySummaryInfoHeroPanel.h"
#include "View/Admin/CitySummaryInfoOfficialPanel.h"
#include "View/Admin/CitySummaryInfoSoldierPanel.h"
#include "ui/Text.h"

namespace varnhelm::test {

namespace {

constexpr const char* kStrings = R"({
  "city_summary_ui_panel_title_city": "City",
  "city_summary_ui_panel_title_hero": "Heroes",
  "city_summary_ui_panel_title_soldier": "Troops",
  "city_summary_ui_warning_peoplemind": "Morale low",
  "city_summary_ui_warning_tax": "Tax high",
  "city_summary_ui_warning_people": "Too few people",
  "starhero_rumor_txt_resourceadd": "Resources",
  "starhero_rumor_txt_trainadd": "Training",
  "starhero_rumor_txt_buildadd": "Building",
  "starhero_rumor_txt_scienceadd": "Research",
  "rank_hero_txt_level": "Lv.",
  "city_summary_info_hero_recruit": "Recruit",
  "city_summary_info_hero_upgrade_office": "Upgrade the office",
  "bottom_toast_no_publichouse": "No hotel",
  "bottom_toast_no_recruithall": "No office",
  "city_summary_ui_soldier_title_defence": "Defences",
  "city_summary_ui_soldier_title_city_army": "In the city",
  "city_summary_ui_soldier_title_out_army": "Out",
  "city_summary_ui_soldier_title_union_army": "Union",
  "city_summary_ui_soldier_no_troops": "No troops"
})";

} // namespace

// The base set-up runs first because the strings and pictures are added to the environment it
// builds.
void CitySummaryFixture::SetUp() {
    CityDialogFixture::SetUp();
    loadStrings(kStrings);
    for (const char* image :
         {"TarnholtUI/resource_ui/resource_ui_trend_up.png", "TarnholtUI/resource_ui/resource_ui_trend_down.png",
          "TarnholtUI/resource_ui/resource_ui_trend_steady.png",
          "TarnholtUI/citysummary_ui/city_summary_ui_page_dot_city.png",
          "TarnholtUI/citysummary_ui/city_summary_ui_page_dot_city_on.png",
          "TarnholtUI/citysummary_ui/city_summary_ui_page_dot_hero.png",
          "TarnholtUI/citysummary_ui/city_summary_ui_page_dot_hero_on.png",
          "TarnholtUI/citysummary_ui/city_summary_ui_page_dot_army.png",
          "TarnholtUI/citysummary_ui/city_summary_ui_page_dot_army_on.png",
          "TarnholtUI/citysummary_ui/city_summary_ui_hero_back.jpg",
          "TarnholtUI/citysummary_ui/city_summary_ui_hero_back_blank.png",
          "TarnholtUI/citysummary_ui/city_summary_ui_hero_back_lock.png",
          "TarnholtUI/citysummary_ui/city_summary_ui_hero_add_icon.png",
          "TarnholtUI/switchcity_ui/switchcity_ui_lock_city.png"})
        addPicture(image, 30, 30);
    // Resource types start at 0 while soldier and defence types start at 1, hence the different
    // loop bounds.
    for (int type = 0; type <= 4; ++type) addPicture(ResourceUtil::getResourceIcon(type), 40, 40);
    for (int type = 1; type <= 12; ++type) addPicture(ResourceUtil::getSoldierIconSmall(type), 40, 40);
    for (int type = 1; type <= 5; ++type)
        addPicture("TarnholtUI/battlecontrol_ui/defence_gold_icon_small_" + std::to_string(type) + ".png", 40, 40);
}

// Gives null when the dialog cannot be created, so callers assert on the result before using it.
CitySummaryInfoDialog* CitySummaryFixture::openSummary() {
    CitySummaryInfoDialog* dialog = CitySummaryInfoDialog::create();
    if (!dialog) return nullptr;
    showAndOpen(dialog);
    step();
    return dialog;
}

// The extra text is pasted directly after the state value, so it must be empty or begin with a
// comma, as in ', "affairsBase": 80'. Nothing is escaped.
std::string CitySummaryFixture::hero(int hid, int state, const std::string& extra) {
    return R"({"hid": )" + std::to_string(hid) + R"(, "cid": 205030, "name": "Hero )" + std::to_string(hid) +
           R"(", "level": 10, "face": 3, "star": 2, "state": )" + std::to_string(state) + extra + "}";
}

// Takes the bare records, separated by commas, and adds the list around them; an empty string
// answers with no heroes.
void CitySummaryFixture::heroReply(const std::string& heroes) {
    reply("Office", "getHeroListWithLargessTime", R"({"heroList": [)" + heroes + "]}");
    step();
}

// Unlike heroReply, this passes its text on as the whole answer, so the caller supplies the
// enclosing braces.
void CitySummaryFixture::militaryReply(const std::string& members) {
    reply("City", "getMilitaryOfCity", members);
    step();
}

// Null means either no dialog or a different page in front.
CitySummaryInfoOfficialPanel* CitySummaryFixture::officialPage(CitySummaryInfoDialog* dialog) {
    return dialog ? dynamic_cast<CitySummaryInfoOfficialPanel*>(dialog->getPanel()) : nullptr;
}

CitySummaryInfoHeroPanel* CitySummaryFixture::heroPage(CitySummaryInfoDialog* dialog) {
    return dialog ? dynamic_cast<CitySummaryInfoHeroPanel*>(dialog->getPanel()) : nullptr;
}

CitySummaryInfoSoldierPanel* CitySummaryFixture::soldierPage(CitySummaryInfoDialog* dialog) {
    return dialog ? dynamic_cast<CitySummaryInfoSoldierPanel*>(dialog->getPanel()) : nullptr;
}

// The building goes into city 205030, the same city the hero records name.
MemBuilding* CitySummaryFixture::addBuilding(int id, int kind, int level) {
    MemBuilding made;
    made.id = id;
    made.bid = kind;
    made.cid = 205030;
    made.level = level;
    made.inner = 1;
    return DataManager::getInstance()->addBuilding(made);
}

// An empty result can mean no toast at all or a last toast without text.
std::string CitySummaryFixture::lastToast() {
    const auto& toasts = ToastManager::getInstance()->getToasts();
    return toasts.empty() ? "" : toasts.back()->getTextLabel()->getStringValue();
}

} // namespace varnhelm::test
