#pragma once
// The troops: 0 attacks, 1 guards, 2 union. Its screens come with their own feature; until then it
// is the least dialog the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class TroopInfoDialog : public LeastDialog<BaseDialog, -60> {
public:
    ENGINE_CREATE_FUNC(TroopInfoDialog)
    void prepareShowWith(const BundleData& args) override { prepareShow(args.getInt("tab")); }
    void prepareShow(int tab);
};
