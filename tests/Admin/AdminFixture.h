#pragma once
// Queue panel tests: the building-dialog city ("store/city_buildings.json", union 12) with queues
// of every kind from "store/queues.json" (buildings 14 and 13, soldier draft 31, defence draft 41,
// research 51, troops 61 marching and 62 gathering in city 205030, troop 63 of another city), the
// strings the panel, rows and dialogs fill, and a recorder of the requests sent.

#include <string>

#include "CityDialog/CityDialogFixture.h"
#include <json/json.h>

#include "ui/Widget.h"

class MainProgressPanel;
class ProgressBoostDialog;

namespace varnhelm::test {

class AdminFixture : public CityDialogFixture {
protected:
    void SetUp() override;

    // A panel as the bottom bar makes it: 550 wide, on the UI layer, prepared.
    MainProgressPanel* addPanel();
    // Puts the widget on the UI layer, so it enters the scene.
    void addToScene(engine::ui::Widget* widget);
    // A finished touch on the owner's button, then two frames.
    template <class T> void click(T* owner, engine::ui::Widget* button) {
        ASSERT_NE(owner, nullptr);
        ASSERT_NE(button, nullptr);
        owner->onButtonClick(button, engine::ui::TouchEventType::ENDED);
        step(2);
    }
    // A "getBuildingInfo" reply about the building: its record and both level records.
    static Json::Value buildingInfoReply(int id, int kind, int level);
    // Whole seconds of the game clock.
    long long nowSeconds();
    std::size_t delegateCount();
};

} // namespace varnhelm::test
