/*
 * Fills one row of the reward dialog from a largess offer and sends the reward request when its
 * use button is tapped. init finds the widgets, prepareShow stores the city, the hero and the
 * offer, and onButtonClick builds the request from those stored values. The row shows no result
 * itself: the reply is passed to the reward dialog if that is open.
 */
#include "View/Army/LargessGoodsItem.h"

#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Protocol/OfficeMessages.h"
#include "Service/GoodsUtil.h"
#include "Util/ResourceName.h"
#include "View/Army/RewardHeroDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {
constexpr const char* kOwner = "LargessGoodsItem";
}

bool LargessGoodsItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    using WidgetLookup::widgetAt;
    using engine::ui::Text;
    m_icon = widgetAt<engine::ui::ImageView>(this, "imageview_icon", kOwner);
    m_name = widgetAt<Text>(this, "text_name", kOwner);
    m_description = widgetAt<Text>(this, "text_description", kOwner);
    m_ownGroup = WidgetLookup::childAt(this, "imageview_own_count", kOwner);
    m_count = widgetAt<Text>(this, "imageview_own_count/text_count", kOwner);
    m_use = widgetAt<engine::ui::Button>(this, "btn_use", kOwner);
    m_buy = widgetAt<engine::ui::Button>(this, "btn_buy", kOwner);
    // Everything below and in prepareShow uses these pointers unchecked, so one missing widget
    // makes init fail.
    if (!foundAll(kOwner, kLayoutFile, {m_icon, m_name, m_description, m_ownGroup, m_count, m_use, m_buy})) return false;
    // The layout brings a buy button, which this row doesn't offer; it is hidden and also takes no
    // touches.
    m_buy->setVisible(false);
    m_buy->setTouchEnabled(false);
    m_use->addTouchEventListener(this, &LargessGoodsItem::onButtonClick);
    return true;
}

// Copies the offer, so the caller's record needn't outlive the call. A null offer leaves the row
// unchanged.
void LargessGoodsItem::prepareShow(int cityId, int heroId, const MemLargessInfo* info) {
    if (!info) return;
    m_cityId = cityId;
    m_heroId = heroId;
    m_info = *info;
    // Goods id 0 stands for silver, which has a fixed icon and no owned count to show.
    m_ownGroup->setVisible(m_info.gid != 0);
    m_name->setText(m_info.name);
    m_description->setText(m_info.description);
    m_count->setText(std::to_string(m_info.ownCount));
    if (m_info.gid == 0) {
        m_icon->loadTexture(ResourceName::Image::RESOURCE_DLG_SILVER_ICON);
    } else {
        GoodsUtil::loadGoodsIcon(m_icon, m_info.gid);
    }
    // Applies to silver as well: ownCount 0 turns the button off, 1 or more turns it on.
    m_use->setEnabled(m_info.ownCount > 0);
}

// Keeps a copy of the shop record. Having one doesn't make the offer usable: with nothing owned
// the use button stays off.
void LargessGoodsItem::setCorrespondsShopInfo(const MemShopInfo* offer) {
    if (!offer) return;
    m_offer = *offer;
    if (m_info.ownCount <= 0) m_use->setEnabled(false);
}

void LargessGoodsItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || sender != m_use) return;
    // The server is told the offer by its index, not by its goods id.
    send(std::make_shared<Protocol::Office::LargessHeroRequest>(m_cityId, m_heroId, m_info.index));
    // Without the reward dialog open the reply reaches only the handler.
    if (auto* dialog = ViewController::getInstance()->getDialogOf<RewardHeroDialog>(RewardHeroDialog::kDialogType))
        GameController::getInstance()->addResponseEventListener("Office", "largessHero", dialog,
                                                                &RewardHeroDialog::onResponse, true,
                                                                kReplyTimeoutMillis);
}
