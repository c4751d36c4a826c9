#pragma once
// The slot of the city wall in the inner city (place 9, 9): a large marker with the wall's
// 13-corner outline as its hit area, darkening instead of glowing, and no marker fading.

#include <vector>

#include "View/City/Ground/BuildSlot.h"

class WallBuildSlot : public BuildSlot {
public:
    static constexpr float kMarkerScale = 4.f;

    static WallBuildSlot* create();

    // The outline in the marker's units times its scale.
    static const std::vector<engine::Point>& outline();

    void setBaseBuilding(BaseBuilding* building) override;
    bool isTouched(const engine::Point& location) override;
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) override;
    void onClick() override;
    void trueOnClick() override;

    void tintTodark();
    void tintToNormal();

protected:
    bool initMarker() override;
    void emptyBegin() override;
    void emptyEnd() override;
    void emptyLightUp() override;
    void emptyLightOff() override;
};
