/*
 * Sets up the city, texts and pictures that the government tests need, and gives them short ways
 * to open the dialog and answer its requests. A test usually opens a panel, which sends the
 * panel's requests, and then feeds the replies through the helpers, which run a frame so that the
 * screen is current when it is checked. SetUp also notes how many rising texts already exist, and
 * announced() reports those after that mark.
 */
#include "Admin/GovernmentFixture.h"

#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Util/ResourceName.h"
#include "View/Admin/CityInfoPanel.h"
#include "View/Admin/GovermentDialog.h"
#include "View/Admin/WildInfoPanel.h"
#include "View/Widget/AcquireScrollEffectManager.h"
#include "common/ReplyFeeder.h"
#include "CityGround/CityGroundFixture.h"

namespace varnhelm::test {

namespace {

// The texts the screens look up, kept short so that the tests can compare whole labels. The lists
// are read by position, so their order matters: "Rescue" is pacify type 0 and "Forest" is field
// type 2. The placeholders are part of what is tested, as in "Levy %d %s", which becomes "Levy
// 5000 Wood".
constexpr const char* kStrings = R"({
  "common_building_tab_info": "Info",
  "government_tab_detail": "City",
  "government_tab_fields": "Fields",
  "government_rate_num": " gold/h",
  "government_txt_publicmind": "Public mind",
  "task_resource_item_type_discontent": "Discontent",
  "main_resource_txt_happiness": "Happiness",
  "main_resource_txt_complaint": "Complaint",
  "resource_name_gold": "Gold",
  "resource_name_food": "Food",
  "resource_name_wood": "Wood",
  "resource_name_stone": "Stone",
  "resource_name_iron": "Iron",
  "resource_name_people": "People",
  "pacify": "Pacify",
  "pacify_type": ["Rescue", "Pray", "God", "Army"],
  "levy": "Levy",
  "levy_intro": "Levy a resource",
  "levy_intro_count": "Levy %d %s",
  "government_name_levy": "Levy",
  "txt_aftertime_pacify": "Pacify in <0>",
  "txt_aftertime_levy": "Levy in <0>",
  "gov_dlg_wild_own": "Fields held",
  "gov_dlg_wild_intro": "Level %d holds %d fields",
  "goverment_wild_list_empty_title": "No fields",
  "goverment_wild_list_empty_content": "Occupy a field on the map",
  "wild_tile_type_name": ["Plain", "Farm", "Forest"],
  "wild_tile_state": ["Free", "Held"],
  "goods_special_txt_use": "Use ",
  "goods_special_changename_city_txt_title": "Rename the city",
  "goods_special_changename_city_txt_condition": "Needs a rename scroll"
})";

} // namespace

// The base city has to exist before the texts and pictures are added to it.
void GovernmentFixture::SetUp() {
    CityInfoFixture::SetUp();
    loadStrings(kStrings);
    for (const char* name : {ResourceName::Frame::WORLD_TILE_CITY_PLAYER_LV1, ResourceName::Frame::WORLD_TILE_CITY_PLAYER_LV2})
        addFrame(name, 150, 150);
    namespace I = ResourceName::Image;
    for (const char* picture : {I::RESOURCE_DLG_SILVER_ICON, I::RESOURCE_DLG_FOOD_ICON, I::RESOURCE_DLG_WOOD_ICON,
                                I::RESOURCE_DLG_STONE_ICON, I::RESOURCE_DLG_IRON_ICON,
                                "TarnholtUI/goverment_ui/goverment_pacify_rescue.jpg",
                                "TarnholtUI/goverment_ui/goverment_pacify_sky.jpg"})
        addPicture(picture, 100, 100);
    // The effect manager is shared by the whole process and may hold texts from earlier tests. The
    // mark is taken last, so that nothing from the setup counts as announced.
    announcedBefore = AcquireScrollEffectManager::getInstance()->getRecentElements().size();
}

// Each call makes a new dialog and does not close an earlier one, so a test that opens several in
// a loop clears them itself.
GovermentDialog* GovernmentFixture::open() {
    GovermentDialog* dialog = GovermentDialog::create();
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return nullptr;
    showAndOpen(dialog);
    dialog->prepareShow(kGovernmentId, true);
    step();
    return dialog;
}

CityInfoPanel* GovernmentFixture::openCityPanel() {
    GovermentDialog* dialog = open();
    if (!dialog) return nullptr;
    dialog->switchToNext();
    step(2);
    // The cast gives null when another panel is in front, which callers must check.
    return dynamic_cast<CityInfoPanel*>(dialog->getCurrentTabPanel());
}

WildInfoPanel* GovernmentFixture::openFieldsPanel() {
    GovermentDialog* dialog = open();
    if (!dialog) return nullptr;
    dialog->switchToTab(GovermentDialog::kFieldsTab);
    step(2);
    return dynamic_cast<WildInfoPanel*>(dialog->getCurrentTabPanel());
}

void GovernmentFixture::setTax(int tax) {
    // Writes the rate straight into the model without an event. A panel opened later starts from
    // it, while an open one keeps its slider and just compares against the new rate.
    DataManager::getInstance()->getCityResource()->tax = tax;
}

// Takes a whole JSON object, braces included. The panel must have a request waiting, which opening
// the city tab provides.
void GovernmentFixture::pacifyInfo(const std::string& members) {
    reply("City", "getPacifyPeopleInfo", R"({"pacifyInfo": )" + members + "}");
    step();
}

void GovernmentFixture::levyInfo(const std::string& members) {
    reply("City", "getLevyInfo", R"({"levyInfo": )" + members + "}");
    step();
}

void GovernmentFixture::touch(CityInfoPanel* panel, engine::ui::Widget* widget) {
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on with
    // its own checks.
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(widget, nullptr);
    panel->onButtonClick(widget, engine::ui::TouchEventType::ENDED);
    step();
}

std::vector<std::string> GovernmentFixture::announced() const {
    std::vector<std::string> texts;
    const auto& all = AcquireScrollEffectManager::getInstance()->getRecentElements();
    // Reads by index from the mark, which relies on the manager's list only growing during a test.
    for (std::size_t i = announcedBefore; i < all.size(); ++i)
        texts.push_back(all[i].name + " " + std::to_string(all[i].amount));
    return texts;
}

} // namespace varnhelm::test
