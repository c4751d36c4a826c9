#pragma once
// Sharing the union. Its screen comes with its own feature; until then it is the least dialog the
// union screens need.

#include "Core/Dialog/LeastDialog.h"
#include "View/Union/InfoUnionEditDialog.h"

class ShareUnionDialog : public LeastDialog<InfoUnionEditDialog, -166> {
public:
    ENGINE_CREATE_FUNC(ShareUnionDialog)
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData&) override { prepareShow(MemLoadUnionInfo()); }
    using InfoUnionEditDialog::prepareShow;
};
