#pragma once
// Drill ground tests: the building-dialog city with a drill ground (building 41, kind 8), the
// strings of its tabs, the app's default tactic files (those of tests/fixtures/protocol/), and
// the dialog opened by its tap road.

#include <string>

#include "CityDialog/CityDialogFixture.h"

class SchoolFieldDialog;
class TacticPanel;

namespace varnhelm::test {

class DrillGroundFixture : public CityDialogFixture {
protected:
    static constexpr int kGroundId = 41;

    void SetUp() override;

    // Opened by the tap road at that level and shown.
    SchoolFieldDialog* openGround(int level = 3);
    // As if the player touched the tab.
    void touchTab(SchoolFieldDialog* dialog, int index);
    // The tactics tab with its three replies fed (resist and attack bodies as given; "" feeds
    // the server's tactic with every list, so no default is taken).
    TacticPanel* openTactics(SchoolFieldDialog* dialog, const std::string& resist = "", const std::string& attack = "");
    void feedOperation(const std::string& switches);
    // The last recorded request of the pair with its fields, or "".
    std::string lastSent(const std::string& typeAndAction);
    // The fields of the last recorded request of the pair.
    Json::Value lastFields(const std::string& typeAndAction);
};

} // namespace varnhelm::test
