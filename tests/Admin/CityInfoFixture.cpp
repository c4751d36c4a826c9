/*
 * Adds to the queue fixture what the city information tabs need: their texts, their pictures and a
 * city record with known figures. A test opens the dialog with openDialog, takes the resources
 * page from it with resourcePanel, and then plays the server through productReply or errorReply.
 * Both reply helpers step once after feeding, so assertions can follow directly.
 */
#include "Admin/CityInfoFixture.h"

#include "Model/DataManager.h"
#include "Util/ResourceName.h"
#include "View/Admin/CityInfoDialog.h"
#include "View/Admin/ResourcePanel.h"
#include "common/ReplyFeeder.h"

namespace varnhelm::test {

namespace {

constexpr const char* kStrings = R"({
  "per_hour_postfix": "/h",
  "resource_name_food": "Food",
  "resource_name_wood": "Wood",
  "resource_name_stone": "Stone",
  "resource_name_iron": "Iron",
  "resource_name_gold": "Gold",
  "main_cityinfo_title": "City",
  "main_resource_detail_txt_base": "Base",
  "main_resource_detail_txt_techniqueadd": "Research",
  "main_resource_detail_txt_heroadd": "Hero",
  "main_resource_detail_txt_fieldadd": "Fields",
  "main_resource_detail_txt_itemadd": "Items",
  "main_resource_detail_txt_selfuse": "Own troops",
  "main_resource_detail_txt_unionuse": "Union troops",
  "main_resource_detail_txt_herofee": "Hero fees",
  "main_resource_detail_txt_real": "Net",
  "main_resource_detail_low_produce_effect": "Low efficiency",
  "main_resource_detail_silver_message": "Silver note",
  "city_info_military_nobarrack": "No barrack",
  "city_info_military_noschoolfield": "No drill ground",
  "city_info_military_nowall": "No wall"
})";

} // namespace

void CityInfoFixture::SetUp() {
    AdminFixture::SetUp();
    loadStrings(kStrings);
    for (const char* image :
         {ResourceName::Image::RESOURCE_DLG_SILVER_ICON, ResourceName::Image::RESOURCE_DLG_FOOD_ICON,
          ResourceName::Image::RESOURCE_DLG_WOOD_ICON, ResourceName::Image::RESOURCE_DLG_STONE_ICON,
          ResourceName::Image::RESOURCE_DLG_IRON_ICON, ResourceName::Image::BUFFER_ICON_SUBTYPE_7})
        addPicture(image, 80, 80);
    MemCityResource* city = DataManager::getInstance()->getCityResource();
    // With 2,000 people this gives a gold base of 5 × 2000 × 0.001 × 10 = 100 an hour.
    city->tax = 5;
    city->people = 2000;
    city->heroFee = 30.5f;
    // The fractions show that labels truncate: tests expect 12,345 and 5,000, where rounding would
    // give 12,346 and 5,001.
    city->foodMax = 12345.9f;
    city->food = 5000.7f;
}

CityInfoDialog* CityInfoFixture::openDialog() {
    CityInfoDialog* dialog = CityInfoDialog::create();
    if (!dialog) return nullptr;
    showAndOpen(dialog);
    dialog->prepareShow();
    step();
    return dialog;
}

ResourcePanel* CityInfoFixture::resourcePanel(CityInfoDialog* dialog) {
    // The result is also null when the dialog stands on another tab, because the cast fails.
    return dialog ? dynamic_cast<ResourcePanel*>(dialog->getTabPanel()) : nullptr;
}

void CityInfoFixture::productReply(const std::string& members) {
    // The text is spliced in as it is, so it must be a whole JSON object with its braces.
    reply("City", "getCityProduct", R"({"productInfo": )" + members + "}");
    step();
}

void CityInfoFixture::errorReply(const std::string& type, const std::string& action) {
    Json::Value data;
    data["type"] = type;
    data["action"] = action;
    // A "ret" other than 0 marks the refusal; accepted replies such as the building one carry 0.
    data["ret"] = 7;
    data["msg"] = "refused";
    feedReply(data);
    step();
}

} // namespace varnhelm::test
