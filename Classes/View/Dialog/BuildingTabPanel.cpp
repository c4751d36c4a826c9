#include "View/Dialog/BuildingTabPanel.h"

#include "Core/Dialog/ListenerCleanup.h"

void BuildingTabPanel::onExit() {
    Layout::onExit();
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
}

void BuildingTabPanel::prepareShow(int) {}
