#pragma once
// The scripted tutorial battle for a city. Its screens come with their own feature; until then it
// is the least dialog the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class BattleStrategyGuideDialog : public LeastDialog<BaseDialog, -83> {
public:
    ENGINE_CREATE_FUNC(BattleStrategyGuideDialog)
    void prepareShowWith(const BundleData& args) override { prepareShowGuide(args.getInt("cityId")); }
    void prepareShowGuide(int cityId);
};
