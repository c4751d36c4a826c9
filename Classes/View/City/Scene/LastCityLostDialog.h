#pragma once
// The notice that the last city was taken.

#include "View/City/Scene/CityLostDialogBase.h"

class LastCityLostDialog : public CityLostDialogBase {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_citylost_last_city_lost_dlg.json";
    ENGINE_CREATE_FUNC(LastCityLostDialog)
    bool init() override { return initWithLayout(kLayoutFile); }
    int getDialogType() override { return CityLostDialogTypeLast; }
};
