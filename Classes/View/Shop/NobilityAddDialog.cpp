/*
 * Uses a medal through the shared goods-use dialog, adding the goods description to the layout and
 * a success toast to the reply handling.
 */
#include "View/Shop/NobilityAddDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/Overlay/ToastManager.h"
#include "Model/MemUser.h"
#include "Protocol/GoodsMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/TimeUtil.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Text.h"

namespace {
constexpr int kToastSuccess = 1;
} // namespace

bool NobilityAddDialog::init() {
    if (!initGoodsUse(kMedalGoodsId, kLayoutFile, "NobilityAddDialog")) return false;
    m_introduction = BuildingDialogUtil::widgetAt<engine::ui::Text>(m_layout, "lbl_introduction");
    // A missing label has to fail init(), because showStock() writes to it without a null check.
    return BuildingDialogUtil::foundAll("NobilityAddDialog", kLayoutFile, {m_introduction});
}

void NobilityAddDialog::showStock(const MemGood& goods) {
    GoodsUseDialog::showStock(goods);
    m_introduction->setText(goods.description);
}

void NobilityAddDialog::onUsed(AppMessage& reply) {
    auto* used = dynamic_cast<Protocol::Goods::UseGoodsResponse*>(&reply);
    // The toast needs the nobility record from the reply; without it the dialog still closes, just
    // silently.
    if (used && used->data.isObject() && used->data.isMember("nobilityInfo")) {
        MemNobilityInfo nobility;
        Field::detail::decodeRecord(nobility, used->data["nobilityInfo"]);
        // The time left is the end time minus the current time, both in seconds: 7200 against 3600
        // leaves 3600. Both sides are widened before the subtraction so that it is not done in a
        // narrower type.
        const long long left =
            static_cast<long long>(used->goods.endtime) -
            static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds());
        ToastManager::getInstance()->addToast(
            kToastSuccess,
            LocalizationManager::getInstance()->formatString("nobility_ui_use_good_success",
                                                             {used->goods.name, nobility.name,
                                                              TimeUtil::getDurationStringSeconds(left)}),
            true);
    }
    hideDialog();
}

VH_REGISTER_DIALOG(NobilityAddDialog, NobilityAddDialog::kDialogType)
