/*
 * Runs one row of the union shop: it shows a goods entry, checks taps against rights, stock and
 * score, and sends the matching request. The entry is held by pointer, so each reply changes the
 * panel's own data, and fill then repaints the row from it. Stocking takes another way: the row
 * opens a dialog and hands itself over, and onStockGood books the result. prepareShow must come
 * before any of this, as a row without goods ignores taps and replies.
 */
#include "View/Union/UnionShopGoodItem.h"

#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/UnionMessages.h"
#include "Service/GoodsUtil.h"
#include "Util/LayoutUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/UnionUtil.h"
#include "View/Union/StockMultiGoodsDialog.h"
#include "View/Union/UnionShopPanel.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
// Read afresh on each call, so a changed position counts at the next fill or tap.
int position() { return DataManager::getInstance()->getUser()->unionPos; }
std::string counted(const char* key, int count) {
    return LocalizationManager::getInstance()->getFormattedString(key, {count});
}
} // namespace

bool UnionShopGoodItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    engine::ui::Widget* iconHolder = child<engine::ui::Widget>("img_back/pnl_icon");
    m_stockLabel = child<engine::ui::Text>("img_back/lbl_stock");
    m_bookLabel = child<engine::ui::Text>("img_back/lbl_book");
    m_name = child<engine::ui::Text>("img_back/lbl_name");
    m_description = child<engine::ui::Text>("img_back/lbl_des");
    m_book = child<engine::ui::Button>("img_back/btn_book");
    m_stock = child<engine::ui::Button>("img_back/btn_stock");
    m_buy = child<engine::ui::Button>("img_back/btn_buy");
    m_clear = child<engine::ui::Button>("img_back/btn_clear");
    m_stockCost = child<engine::ui::Text>("img_back/btn_stock/lbl_cost");
    m_buyCost = child<engine::ui::Text>("img_back/btn_buy/lbl_cost");
    // The later methods use these widgets unchecked, so one missing widget fails the row.
    if (!iconHolder || !m_stockLabel || !m_bookLabel || !m_name || !m_description || !m_book || !m_stock || !m_buy ||
        !m_clear || !m_stockCost || !m_buyCost)
        return false;
    m_icon = engine::ui::ImageView::create();
    if (!m_icon) return false;
    iconHolder->addChild(m_icon);
    LayoutUtil::layoutParentCenter(m_icon);
    for (engine::ui::Button* button : {m_book, m_stock, m_buy, m_clear}) {
        button->addTouchEventListener(this, &UnionShopGoodItem::onButtonClick);
        button->setVisible(false);
    }
    return true;
}

void UnionShopGoodItem::onExit() {
    UnionLayout::onExit();
    // Cleared so that a late reply or a call from the stock dialog meets the null checks instead
    // of an old pointer.
    m_goods = nullptr;
    m_panel = nullptr;
}

// Keeps the pointer and not a copy, so the entry must stay in place while the row shows it.
void UnionShopGoodItem::prepareShow(MemUnionShopGoodsItem* goods, int maxReserve, UnionShopPanel* panel) {
    m_goods = goods;
    m_panel = panel;
    m_maxReserve = maxReserve;
    fill();
}

void UnionShopGoodItem::fill() {
    if (!m_goods) return;
    const int pos = position();
    m_clear->setVisible(UnionUtil::isMeetRight(pos, UnionShopPanel::kRightControl));
    m_name->setText(m_goods->name);
    m_description->setText(m_goods->description);
    GoodsUtil::loadGoodsIcon(m_icon, m_goods->gid);
    m_stockLabel->setText(counted("union_ui_shop_stock_number_title", m_goods->stockCount));
    m_bookLabel->setText(counted("union_ui_shop_book_number_title", m_goods->reserveCount));
    m_stockCost->setText(std::to_string(m_goods->score));
    m_buyCost->setText(std::to_string(m_goods->score));
    const bool canStock = UnionUtil::isMeetRight(pos, UnionShopPanel::kRightStock);
    // Reserve and stock exclude each other: a position that may stock sees the stock button, the
    // others see the reserve button.
    m_book->setVisible(!canStock);
    m_stock->setVisible(canStock);
    // Dimmed but touchable: a tap at the maximum explains why nothing happens.
    if (!canStock) m_book->setBright(m_goods->reserveCount < m_maxReserve);
    m_buy->setBright(UnionUtil::isMeetRight(pos, UnionShopPanel::kRightBuy));
}

// Without a panel the score reads 0, so buying anything with a price above 0 ends in the score
// toast.
int UnionShopGoodItem::getMyScore() const { return m_panel ? m_panel->getMyScore() : 0; }
int UnionShopGoodItem::getUnionScore() const { return m_panel ? m_panel->getUnionScore() : 0; }

void UnionShopGoodItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || !m_goods) return;
    if (sender == m_book) {
        // The same test that dims the button in fill: with a maximum of 10, a count of 9 sends the
        // request and 10 gives the toast.
        if (m_goods->reserveCount < m_maxReserve)
            UnionScreens::ask(this, std::make_shared<Protocol::Union::ReserveUnionShopGoodsRequest>(m_goods->gid),
                              &UnionShopGoodItem::onResponse);
        else
            UnionScreens::toastFailure(UnionScreens::text("union_ui_shop_book_max_error"));
    } else if (sender == m_stock) {
        if (StockMultiGoodsDialog* dialog = StockMultiGoodsDialog::create()) {
            dialog->prepareShow(m_goods, this);
            ViewController::getInstance()->showDialog(dialog);
        }
    } else if (sender == m_buy) {
        // The first failing check picks the toast: right, then stock, then score. A score equal to
        // the price is enough. The 1 sent is the amount onResponse later takes off the stock, so
        // the two must change together.
        if (!UnionUtil::isMeetRight(position(), UnionShopPanel::kRightBuy))
            UnionScreens::toastFailure(UnionScreens::text("union_ui_shop_buy_right_limit"));
        else if (m_goods->stockCount <= 0)
            UnionScreens::toastFailure(UnionScreens::text("union_ui_shop_stocks_limit"));
        else if (getMyScore() < m_goods->score)
            UnionScreens::toastFailure(UnionScreens::text("union_ui_shop_my_score_limit"));
        else
            UnionScreens::ask(this, std::make_shared<Protocol::Union::BuyUnionShopGoodsRequest>(m_goods->gid, 1),
                              &UnionShopGoodItem::onResponse);
    } else if (sender == m_clear) {
        UnionScreens::ask(this, std::make_shared<Protocol::Union::ClearOneUnionShopReserveRequest>(m_goods->gid),
                          &UnionShopGoodItem::onResponse);
    }
}

void UnionShopGoodItem::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // On an error the entry and the labels stay as they were.
    if (isError || !m_goods) return;
    // The reply's type alone tells which action it answers, as all three requests share this
    // handler.
    if (dynamic_cast<Protocol::Union::ReserveUnionShopGoodsRespons*>(message.get())) {
        // The limit is tested again because several requests can be sent before the first reply
        // raises the count.
        if (m_goods->reserveCount < m_maxReserve) ++m_goods->reserveCount;
    } else if (dynamic_cast<Protocol::Union::BuyUnionShopGoodsRespons*>(message.get())) {
        // One purchase: with a score of 30 and a stock of 5, the panel is given 30 and 0, and the
        // stock becomes 4.
        if (m_panel) m_panel->refreshScore(m_goods->score, 0);
        m_goods->stockCount = SaturatingMath::subtract32(m_goods->stockCount, 1);
    } else if (dynamic_cast<Protocol::Union::ClearOneUnionShopReserveRespons*>(message.get())) {
        m_goods->reserveCount = 0;
    } else {
        // A reply of another type changes nothing, so no repaint is needed.
        return;
    }
    fill();
}

void UnionShopGoodItem::onStockGood(int count) {
    if (!m_goods) return;
    // The cost goes in as the second amount, where a purchase uses the first: 3 pieces at a score
    // of 40 pass 0 and 120, and the stock rises by 3.
    if (m_panel) m_panel->refreshScore(0, SaturatingMath::multiply32(count, m_goods->score));
    m_goods->stockCount = SaturatingMath::add32(m_goods->stockCount, count);
    fill();
}
