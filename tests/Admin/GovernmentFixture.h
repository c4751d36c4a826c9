#pragma once
// Government tests: the building-dialog city with its government (building 12, level 4), the
// strings the government screens fill, the dialog opened on a tab, and the city replies the
// screens ask for.

#include <string>

#include "Admin/CityInfoFixture.h"

class CityInfoPanel;
class GovermentDialog;
class WildInfoPanel;

namespace varnhelm::test {

class GovernmentFixture : public CityInfoFixture {
protected:
    static constexpr int kGovernmentId = 12;

    void SetUp() override;

    GovermentDialog* open();
    // The dialog opened on its city detail tab (as at level 10) or on its fields tab.
    CityInfoPanel* openCityPanel();
    WildInfoPanel* openFieldsPanel();
    void setTax(int tax);
    // Replies of the city detail's asks.
    void pacifyInfo(const std::string& members);
    void levyInfo(const std::string& members);
    // A finished touch on a widget of the city detail panel, then a frame.
    void touch(CityInfoPanel* panel, engine::ui::Widget* widget);
    // The rising texts announced since the test began, as "text amount".
    std::vector<std::string> announced() const;

    std::size_t announcedBefore = 0;
};

} // namespace varnhelm::test
