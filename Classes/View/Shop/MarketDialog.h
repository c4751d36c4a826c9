#pragma once
// The market's dialog: information, trade with players, trade with the merchant.

#include "View/BuildingDialog/FeatureDialog.h"

class MarketDialog : public FeatureDialog<General3TabGroup, -14> {
public:
    ENGINE_CREATE_FUNC(MarketDialog)
};
