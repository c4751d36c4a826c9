#pragma once
// The office's (recruit hall's) dialog: information, manage heroes, recall heroes.

#include "View/BuildingDialog/FeatureDialog.h"

class RecruitHallDialog : public FeatureDialog<General3TabGroup, -12> {
public:
    ENGINE_CREATE_FUNC(RecruitHallDialog)
};
