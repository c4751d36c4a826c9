/*
 * Gives a building tab its common background and layout, and drops the listeners registered on the
 * tab when it leaves.
 */
#include "View/Dialog/BuildingTabPanel.h"

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "Util/ResourceName.h"
#include "View/Widget/CommonDialogBack.h"

void BuildingTabPanel::onExit() {
    Layout::onExit();
    // Casting to const void* yields the address of the whole object, whichever base class holds
    // the code.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
}

void BuildingTabPanel::prepareShow(int) {}

engine::ui::Widget* BuildingTabPanel::addBackAndLayout(const char* layoutFile, float backHeight) {
    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, backHeight))
        addChild(back, -1);
    engine::ui::Widget* root = MyGUIReader::shareReader()->widgetFromJsonFile(layoutFile);
    if (root) addChild(root);
    return root;
}
