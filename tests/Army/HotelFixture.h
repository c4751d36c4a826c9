#pragma once
// Hotel tests: the building-dialog city (hotel 13 at level 3), the hotel's strings, the hotel
// dialog opened by the building's tap road, reply bodies from "store/hotel_replies.json" (their
// type and action are added when fed, so the golden decode list leaves them alone), and a
// recorder of guide signals.

#include <string>
#include <vector>

#include <json/json.h>

#include "CityDialog/CityDialogFixture.h"

class HotelDialog;
class RecruitHeroPanel;

namespace varnhelm::test {

class HotelFixture : public CityDialogFixture {
protected:
    static constexpr const char* kReplies = "store/hotel_replies.json";
    static constexpr int kHotelId = 13;

    void SetUp() override;

    // Opened by the tap road at the hotel's level, shown, its first info reply not yet fed.
    HotelDialog* openHotel(int level = 3);
    // The building information of the fixture with these changes to its members.
    std::shared_ptr<AppMessage> feedInfo(const Json::Value& changes = Json::Value());
    // n heroes with ids 100 … 100 + n - 1.
    static Json::Value heroes(int n);
    // The recruit tab shown and filled with the reply's heroes.
    RecruitHeroPanel* openRecruitTab(HotelDialog* hotel, const Json::Value& changes = Json::Value());
    std::shared_ptr<AppMessage> feedError(const std::string& type, const std::string& action);
    void setCityHeroes(int recruitHallLevel, int heroCount);
    std::string labelText(engine::Node* root, const std::string& path);
    std::vector<std::string> toastTexts();

    std::vector<std::string> signals;
};

} // namespace varnhelm::test
