#pragma once
// One goods item of the buffers tab's detail; a use updates the tab's buffers.

#include "View/Widget/BufferGoodRow.h"

class BufferGoodItem : public BufferGoodRow {
public:
    ENGINE_CREATE_FUNC(BufferGoodItem)
    // Bought through the multi-buy popup instead of one piece at a time.
    static constexpr int kMultiBuyGoodsId = 12;

protected:
    void onGoodsUsed(const MemGood& used, long long endtime) override;
    bool buyOtherwise() override;
};
