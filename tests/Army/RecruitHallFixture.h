#pragma once
// Recruit hall tests: the hotel fixture's city with a recruit hall (building 31, kind 11), its
// strings, a hero level table (level 6 needs 1500 in all and 600 to rise, level 8 needs
// nothing to rise, nothing above level 9), hero records, and the hall opened by its tap road.

#include <initializer_list>
#include <string>

#include <json/json.h>

#include "Army/HotelFixture.h"

class DynamicAnimateVListView;
class RecruitHallDialog;

namespace varnhelm::test {

class RecruitHallFixture : public HotelFixture {
protected:
    static constexpr int kHallId = 31;
    static constexpr int kCityId = 205030;

    void SetUp() override;

    // Opened by the tap road at that level, shown, its info reply not yet fed.
    RecruitHallDialog* openHall(int level = 3);
    std::shared_ptr<AppMessage> feedHallInfo(int level = 3);
    // A hero of the city with plain attributes (base 50 each, no bonus).
    static Json::Value hero(int hid, int state, const std::string& name = "");
    static Json::Value list(std::initializer_list<Json::Value> heroes);
    // The management tab of an open hall, filled with the hero list reply.
    std::shared_ptr<AppMessage> feedHeroList(const Json::Value& heroes);
    // Steps until the list has created a row for each item.
    bool rowsCreated(DynamicAnimateVListView* list);
    // The last recorded request of the pair with its fields, or "".
    std::string lastSent(const std::string& typeAndAction);
};

} // namespace varnhelm::test
