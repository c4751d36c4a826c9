/*
 * Holds bare pointers to the widgets on the stage, so each must be removed before it is destroyed.
 * A null or repeated add changes nothing.
 */
#include "Core/Overlay/UnvisitableWidgetManager.h"

#include "Core/Overlay/UnvisitableWidget.h"
#include "Util/WidgetQuad.h"

VARNHELM_DEFINE_SINGLETON(UnvisitableWidgetManager)

void UnvisitableWidgetManager::addWidget(UnvisitableWidget* widget) {
    if (widget) m_widgets.insert(widget);
}

void UnvisitableWidgetManager::removeWidget(UnvisitableWidget* widget) {
    m_widgets.erase(widget);
}

bool UnvisitableWidgetManager::isContain(const engine::Point& p1, const engine::Point& p2, const engine::Point& p3,
                                         const engine::Point& p4) const {
    for (const UnvisitableWidget* widget : m_widgets) {
        // All four points must lie in the same widget; with none registered the answer is false.
        if (WidgetQuad::isNodeContain(widget, p1, p2, p3, p4)) return true;
    }
    return false;
}
