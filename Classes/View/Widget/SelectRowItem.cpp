/*
 * Loads a row's layout, shows or hides its selection mark and passes a finished touch to the
 * callback. A touch does not select the row by itself; the callback's owner decides that through
 * setSelected() and setUnSelected().
 */
#include "View/Widget/SelectRowItem.h"

#include "View/Widget/WidgetLookup.h"
#include "Core/Layout/MyGUIReader.h"
#include "ui/Text.h"

using WidgetLookup::childAt;
using WidgetLookup::widgetAt;

bool SelectRowItem::initWithLayout(const char* layoutFile) {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, layoutFile)) return false;
    m_press = childAt(this, "imageview_press", layoutFile);
    m_select = childAt(this, "imageview_select", layoutFile);
    m_name = widgetAt<engine::ui::Text>(this, "text_name", layoutFile);
    if (!m_press || !m_select || !m_name) return false;
    m_press->setTouchEnabled(true);
    m_press->addTouchEventListener(this, &SelectRowItem::onSelfClick);
    // Matches m_selected, which starts false, whatever the layout file says.
    m_select->setVisible(false);
    return true;
}

void SelectRowItem::setSelected() {
    m_selected = true;
    m_select->setVisible(true);
}

void SelectRowItem::setUnSelected() {
    m_selected = false;
    m_select->setVisible(false);
}

void SelectRowItem::fireSelectEvent() {
    // A row without a callback ignores touches.
    if (m_callback) m_callback();
}

void SelectRowItem::onSelfClick(engine::Ref*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED) fireSelectEvent();
}
