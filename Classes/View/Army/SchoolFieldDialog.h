#pragma once
// The school field's dialog: information, army, wounded, tactics.

#include "View/BuildingDialog/FeatureDialog.h"

class SchoolFieldDialog : public FeatureDialog<General4TabGroup, -9> {
public:
    ENGINE_CREATE_FUNC(SchoolFieldDialog)
};
