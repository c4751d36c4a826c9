/*
 * Runs a purchase of one shop offer with a typed count. Every update reads the count, multiplies
 * it by the price and writes the total into the buy button. Derived classes supply the request,
 * the test for its reply and the name used when a widget is missing. init must succeed before
 * prepareShow, which writes into the widgets found there.
 */
#include "View/Shop/BuyGoodsPopup.h"

#include <string>
#include <utility>

#include "Service/GoodsUtil.h"
#include "Util/TypedNumber.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/ScreenRequests.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"

using BuildingDialogUtil::widgetAt;

namespace {
constexpr int kAlignCentre = 1;
constexpr int kWholeNumbers = 2;
constexpr int kFontSize = 22;
constexpr float kCountGap = 30.f;
} // namespace

bool BuyGoodsPopup::init() {
    if (!PopupDialog::init()) return false;
    m_layout = BuildingDialogUtil::addLayout(this, kLayoutFile);
    if (!m_layout) return false;
    m_close = widgetAt<engine::ui::Button>(m_layout, "btn_close");
    m_buy = widgetAt<engine::ui::Button>(m_layout, "btn_buy");
    m_icon = widgetAt<engine::ui::ImageView>(m_layout, "img_icon");
    m_name = widgetAt<engine::ui::Text>(m_layout, "lbl_name");
    m_totalLabel = widgetAt<engine::ui::Text>(m_layout, "btn_buy/imageview_cost/text_cost");
    auto* title = BuildingDialogUtil::childAt(m_layout, "lbl_number_title");
    auto* holder = widgetAt<engine::ui::Layout>(m_layout, "panel_count");
    m_input = EditText::create();
    // Must pass before the lines below, which use the title, the holder and the input without a
    // null check.
    if (!BuildingDialogUtil::foundAll(ownerName(), kLayoutFile,
                                      {m_close, m_buy, m_icon, m_name, m_totalLabel, title, holder, m_input}))
        return false;
    // Places the count panel by the title's width, so a longer title pushes it along: x 40 and
    // width 100 give 170.
    holder->setPositionX(title->getPositionX() + title->getSize().width + kCountGap);
    m_input->setParentRect(holder);
    m_input->setAttr(kAlignCentre, kAlignCentre, false, kCountLength, kWholeNumbers, EditTextIMEOptionDefault);
    m_input->setFontSize(kFontSize);
    m_input->setText("1");
    m_icon->setVisible(false);
    m_buy->addTouchEventListener(this, &BuyGoodsPopup::onButtonClick);
    m_close->addTouchEventListener(this, &BuyGoodsPopup::onButtonClick);
    scheduleUpdate();
    return true;
}

void BuyGoodsPopup::update(float) {
    m_count = TypedNumber::read(m_input->getStringValue(), kMaxCount);
    // The cast comes before the multiplication so that it runs in 64 bits: 99999 pieces at 50000
    // make 4999950000, too much for a 32-bit int.
    m_total = static_cast<int64_t>(m_count) * m_offer.price;
    m_totalLabel->setText(std::to_string(m_total));
}

void BuyGoodsPopup::prepareShow(MemShopInfo offer) {
    // The parameter is moved from here, so the lines below read m_offer.
    m_offer = std::move(offer);
    GoodsUtil::loadGoodsIcon(m_icon, m_offer.gid);
    m_icon->setVisible(true);
    m_name->setText(m_offer.name);
}

void BuyGoodsPopup::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_buy) {
        // Reads the input again, so the request carries what is typed now and not the count of the
        // last frame.
        m_count = TypedNumber::read(m_input->getStringValue(), kMaxCount);
        ScreenRequests::ask(this, makeBuyRequest(), &BuyGoodsPopup::onResponse);
    }
}

void BuyGoodsPopup::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // A reply that belongs to another request must not close the popup.
    if (isError || !message || !isOwnReply(*message)) return;
    hideDialog();
}
