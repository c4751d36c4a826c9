#pragma once
// Leaving the union. Its screen comes with its own feature; until then it is the least dialog the
// union screens need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"

class LeaveUnionDialog : public LeastDialog<SlideDialog, -169> {
public:
    ENGINE_CREATE_FUNC(LeaveUnionDialog)
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow() { notePrepare({}); }
};
