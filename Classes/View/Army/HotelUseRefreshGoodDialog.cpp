/*
 * Sets up the shared goods dialog for the refresh item and, on confirming, asks the server for new
 * heroes in the current city.
 */
#include "View/Army/HotelUseRefreshGoodDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/HotelMessages.h"
#include "View/Army/HotelDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"

bool HotelUseRefreshGoodDialog::init() {
    GoodsUseLayout paths;
    // The button not offered is disabled, so of the two overlapping buttons only one is drawn.
    paths.offer = GoodsUseLayout::Offer::Enabled;
    // initGoodsUse gives a pointer; null means the set-up failed and makes init fail too.
    return initGoodsUse(kRefreshGoodsId, kLayoutFile, "HotelUseRefreshGoodDialog", SlideFromBottom, paths) != nullptr;
}

void HotelUseRefreshGoodDialog::onConfirm() {
    // The listener is registered before the request is sent, so it is in place for the reply. With
    // no hotel dialog open the request still goes out, but nothing here listens for it.
    if (auto* hotel = ViewController::getInstance()->getDialogOf<HotelDialog>(HotelDialog::kDialogType))
        GameController::getInstance()->addResponseEventListener(
            "Hotel", "resetRecruitHero", static_cast<BuildingFunctionDialog*>(hotel), &BuildingFunctionDialog::onResponse,
            true, BuildingDialogUtil::kReplyTimeoutMillis);
    BuildingDialogUtil::send(
        std::make_shared<Protocol::Hotel::ResetRecruitHeroRequest>(DataManager::getInstance()->getCurrentCityId()));
}

VH_REGISTER_DIALOG(HotelUseRefreshGoodDialog, HotelUseRefreshGoodDialog::kDialogType)
