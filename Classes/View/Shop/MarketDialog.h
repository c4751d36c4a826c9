#pragma once
// The market's dialog: information, trade with players, trade with the merchant.

#include "View/Dialog/FeatureDialog.h"
#include "View/Widget/DialogTypes.h"

class MarketDialog : public FeatureDialog<General3TabGroup, DialogTypes::kMarket> {
public:
    ENGINE_CREATE_FUNC(MarketDialog)
};
