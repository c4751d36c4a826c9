#pragma once
// Changing relations with other unions. Its screen comes with its own feature; until then it is the
// least dialog the union screens need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"

class ChangeUnionRelationDialog : public LeastDialog<SlideDialog, -172> {
public:
    ENGINE_CREATE_FUNC(ChangeUnionRelationDialog)
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow() { notePrepare({}); }
};
