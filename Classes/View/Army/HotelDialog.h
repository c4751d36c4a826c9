#pragma once
// The hotel's dialog: information and its three hero tabs.

#include "View/Dialog/FeatureDialog.h"
#include "View/Widget/DialogTypes.h"

class HotelDialog : public FeatureDialog<General4TabGroup, DialogTypes::kHotel> {
public:
    ENGINE_CREATE_FUNC(HotelDialog)
};
