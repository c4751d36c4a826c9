#pragma once
// The hotel's dialog: information and its three hero tabs.

#include "View/BuildingDialog/FeatureDialog.h"

class HotelDialog : public FeatureDialog<General4TabGroup, -11> {
public:
    ENGINE_CREATE_FUNC(HotelDialog)
};
