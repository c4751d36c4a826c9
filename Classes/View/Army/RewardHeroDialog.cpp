/*
 * Shows the goods that can be given to a hero, in one of two modes that differ in row type,
 * request and description. prepareShow stores its arguments, sets up the list for the mode and
 * asks the server for the offers. onResponse copies the offers into m_offers, which the row
 * callbacks read by index, and then asks for the shop prices still wanted. A purchase runs
 * prepareShow again with the stored arguments. The reply to a given reward closes the dialog.
 */
#include "View/Army/RewardHeroDialog.h"

#include <set>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Net/AppMessage.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/OfficeMessages.h"
#include "View/Army/HeroBufferGoodItem.h"
#include "View/Army/LargessGoodsItem.h"
#include "View/Widget/ListRows.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

bool RewardHeroDialog::init() {
    engine::ui::Widget* layout = initFrame(kLayoutFile);
    if (!layout) return false;
    m_description = widgetAt<engine::ui::Text>(layout, "img_des_back/lbl_des");
    m_barBack = childAt(layout, "imageview_loadingbar_bg");
    m_bar = widgetAt<engine::ui::LoadingBar>(layout, "imageview_loadingbar_bg/loadingbar_exp");
    m_loyaltyLabel = widgetAt<engine::ui::Text>(layout, "lbl_loyalty");
    if (!finishFrame("RewardHeroDialog", kLayoutFile, {m_description, m_barBack, m_bar, m_loyaltyLabel})) return false;
    // The loyalty display belongs to largess mode; prepareShow turns it on there.
    m_barBack->setVisible(false);
    m_loyaltyLabel->setVisible(false);
    return true;
}

void RewardHeroDialog::onEnter() {
    SlideDialog::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(GoodsBought, this,
                                                                           &RewardHeroDialog::onTriggerEvent);
}

void RewardHeroDialog::prepareShow(int cityId, int heroId, bool bufferMode, int loyalty) {
    // Has to be worked out before the members below are overwritten. m_prepared makes the first
    // call count as a change even when the mode equals the default, since the list has no row
    // model yet.
    const bool modeChanged = !m_prepared || bufferMode != m_bufferMode;
    m_prepared = true;
    m_cityId = cityId;
    m_heroId = heroId;
    m_bufferMode = bufferMode;
    m_loyalty = loyalty;
    if (bufferMode) {
        m_description->setText(text("recruithall_dlg_hero_add_buffer_des"));
        if (modeChanged) {
            // Rows of the other mode have a different type from the one the new callback expects,
            // so they go before the model is replaced.
            m_list->removeAllItems();
            m_list->setItemModel(HeroBufferGoodItem::create());
            m_list->addItemShowEventListener(this, &RewardHeroDialog::onBufferItemShow);
        }
        GameController::getInstance()->addResponseEventListener("Office", "getHeroBufferGoods", this,
                                                                &RewardHeroDialog::onResponse, true,
                                                                kReplyTimeoutMillis);
        send(std::make_shared<Protocol::Office::GetHeroBufferGoodsRequest>(cityId, heroId));
        return;
    }
    m_description->setText(text("recruithall_dlg_hero_add_loyalty_des"));
    m_barBack->setVisible(true);
    m_loyaltyLabel->setVisible(true);
    m_rate->setText(std::to_string(loyalty) + "/100");
    m_loyaltyLabel->setText(text("recruithall_hero_info_txt_loyalty") + std::to_string(loyalty));
    // Only the bar is limited to 0 to 100. A loyalty of 120 fills the bar while the text reads
    // 120/100.
    m_bar->setPercent(static_cast<float>(loyalty < 0 ? 0 : loyalty > 100 ? 100 : loyalty));
    if (modeChanged) {
        m_list->removeAllItems();
        m_list->setItemModel(LargessGoodsItem::create());
        m_list->addItemShowEventListener(this, &RewardHeroDialog::onItemShow);
    }
    GameController::getInstance()->addResponseEventListener("Office", "getLargessInfo", this,
                                                            &RewardHeroDialog::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Office::GetLargessInfoRequest>(cityId, heroId));
}

void RewardHeroDialog::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    showRow<LargessGoodsItem>(widget, index, m_offers);
}

void RewardHeroDialog::onBufferItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    showRow<HeroBufferGoodItem>(widget, index, m_offers);
}

void RewardHeroDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // Price replies are offered to takeShopInfo first; when it accepts one, nothing is left to do
    // here.
    if (isError || !message || takeShopInfo(message.get())) return;
    const std::vector<std::unique_ptr<MemLargessInfo>>* offers = nullptr;
    if (auto* largess = dynamic_cast<Protocol::Office::GetLargessInfoResponse*>(message.get())) {
        // Points into the reply rather than copying it. The message parameter keeps the reply
        // alive until the method ends. Both kinds of reply carry the same list type and share the
        // code below.
        offers = &largess->infoList;
    } else if (auto* buffers = dynamic_cast<Protocol::Office::GetHeroBufferGoodsResponse*>(message.get())) {
        offers = &buffers->infoList;
    } else if (message->getAction() == "largessHero" || message->getAction() == "useHeroBufferGoods") {
        // Errors have already returned above, so this is reached only when the reward went
        // through.
        hideDialog();
        return;
    } else {
        return;
    }
    // The offers must be replaced before the list is synchronised, because the row callbacks read
    // them by index. Null entries are skipped, so five entries with one null give four rows.
    m_offers.clear();
    for (const auto& offer : *offers)
        if (offer) m_offers.push_back(*offer);
    ListRows::sync(m_list, static_cast<int>(m_offers.size()));
    // Buffer offers are priced whether owned or not; largess only asks for the unowned.
    std::set<int> gids;
    // In largess mode an offer with 2 owned is skipped, and one with 0 owned is asked for only
    // while its price is unknown. The set merges offers that share a gid into one request.
    for (const MemLargessInfo& offer : m_offers)
        if (m_bufferMode || (offer.ownCount < 1 && !isHasShopInfo(offer.gid))) gids.insert(offer.gid);
    requestShopInfo(gids);
}

void RewardHeroDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    // The mode is unchanged here, so the list keeps its row model and only the offers are asked
    // for again. The loyalty shown is still the value passed in at opening.
    if (event == GoodsBought) prepareShow(m_cityId, m_heroId, m_bufferMode, m_loyalty);
}

VH_REGISTER_DIALOG(RewardHeroDialog, RewardHeroDialog::kDialogType)
