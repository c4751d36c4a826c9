/*
 * On leaving the scene, removes the listeners registered under the address of the complete object,
 * which the cast to void pointer yields.
 */
#include "View/City/Dialog/BuildingTabPanel.h"

#include "View/Widget/ListenerCleanup.h"

void BuildingTabPanel::onExit() {
    Layout::onExit();
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
}

void BuildingTabPanel::prepareShow(int) {}
