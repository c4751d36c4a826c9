#pragma once
// City information tests: the queue-panel city with the strings of the resources and military
// tabs, a city record of tax 5, 2,000 people and a hero fee of 30.5, and helpers to open the
// dialog and answer its requests.

#include <string>

#include "Admin/AdminFixture.h"

class CityInfoDialog;
class ResourcePanel;

namespace varnhelm::test {

class CityInfoFixture : public AdminFixture {
protected:
    void SetUp() override;

    // Shown and opened on the resources tab, its request taken.
    CityInfoDialog* openDialog();
    ResourcePanel* resourcePanel(CityInfoDialog* dialog);
    // A "getCityProduct" reply with these "productInfo" members.
    void productReply(const std::string& members);
    // A refusal of the type and action.
    void errorReply(const std::string& type, const std::string& action);
};

} // namespace varnhelm::test
