/*
 * Lets the player choose how many of one goods to stock and shows the total cost. init() builds
 * the form with a count field starting at "1", and prepareShow() supplies the goods and the list
 * row that goes with them. readCount() is the one place that derives m_count and m_totalCost; it
 * runs on every update and once more before a request. A successful answer informs the row and
 * closes the dialog.
 */
#include "View/Union/StockMultiGoodsDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Overlay/EditText.h"
#include "Protocol/UnionMessages.h"
#include "Service/GoodsUtil.h"
#include "Util/TypedNumber.h"
#include "View/Union/UnionScreens.h"
#include "View/Union/UnionShopGoodItem.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "StockMultiGoodsDialog";
constexpr float kCountGap = 30.f;
constexpr int kCountFontSize = 22;
constexpr int kDigitsFilter = 2;
} // namespace

// Gives back the reference to the row that prepareShow() took.
StockMultiGoodsDialog::~StockMultiGoodsDialog() {
    if (m_row) m_row->release();
}

bool StockMultiGoodsDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_close", kOwner);
    m_stock = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_buy", kOwner);
    m_icon = WidgetLookup::widgetAt<engine::ui::ImageView>(root, "img_icon", kOwner);
    m_name = WidgetLookup::widgetAt<engine::ui::Text>(root, "lbl_name", kOwner);
    m_cost = WidgetLookup::widgetAt<engine::ui::Text>(root, "btn_buy/imageview_cost/text_cost", kOwner);
    auto* title = WidgetLookup::widgetAt<engine::ui::Text>(root, "lbl_number_title", kOwner);
    auto* holder = WidgetLookup::widgetAt<engine::ui::Layout>(root, "panel_count", kOwner);
    if (!m_close || !m_stock || !m_icon || !m_name || !m_cost || !title || !holder) return false;
    // Hidden until prepareShow() has goods whose icon can be loaded.
    m_icon->setVisible(false);
    holder->setPositionX(title->getPositionX() + title->getSize().width + kCountGap);
    m_field = EditText::create();
    if (!m_field) return false;
    m_field->setParentRect(holder);
    // kCountLength is 5, in step with kCountMost: 99999 is the largest number of five digits.
    m_field->setAttr(1, 1, false, kCountLength, kDigitsFilter, EditTextIMEOptionDefault);
    m_field->setFontSize(kCountFontSize);
    m_field->setText("1");
    m_close->addTouchEventListener(this, &StockMultiGoodsDialog::onButtonClick);
    m_stock->addTouchEventListener(this, &StockMultiGoodsDialog::onButtonClick);
    // Without this update() would not run, and typing a new count would not reach the cost label.
    scheduleUpdate();
    readCount();
    return true;
}

void StockMultiGoodsDialog::prepareShow(const MemUnionShopGoodsItem* goods, UnionShopGoodItem* row) {
    // Retaining comes first for the case that the same row is passed again: releasing first could
    // drop its last reference. The reference keeps the row alive for as long as the dialog may
    // call it, even if the list lets it go.
    if (row) row->retain();
    if (m_row) m_row->release();
    m_row = row;
    m_hasGoods = goods != nullptr;
    if (goods) m_goods = *goods;
    m_icon->setVisible(m_hasGoods);
    if (m_hasGoods) GoodsUtil::loadGoodsIcon(m_icon, m_goods.gid);
    m_name->setText(m_goods.name);
    readCount();
}

void StockMultiGoodsDialog::readCount() {
    m_count = TypedNumber::read(m_field->getStringValue(), kCountMost);
    // Widened before multiplying: 99999 pieces at 30000 each make 2999970000, more than a 32-bit
    // int can hold.
    m_totalCost = static_cast<int64_t>(m_count) * m_goods.score;
    m_cost->setText(std::to_string(m_totalCost));
}

void StockMultiGoodsDialog::update(float dt) {
    PopupDialog::update(dt);
    readCount();
}

void StockMultiGoodsDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) return hideDialog();
    if (sender != m_stock || !m_hasGoods) return;
    // The field may have changed since the last update, so it is read again; the score check and
    // the request then use the same count.
    readCount();
    // With 20 pieces at 300 each the cost is 6000: a union score of 5000 ends here with a message,
    // while exactly 6000 passes.
    if (m_row && m_row->getUnionScore() < m_totalCost) {
        UnionScreens::toastFailure(UnionScreens::text("union_ui_shop_union_score_limit"));
        return;
    }
    UnionScreens::ask(this, std::make_shared<Protocol::Union::StockUnionShopGoodsRequest>(m_goods.gid, m_count),
                      &StockMultiGoodsDialog::onResponse);
}

void StockMultiGoodsDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !dynamic_cast<Protocol::Union::StockUnionShopGoodsRespons*>(message.get())) return;
    // A row the list gave to other goods meanwhile is left alone.
    if (m_row && m_row->getGoods() && m_row->getGoods()->gid == m_goods.gid) m_row->onStockGood(m_count);
    hideDialog();
}

VH_REGISTER_SHARED_DIALOG(StockMultiGoodsDialog, StockMultiGoodsDialog::kDialogType)
