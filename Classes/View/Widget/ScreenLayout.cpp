/*
 * Builds a screen from a layout file and removes the screen's listeners when it leaves the scene.
 */
#include "View/Widget/ScreenLayout.h"

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"

void ScreenLayout::onExit() {
    // The cast yields the address of the complete object, which stays the same whichever base
    // class the pointer came through.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

bool ScreenLayout::initWithLayoutFile(const char* layoutFile) {
    m_layoutFile = layoutFile;
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, layoutFile)) {
        engine::log("layout %s cannot be read", layoutFile);
        return false;
    }
    return true;
}
