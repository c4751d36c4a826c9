#pragma once
// The office's (recruit hall's) dialog: information, manage heroes, recall heroes.

#include "View/Dialog/FeatureDialog.h"
#include "View/Widget/DialogTypes.h"

class RecruitHallDialog : public FeatureDialog<General3TabGroup, DialogTypes::kRecruitHall> {
public:
    ENGINE_CREATE_FUNC(RecruitHallDialog)
};
