#pragma once
// The government's dialog; the building never locks its tabs.

#include "View/Dialog/FeatureDialog.h"
#include "View/Widget/DialogTypes.h"

class GovermentDialog : public FeatureDialog<General3TabGroup, DialogTypes::kGoverment> {
public:
    ENGINE_CREATE_FUNC(GovermentDialog)
};
