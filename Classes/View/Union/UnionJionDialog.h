#pragma once
// The unions to join. Its screens come with their own feature; until then it is the least dialog
// the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class UnionJionDialog : public LeastDialog<BaseDialog, -163> {
public:
    ENGINE_CREATE_FUNC(UnionJionDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow();
};
