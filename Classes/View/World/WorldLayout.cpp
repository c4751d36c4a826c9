/*
 * Builds a widget from a JSON layout and drops its listeners on exit, keyed by the address of the
 * complete object.
 */
#include "View/World/WorldLayout.h"

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"

void WorldLayout::onExit() {
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

bool WorldLayout::initWithLayoutFile(const char* layoutFile) {
    // Only the pointer is kept, so the text must outlive the widget.
    m_layoutFile = layoutFile;
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, layoutFile)) {
        engine::log("world: layout %s cannot be read", layoutFile);
        return false;
    }
    return true;
}
