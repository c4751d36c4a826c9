#pragma once
// The government's dialog; the building never locks its tabs.

#include "View/BuildingDialog/FeatureDialog.h"

class GovermentDialog : public FeatureDialog<General3TabGroup, -7> {
public:
    ENGINE_CREATE_FUNC(GovermentDialog)
};
