#pragma once
// The college's dialog: information and study.

#include "View/Dialog/FeatureDialog.h"
#include "View/Widget/DialogTypes.h"

class CollegeDialog : public FeatureDialog<General2TabGroup, DialogTypes::kCollege> {
public:
    ENGINE_CREATE_FUNC(CollegeDialog)
};
