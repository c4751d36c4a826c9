/*
 * Adapts the general goods-use dialog to a single goods id. The base class is set up with that id
 * and layout, and this class adds the description text and the request sent on confirming.
 */
#include "View/Admin/MoreBuildingQueueDialog.h"

#include <memory>

#include "Core/Dialog/DialogRegistry.h"
#include "Model/DataManager.h"
#include "Protocol/GoodsMessages.h"
#include "ui/Text.h"

bool MoreBuildingQueueDialog::init() {
    if (!initGoodsUse(kQueueGoodsId, kLayoutFile, "MoreBuildingQueueDialog")) return false;
    m_introduction = BuildingDialogUtil::widgetAt<engine::ui::Text>(m_layout, "lbl_introduction");
    // A missing label fails init, so showStock can use it unchecked.
    return BuildingDialogUtil::foundAll("MoreBuildingQueueDialog", kLayoutFile, {m_introduction});
}

void MoreBuildingQueueDialog::showStock(const MemGood& goods) {
    GoodsUseDialog::showStock(goods);
    m_introduction->setText(goods.description);
}

void MoreBuildingQueueDialog::onConfirm() {
    // The city is read at the moment of confirming, not when the dialog opens.
    ask(std::make_shared<Protocol::Goods::UseGoodsRequest>(kQueueGoodsId,
                                                           DataManager::getInstance()->getCurrentCityId()));
}

VH_REGISTER_DIALOG(MoreBuildingQueueDialog, MoreBuildingQueueDialog::kDialogType)
