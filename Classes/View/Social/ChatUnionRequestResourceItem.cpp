/*
 * Loads the item's layout into the widget itself, then fills its icon and count on request.
 */
#include "View/Social/ChatUnionRequestResourceItem.h"

#include "Core/Layout/MyGUIReader.h"
#include "Util/ResourceUtil.h"
#include "View/Widget/WidgetLookup.h"
#include "base/Log.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

bool ChatUnionRequestResourceItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) {
        engine::log("chat request item: layout %s cannot be read", kLayoutFile);
        return false;
    }
    m_icon = WidgetLookup::widgetAt<engine::ui::ImageView>(this, "img_icon", kLayoutFile);
    m_count = WidgetLookup::widgetAt<engine::ui::Text>(this, "lbl_count", kLayoutFile);
    // Both must be found, because prepareShow() uses them unchecked.
    return m_icon && m_count;
}

void ChatUnionRequestResourceItem::prepareShow(int resourceType, int amount) {
    m_type = resourceType;
    m_amount = amount;
    // The icon follows from the type alone; the amount is shown as plain digits, so 12500 reads
    // "12500".
    m_icon->loadTexture(ResourceUtil::getResourceIcon(resourceType));
    m_count->setText(std::to_string(amount));
}
