#pragma once
// The barn's (warehouse's) dialog: information and store rates.

#include "View/Dialog/FeatureDialog.h"
#include "View/Widget/DialogTypes.h"

class WarehouseDialog : public FeatureDialog<General2TabGroup, DialogTypes::kWarehouse> {
public:
    ENGINE_CREATE_FUNC(WarehouseDialog)
};
