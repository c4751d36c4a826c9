/*
 * Fills a small icon-and-amount widget built from its layout file. prepareShow fixes the icon and
 * whether the owned amount is displayed, then refresh rewrites the text and colour whenever the
 * amounts change. Both use the widgets unchecked, so init must have succeeded first.
 */
#include "View/Army/ArmyDraftNeedItem.h"

#include "Core/Layout/MyGUIReader.h"
#include "Util/ResourceUtil.h"
#include "Util/StringUtil.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

bool ArmyDraftNeedItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_icon = widgetAt<engine::ui::ImageView>(this, "img_icon", "ArmyDraftNeedItem");
    m_count = widgetAt<engine::ui::Text>(this, "lbl_count", "ArmyDraftNeedItem");
    return m_icon && m_count;
}

void ArmyDraftNeedItem::prepareShow(bool showOwned, int resourceType, int owned, int perUnitNeed) {
    m_showOwned = showOwned;
    m_owned = owned;
    m_perUnitNeed = perUnitNeed;
    m_icon->loadTexture(ResourceUtil::getResourceNeedIcon(resourceType));
    const float width = m_icon->getContentSize().width;
    // The width check avoids a division by zero; a texture 94 wide gets the scale 0.5.
    if (width > 0.f) m_icon->setScale(kIconWidth / width);
    refresh(0, owned);
}

void ArmyDraftNeedItem::refresh(int need, int owned) {
    m_owned = owned;
    std::string shown = StringUtil::intToFormatString(need, 1);
    if (m_showOwned) shown += "/" + StringUtil::intToFormatString(owned, 1);
    m_count->setText(shown);
    // With 50 needed per unit and 30 owned the text is red even at need 0, because not a single
    // unit can be paid for.
    const bool short_ = m_showOwned && (owned < need || owned < m_perUnitNeed);
    m_count->setColor(short_ ? engine::Color3B(255, 0, 0) : engine::Color3B(255, 255, 255));
}
