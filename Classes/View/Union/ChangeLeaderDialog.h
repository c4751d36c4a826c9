#pragma once
// Handing the leadership over. Its screen comes with its own feature; until then it is the least
// dialog the union screens need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"

class ChangeLeaderDialog : public LeastDialog<SlideDialog, -146> {
public:
    ENGINE_CREATE_FUNC(ChangeLeaderDialog)
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow() { notePrepare({}); }
};
