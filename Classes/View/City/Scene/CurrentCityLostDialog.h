/*
 * Supplies a layout file and a dialog type; loading is left to the base class's initWithLayout,
 * whose result init returns unchanged.
 */
#pragma once
// The notice that the current city was taken.

#include "View/City/Scene/CityLostDialogBase.h"

class CurrentCityLostDialog : public CityLostDialogBase {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_citylost_current_city_lost_dlg.json";
    ENGINE_CREATE_FUNC(CurrentCityLostDialog)
    bool init() override { return initWithLayout(kLayoutFile); }
    int getDialogType() override { return CityLostDialogTypeCurrent; }
};
