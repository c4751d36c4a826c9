#pragma once
// The union gifts. Its screen comes with its own feature; until then it is the least dialog the
// union screens need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"

class UnionGiftDialog : public LeastDialog<SlideDialog, -225> {
public:
    ENGINE_CREATE_FUNC(UnionGiftDialog)
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow() { notePrepare({}); }
};
