/*
 * Shows one sell offer and takes part in a choice of one among many rows. prepareShow copies the
 * offer and fills the labels, and a tap sends out the row's index. Listening rows, the tapped one
 * included, compare that index with their own to show or hide their selection picture, so no row
 * needs a pointer to another. This needs indexes that differ between the rows. A row listens from
 * onEnter until onExit.
 */
#include "View/Shop/BuyTradeItem.h"

#include <cmath>
#include <cstring>

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "View/Shop/MarketCommon.h"
#include "View/Widget/WidgetLookup.h"
#include "base/Log.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "BuyTradeItem";
// Transports cover 360 tiles in 60000 s.
constexpr float kTilesPer = 360.f;
constexpr float kSecondsPer = 60000.f;

// Places the label by visible edges, whatever the two anchors are. A title at x 100, 60 wide with
// anchor 0.5, ends at 130; with gap 5, a label 40 wide goes to 135 for anchor 0 and to 155 for
// anchor 0.5. The label's text must be set first, since its width counts.
void placeAfter(engine::ui::Text* label, const engine::ui::Text* title, float gap) {
    const float right = title->getPositionX() + title->getSize().width * (1.f - title->getAnchorPoint().x);
    label->setPositionX(right + gap + label->getSize().width * label->getAnchorPoint().x);
}

} // namespace

bool BuyTradeItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_amount = widgetAt<engine::ui::Text>(this, "lbl_amount", kOwner);
    m_price = widgetAt<engine::ui::Text>(this, "lbl_price", kOwner);
    m_time = widgetAt<engine::ui::Text>(this, "lbl_time", kOwner);
    m_select = widgetAt<engine::ui::ImageView>(this, "img_select", kOwner);
    m_icon = widgetAt<engine::ui::ImageView>(this, "img_icon", kOwner);
    m_unionIcon = widgetAt<engine::ui::ImageView>(this, "img_union_icon", kOwner);
    m_unionTitle = widgetAt<engine::ui::Text>(this, "lbl_union_title", kOwner);
    m_sellerTitle = widgetAt<engine::ui::Text>(this, "lbl_seller_title", kOwner);
    m_name = widgetAt<engine::ui::Text>(this, "lbl_name", kOwner);
    m_union = widgetAt<engine::ui::Text>(this, "lbl_union", kOwner);
    // All ten widgets are required, because prepareShow uses them without null checks.
    if (!m_amount || !m_price || !m_time || !m_select || !m_icon || !m_unionIcon || !m_unionTitle || !m_sellerTitle ||
        !m_name || !m_union)
        return false;
    m_select->setVisible(false);
    setTouchEnabled(true);
    addTouchEventListener(this, &BuyTradeItem::onButtonClick);
    return true;
}

void BuyTradeItem::onEnter() {
    Layout::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(TradeOfferChosen, this,
                                                                           &BuyTradeItem::onTriggerEvent);
}

void BuyTradeItem::onExit() {
    Layout::onExit();
    // The cast to const void* gives the address of the complete object, which does not depend on
    // the base class the pointer is seen through.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
}

// Splits both ids into x (id % 1000) and y (id / 1000). From city 100200 to city 103204 the
// differences are -4 and -3, which makes 5 tiles.
float BuyTradeItem::distanceTo(int cityId) {
    const int own = DataManager::getInstance()->getCurrentCityId();
    const float dx = static_cast<float>(own % 1000 - cityId % 1000);
    const float dy = static_cast<float>(own / 1000 - cityId / 1000);
    return std::sqrt(dx * dx + dy * dy);
}

// Time grows in proportion to distance: 5 tiles give 5 / 360 * 60000, about 833.3 seconds.
float BuyTradeItem::transportSeconds(int cityId) { return distanceTo(cityId) / kTilesPer * kSecondsPer; }

// Compares the text of the name, which must not be null. A name not listed here gives null, and
// that includes "lbl_seller_title".
engine::ui::Text* BuyTradeItem::getLabel(const char* name) const {
    if (!std::strcmp(name, "lbl_amount")) return m_amount;
    if (!std::strcmp(name, "lbl_price")) return m_price;
    if (!std::strcmp(name, "lbl_time")) return m_time;
    if (!std::strcmp(name, "lbl_name")) return m_name;
    if (!std::strcmp(name, "lbl_union")) return m_union;
    if (!std::strcmp(name, "lbl_union_title")) return m_unionTitle;
    return nullptr;
}

void BuyTradeItem::prepareShow(const MemSellTrade& trade, int index, int rowCount) {
    m_trade = trade;
    m_index = index;
    m_rowCount = rowCount;
    if (const char* icon = MarketCommon::tradeIcon(trade.restype)) m_icon->loadTexture(icon);
    else engine::log("%s: trade %d has the unknown resource %d", kOwner, trade.id, trade.restype);
    m_amount->setText(StringUtil::formatIntWithComma(MarketCommon::wholePart(trade.count)));
    m_price->setText(MarketCommon::twoDecimals(trade.price));
    m_time->setText(TimeUtil::getDurationFullStringSeconds(MarketCommon::wholePart(transportSeconds(trade.cid))));
    // The icon follows unionOnly while the union's name follows unionid, so either can show
    // without the other.
    m_unionIcon->setVisible(trade.unionOnly != 0);
    if (trade.unionid > 0) {
        m_union->setText("[" + trade.unionTag + "]" + trade.unionName);
        const MemUser* user = DataManager::getInstance()->getUser();
        // With no user loaded the union counts as foreign and gets the black colour.
        const bool own = user && user->unionId == trade.unionid;
        m_union->setColor(own ? engine::Color3B(68, 100, 153) : engine::Color3B(0, 0, 0));
        m_union->setVisible(true);
        m_unionTitle->setVisible(true);
        // Comes after setText, because the position depends on the width of the new text.
        placeAfter(m_union, m_unionTitle, kNameGap);
    } else {
        m_union->setVisible(false);
        m_unionTitle->setVisible(false);
    }
    m_name->setText(trade.seller);
    placeAfter(m_name, m_sellerTitle, kNameGap);
    // Clears the mark of an earlier choice when the row is filled again.
    m_select->setVisible(false);
}

void BuyTradeItem::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    // The tapped row does not mark itself here; its picture changes in onTriggerEvent like that of
    // the other rows.
    GameController::getInstance()->getLogicMessageController()->trigger(TradeOfferChosen, {m_index, m_rowCount});
}

void BuyTradeItem::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == TradeOfferChosen) m_select->setVisible(args.getInt(0) == m_index);
}
