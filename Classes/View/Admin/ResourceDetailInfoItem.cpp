/*
 * Fills one name and value row built from its layout; init fails when either label is missing, so
 * prepareShow uses both unchecked.
 */
#include "View/Admin/ResourceDetailInfoItem.h"

#include "Core/Layout/MyGUIReader.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "ResourceDetailInfoItem";
}

bool ResourceDetailInfoItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_name = WidgetLookup::widgetAt<engine::ui::Text>(this, "label_name", kOwner);
    m_value = WidgetLookup::widgetAt<engine::ui::Text>(this, "text_value", kOwner);
    return m_name && m_value;
}

void ResourceDetailInfoItem::prepareShow(const std::string& name, const std::string& value, bool highlight) {
    m_name->setText(name);
    m_value->setText(value);
    // Nothing here sets the colour back, so a row once red stays red; ResourceDetailPanel creates
    // new rows for each refresh.
    if (highlight) m_value->setColor(engine::Color3B(255, 0, 0));
}
