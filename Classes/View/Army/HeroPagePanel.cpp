/*
 * Builds a management page, opens pop-ups from it and drops its listeners on exit.
 */
#include "View/Army/HeroPagePanel.h"

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Dialog/PopupDialog.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Util/ResourceName.h"
#include "View/Widget/CommonDialogBack.h"

bool HeroPagePanel::initWithBack(const char* layoutFile, float backHeight) {
    if (!Layout::init()) return false;
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, backHeight), -1);
    return MyGUIReader::shareReader()->initWidgetFromJsonFile(this, layoutFile);
}

void HeroPagePanel::showGrowingFrom(PopupDialog* dialog, engine::ui::Widget* origin) {
    const engine::Size size = origin->getSize();
    // The origin must be set before showDialog starts the entry. A 60 by 20 widget gives the local
    // point (30, 10), then turned into world coordinates.
    dialog->setEnterAnimateOriginPosition(origin->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    ViewController::getInstance()->showDialog(dialog);
}

void HeroPagePanel::onExit() {
    // This cast yields the address of the most derived object, which can differ from this base
    // pointer when a page has several bases.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}
