#pragma once
// The college's dialog: information and study.

#include "View/BuildingDialog/FeatureDialog.h"

class CollegeDialog : public FeatureDialog<General2TabGroup, -8> {
public:
    ENGINE_CREATE_FUNC(CollegeDialog)
};
