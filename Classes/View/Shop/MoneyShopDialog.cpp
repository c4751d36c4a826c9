/*
 * Runs the gold shop from request to scrolling rows. Once the slide-in ends, onShowDidEnd asks for
 * the pay info; onResponse copies the packs and the next reward, then rebuildRows creates the rows
 * and reLayoutPanel places them. m_rows and m_heights run in parallel, one entry per row made, and
 * the per-frame visibility check in update relies on that. Rows are not removed one by one:
 * removeItemAtId sends the request again and the reply replaces the list.
 */
#include "View/Shop/MoneyShopDialog.h"

#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/UserMessages.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "View/Shop/GetGoodsDialog.h"
#include "View/Shop/MoneyHighPurchaseItem.h"
#include "View/Shop/MoneyLowPurchaseItem.h"
#include "View/Shop/MoneyThreeNormalPurchaseItem.h"
#include "View/Shop/MoneyTwoNormalPurchaseItem.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "MoneyShopDialog";
constexpr long long kReplyTimeoutMillis = 20000;
constexpr int kFeaturedFirst = 1;
constexpr int kFeaturedLast = 8;
constexpr int kMediumType = 9;
constexpr int kSmallType = 0;
constexpr float kFeaturedHeight = 1000.f;
constexpr float kThreeGoodsHeight = 663.f;
constexpr float kTwoGoodsHeight = 592.f;
constexpr float kSmallHeight = 383.f;

// Must choose by the same tests as rowHeightFor, or a row would be stacked with another kind's
// height. Type 9 with two extra goods gives the three-goods row, 663 high; with one or none, the
// two-goods row, 592 high. A type outside 0 to 9 gives null, and rebuildRows skips the pack.
MoneyPurchaseItem* createRowFor(const CfgMoneyShop& pack) {
    if (pack.uiType >= kFeaturedFirst && pack.uiType <= kFeaturedLast) return MoneyHighPurchaseItem::create();
    if (pack.uiType == kMediumType) {
        if (pack.extraGoodsList.size() >= 2) return MoneyThreeNormalPurchaseItem::create();
        return MoneyTwoNormalPurchaseItem::create();
    }
    if (pack.uiType == kSmallType) return MoneyLowPurchaseItem::create();
    return nullptr;
}

} // namespace

void MoneyShopDialog::installAsTitleBarOpener() {
    GeneralTitleBar::moneyShopOpener.install([] {
        if (MoneyShopDialog* shop = MoneyShopDialog::create()) ViewController::getInstance()->showDialog(shop);
    });
}

float MoneyShopDialog::rowHeightFor(const CfgMoneyShop& pack) {
    if (pack.uiType >= kFeaturedFirst && pack.uiType <= kFeaturedLast) return kFeaturedHeight;
    if (pack.uiType == kMediumType) return pack.extraGoodsList.size() >= 2 ? kThreeGoodsHeight : kTwoGoodsHeight;
    if (pack.uiType == kSmallType) return kSmallHeight;
    return 0.f;
}

bool MoneyShopDialog::init() {
    if (!initWithSlideDirection(SlideFromTop, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    // The backdrop is optional: if it can't be created, init still goes on.
    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kBackHeight))
        addChild(back, -100);
    m_back = widgetAt<engine::ui::Button>(root, "img_title_back/btn_back", kOwner);
    m_gold = widgetAt<engine::ui::Text>(root, "img_title_back/lbl_own_count", kOwner);
    m_box = widgetAt<engine::ui::Button>(root, "btn_box", kOwner);
    m_percent = widgetAt<engine::ui::Text>(root, "img_loading_bar/img_loading_bar_back/lbl_percent", kOwner);
    m_bar = widgetAt<engine::ui::LoadingBar>(root, "img_loading_bar/img_loading_bar_back/loading_bar", kOwner);
    m_scroll = widgetAt<engine::ui::ScrollView>(root, "pnl_normal", kOwner);
    if (!m_back || !m_gold || !m_box || !m_percent || !m_bar || !m_scroll) return false;
    // Over another dialog the back button goes one step back; as the first one, to the city.
    m_back->loadTextureNormal(ViewController::getInstance()->getDialogCount() > 0
                                  ? ResourceName::Image::COMMON_BACK_BUTTON
                                  : ResourceName::Image::COMMON_UI_BUTTON_BACK_TO_MAIN);
    if (engine::Node* hidden = m_scroll->getChildByTag(kHiddenNodeTag)) hidden->setVisible(false);
    m_back->addTouchEventListener(this, &MoneyShopDialog::onButtonClick);
    m_box->addTouchEventListener(this, &MoneyShopDialog::onButtonClick);
    schedule(schedule_selector(MoneyShopDialog::updatePerSecond), 1.0f);
    scheduleUpdate();
    return true;
}

void MoneyShopDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    requestPayInfo();
}

void MoneyShopDialog::requestPayInfo() {
    // The listener goes in before the request is sent, so that no reply can arrive unheard.
    GameController::getInstance()->addResponseEventListener("User", "getPayInfo", this, &MoneyShopDialog::onResponse,
                                                            true, kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::make_shared<Protocol::User::GetPayInfoRequest>());
}

void MoneyShopDialog::removeItemAtId(int packId) {
    (void)packId; // every reply rebuilds the whole list
    requestPayInfo();
}

bool MoneyShopDialog::firstReloadForExpiry(int packId, int expireTime) {
    // insert reports whether the pair is new: pack 7 with expiry 1000 gives true once and false
    // afterwards, while the same pack with expiry 2000 gives true again. A reply does not clear
    // the set, so the answer holds even when the list still contains the expired pack.
    return m_expiryReloads.insert({packId, expireTime}).second;
}

void MoneyShopDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // After an error, or a reply of another type, the rows already shown stay.
    if (isError) return;
    auto* reply = dynamic_cast<Protocol::User::GetPayInfoResponse*>(message.get());
    if (!reply) return;
    m_packs.clear();
    for (const auto& pack : reply->moneyShopList)
        if (pack) m_packs.push_back(*pack);
    m_packs.resize(RowBound::rowsShown(m_packs.size(), "MoneyShopDialog"));
    // Without a next reward the bar, the stage and the box's goods keep their last values.
    if (reply->hasNextReward) {
        showPaidGold(reply->nextReward);
        m_stage = reply->nextReward.stage;
        m_rewardGoods = reply->nextReward.goodsList;
    }
    rebuildRows();
    reLayoutPanel();
}

void MoneyShopDialog::showPaidGold(const MemNextReward& reward) {
    m_currentMoney = reward.currentMoney;
    m_totalMoney = reward.totalMoney;
    // A total of 0 would divide by zero below. The figures are stored all the same, but label and
    // bar stay as they were.
    if (m_totalMoney <= 0 || m_currentMoney < 0) return;
    m_percent->setText(std::to_string(m_currentMoney) + "/" + std::to_string(m_totalMoney));
    // 250 of 1000 gives 25; 1500 of 1000 is held at 100 while the label reads 1500/1000.
    // Multiplying in double keeps large amounts from overflowing int.
    m_bar->setPercent(engine::realToIntClamped(static_cast<double>(m_currentMoney) * 100.0 / m_totalMoney, 0, 100));
}

void MoneyShopDialog::rebuildRows() {
    m_rows.clear();
    m_heights.clear();
    m_totalHeight = 0.f;
    // m_packCount still holds the previous list's size here and must not change before the old
    // rows are gone. Tags of skipped packs find no child.
    for (int tag = 0; tag < m_packCount; ++tag)
        if (engine::Node* old = m_scroll->getChildByTag(tag)) m_scroll->removeChild(old);
    m_packCount = static_cast<int>(m_packs.size());
    for (int position = 0; position < m_packCount; ++position) {
        const CfgMoneyShop& pack = m_packs[position];
        MoneyPurchaseItem* row = createRowFor(pack);
        if (!row) continue;
        // The tag is the pack's position, not the row's index. With types 3, 12 and 0 the tags are
        // 0 and 2, the row indices 0 and 1, the heights 1000 and 383, and the total 1383.
        m_scroll->addChild(row, 1, position);
        m_rows.push_back(row);
        row->prepareShow(&pack);
        m_heights.push_back(rowHeightFor(pack));
        m_totalHeight += m_heights.back();
    }
}

float MoneyShopDialog::getHeightAt(int i) const {
    // y grows upwards, so the first row sits highest: heights 1000 and 383 give row 0 the y 383
    // and row 1 the y 0.
    float height = m_totalHeight;
    for (int k = 0; k <= i && k < static_cast<int>(m_heights.size()); ++k) height -= m_heights[k];
    return height;
}

void MoneyShopDialog::reLayoutPanel() {
    m_scroll->setInnerContainerSize(engine::Size(m_scroll->getInnerContainerSize().width, m_totalHeight));
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        m_rows[i]->setPosition(engine::Point(0.f, getHeightAt(i)));
}

void MoneyShopDialog::update(float) {
    const float innerY = m_scroll->getInnerContainer()->getPositionY();
    const float bandTop = getContentSize().height;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const float y = innerY + m_rows[i]->getPositionY();
        // y is the row's lower edge after scrolling. A row is hidden only when wholly above the
        // dialog's height or wholly below 0; one that just touches an edge stays visible.
        m_rows[i]->setVisible(!(y > bandTop || y + m_heights[i] < 0.f));
    }
}

void MoneyShopDialog::updatePerSecond(float) {
    const MemUser* user = DataManager::getInstance()->getUser();
    // Read afresh each second, so a change in gold shows up while the shop is open. Without a user
    // it reads 0.
    m_gold->setText(std::to_string(user ? user->money : 0));
}

void MoneyShopDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_back) {
        hideDialog();
    } else if (sender == m_box && !m_rewardGoods.empty()) {
        GetGoodsDialog* popup = GetGoodsDialog::create();
        if (!popup) return;
        popup->prepareShow(false, m_rewardGoods);
        popup->setTitle(LocalizationManager::getInstance()->getString("shop_ui_no_enough_gold_get_reward"));
        popup->setEnterAnimateOriginPosition(m_box->getWorldPosition());
        ViewController::getInstance()->showDialog(popup);
    }
}

VH_REGISTER_DIALOG(MoneyShopDialog, MoneyShopDialog::kDialogType)
