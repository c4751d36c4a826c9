/*
 * Handles what is special to a goods row of the buffers tab: one goods id is bought through a
 * popup, and a use is written into the panel's records.
 */
#include "View/Army/BufferGoodItem.h"

#include "Core/ViewController.h"
#include "View/Army/BufferDialog.h"
#include "View/Army/BufferPanel.h"
#include "View/Widget/MultiBuyOpener.h"

bool BufferGoodItem::buyOtherwise() {
    if (!getGoods() || getGoods()->gid != kMultiBuyGoodsId) return false;
    MultiBuyOpener::open(getOffer());
    return true;
}

void BufferGoodItem::onGoodsUsed(const MemGood& used, long long endtime) {
    auto* dialog = ViewController::getInstance()->getDialogOf<BufferDialog>(BufferDialog::kDialogType);
    auto* panel = dialog ? dynamic_cast<BufferPanel*>(dialog->getCurrentPanel()) : nullptr;
    MemGood* goods = getGoods();
    if (!panel || !goods) return;
    MemBuffer* buffer =
        goods->subType != 0 ? panel->findBufferBySubType(goods->subType) : panel->findBufferByGoodsId(goods->gid);
    if (buffer) {
        // Rows and the detail point at this same record, so they see the new end time without
        // being refilled.
        buffer->endtime = endtime;
        return;
    }
    MemBuffer fresh;
    fresh.gid = used.gid;
    fresh.id = used.id;
    fresh.buftype = goods->subType;
    fresh.endtime = endtime;
    // The record must be in the map first, because dealUseGoods looks it up to hand it to the
    // detail and the row.
    panel->addBuffer(fresh);
    panel->dealUseGoods(goods);
}
