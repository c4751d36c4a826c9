/*
 * Shared helpers for the event screens: text, time and background functions, and the base layout
 * that loads itself from a file. A panel loads its layout, adds a back at its current size, and
 * after each setHeight passes the new size to resizeBack.
 */
#include "View/Progress/EventScreens.h"

#include <cmath>

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/GameController.h"
#include "Util/LocalizationManager.h"
#include "Util/MarkupEscape.h"
#include "Util/ResourceName.h"
#include "Util/TimeUtil.h"
#include "View/Widget/CommonDialogBack.h"
#include "base/Log.h"
#include "base/RealToInt.h"
#include "ui/Text.h"

namespace EventScreens {

std::string text(const std::string& key) { return LocalizationManager::getInstance()->getString(key); }

long long nowSeconds() {
    return static_cast<long long>(std::floor(GameController::getInstance()->getCurrentTimeSeconds()));
}

std::string duration(double seconds) {
    // NaN is not below 0, so the finite test is needed as well; both cases count as zero.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    return TimeUtil::getDurationFullStringSeconds(engine::realToIntSaturated<long long>(seconds));
}

void setRowColour(engine::ui::Layout* row, const engine::Color3B& colour) {
    row->setBackGroundColorType(engine::ui::LayoutBackGroundColorType::SOLID);
    row->setBackGroundColor(colour);
}

CommonDialogBack* addBack(engine::ui::Widget* owner) {
    CommonDialogBack* back =
        CommonDialogBack::createWithImgAndSize(ResourceName::Image::EVENT_UI_DETAIL_BACK, owner->getSize());
    // Order -1 draws the back behind the owner's other children. A null back is returned, and
    // resizeBack accepts it.
    if (back) owner->addChild(back, -1);
    return back;
}

void resizeBack(CommonDialogBack* back, const engine::Size& size) {
    if (back) back->refreshSize(size);
}

} // namespace EventScreens

void EventLayout::onExit() {
    // The cast gives the address of the whole object, whichever base this points to.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

bool EventLayout::initWithLayoutFile(const char* layoutFile) {
    return Layout::init() && loadLayoutFile(layoutFile);
}

bool EventLayout::loadLayoutFile(const char* layoutFile) {
    m_layoutFile = layoutFile;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, layoutFile)) {
        engine::log("events: layout %s cannot be read", layoutFile);
        return false;
    }
    return true;
}

void EventLayout::setHeight(float height) { setSize(engine::Size(getSize().width, height)); }
