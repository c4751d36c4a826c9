#pragma once
// The barn's (warehouse's) dialog: information and store rates.

#include "View/BuildingDialog/FeatureDialog.h"

class WarehouseDialog : public FeatureDialog<General2TabGroup, -18> {
public:
    ENGINE_CREATE_FUNC(WarehouseDialog)
};
