#pragma once
// The applications to join the union. Its screen comes with its own feature; until then it is the
// least dialog the union screens need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"

class ManageUnionApplyDialog : public LeastDialog<SlideDialog, -130> {
public:
    ENGINE_CREATE_FUNC(ManageUnionApplyDialog)
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData& args) override {
        prepareShow(args.getInt("leastprestigesetting"), args.getInt("leastprestige"));
    }
    void prepareShow(int leastPrestigeSetting, int leastPrestige) {
        notePrepare({leastPrestigeSetting, leastPrestige});
    }
};
