#pragma once
// Resigning one's position. Its screen comes with its own feature; until then it is the least
// dialog the union screens need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"

class PositionDemissionDialog : public LeastDialog<SlideDialog, -168> {
public:
    ENGINE_CREATE_FUNC(PositionDemissionDialog)
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow() { notePrepare({}); }
};
