#pragma once
// The school field's dialog: information, army, wounded, tactics.

#include "View/Dialog/FeatureDialog.h"
#include "View/Widget/DialogTypes.h"

class SchoolFieldDialog : public FeatureDialog<General4TabGroup, DialogTypes::kSchoolField> {
public:
    ENGINE_CREATE_FUNC(SchoolFieldDialog)
};
