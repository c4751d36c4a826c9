#pragma once
// The buffers (tab 0) and the tricks on the city (tab 1). Its screens come with their own feature;
// until then it is the least dialog the buttons that open it need.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/BaseDialog.h"

class BufferDialog : public LeastDialog<BaseDialog, -152> {
public:
    ENGINE_CREATE_FUNC(BufferDialog)
    void prepareShowWith(const BundleData& args) override { prepareShow(args.getInt("tab")); }
    // Building it tells the city's trick glow to stop.
    bool init() override;
    void prepareShow(int tab);
};
