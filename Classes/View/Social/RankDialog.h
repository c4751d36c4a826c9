#pragma once
// The leaderboards. Its screens come with their own feature; until then it is the least dialog the
// buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class RankDialog : public LeastDialog<BaseDialog, -137> {
public:
    ENGINE_CREATE_FUNC(RankDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
};
