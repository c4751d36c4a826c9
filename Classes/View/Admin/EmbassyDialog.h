#pragma once
// The embassy's (temple's) dialog: information and union troops.

#include "View/Dialog/FeatureDialog.h"
#include "View/Widget/DialogTypes.h"

class EmbassyDialog : public FeatureDialog<General2TabGroup, DialogTypes::kEmbassy> {
public:
    ENGINE_CREATE_FUNC(EmbassyDialog)
};
