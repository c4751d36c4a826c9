#pragma once
// The embassy's (temple's) dialog: information and union troops.

#include "View/BuildingDialog/FeatureDialog.h"

class EmbassyDialog : public FeatureDialog<General2TabGroup, -13> {
public:
    ENGINE_CREATE_FUNC(EmbassyDialog)
};
