#pragma once
// Changing the union's announcement. Its screen comes with its own feature; until then it is the
// least dialog the union screens need.

#include "Core/Dialog/LeastDialog.h"
#include "View/Union/InfoUnionEditDialog.h"

class ModifyUnionAnnounceDialog : public LeastDialog<InfoUnionEditDialog, -165> {
public:
    ENGINE_CREATE_FUNC(ModifyUnionAnnounceDialog)
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData&) override { prepareShow(MemLoadUnionInfo()); }
    using InfoUnionEditDialog::prepareShow;
};
