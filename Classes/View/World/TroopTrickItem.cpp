/*
 * Shows a trick as an icon with a coloured border and opens its explanation on a touch. The item
 * keeps its own copy of the trick, which feeds both the icon and the dialog created for each
 * completed touch. The empty slot is just a layout without data or touch handling.
 */
#include "View/World/TroopTrickItem.h"

#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/TroopTrickDetailDialog.h"
#include "ui/ImageView.h"

namespace {
constexpr const char* kOwner = "TroopTrickItem";
}

bool TroopTrickItem::init() {
    if (!Layout::init()) return false;
    // The layout is read into this item itself, so the lookups below start from this.
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_iconPanel = WidgetLookup::childAt(this, "panel_icon", kOwner);
    m_border = WidgetLookup::widgetAt<engine::ui::ImageView>(this, "imageview_border", kOwner);
    if (!m_iconPanel || !m_border) return false;
    m_face = TrickFace::create();
    if (!m_face) return false;
    m_face->setFaceSize(m_iconPanel->getSize());
    m_iconPanel->addChild(m_face);
    addTouchEventListener(this, &TroopTrickItem::onButtonClick);
    return true;
}

void TroopTrickItem::prepareShow(const MemTroopTrick* trick) {
    // A null trick leaves the icon and border as they were.
    if (!trick) return;
    m_trick = *trick;
    m_face->refresh(m_trick.trickId);
    m_border->setColor(TroopTrickDetailDialog::colourOfUseType(m_trick.trickType));
}

void TroopTrickItem::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    TroopTrickDetailDialog* detail = TroopTrickDetailDialog::create();
    if (!detail) return;
    const engine::Size size = m_iconPanel->getSize();
    // The popup's enter animation gets the middle of the icon in world coordinates: a panel of 40
    // x 40 converts its local point (20, 20).
    detail->setEnterAnimateOriginPosition(
        m_iconPanel->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    // On the stack first, so that an unknown trick can take it off again at once.
    ViewController::getInstance()->showDialog(detail);
    detail->prepareShow(&m_trick);
}

bool EmptyTroopTrickItem::init() {
    return Layout::init() && MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile);
}
