#pragma once
// The union's invitations to players. Its screen comes with its own feature; until then it is the
// least dialog the union screens need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"

class UnionInviteDialog : public LeastDialog<SlideDialog, -131> {
public:
    ENGINE_CREATE_FUNC(UnionInviteDialog)
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow() { notePrepare({}); }
};
