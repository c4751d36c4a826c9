/*
 * Loads a list row from its layout file, fills it from a BuildingInfo and opens the detail dialog
 * on a tap. The row keeps the info it was last given, and the tap passes that on, so prepareShow()
 * has to come before the row is touched.
 */
#include "View/City/Dialog/BuildItem.h"

#include "Core/ViewController.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/City/Dialog/ConstructDetailDialog.h"
#include "View/Widget/BuildingFace.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

bool BuildItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_nameLabel = widgetAt<engine::ui::Text>(this, "text_building_name");
    m_descriptionLabel = widgetAt<engine::ui::Text>(this, "text_description");
    m_notMetLabel = childAt(this, "lbl_notmet");
    m_grayPanel = childAt(this, "pnl_gray");
    m_facePanel = childAt(this, "pnl_face");
    m_background = widgetAt<engine::ui::ImageView>(this, "imageview_building_bg");
    // A missing widget fails init() here, which is why the code below and prepareShow() use the
    // pointers without checking them.
    if (!foundAll("BuildItem", kLayoutFile,
                  {m_nameLabel, m_descriptionLabel, m_notMetLabel, m_grayPanel, m_facePanel, m_background}))
        return false;
    m_notMetLabel->setVisible(false);
    m_grayPanel->setVisible(false);
    m_face = BuildingFace::create();
    if (!m_face) return false;
    m_face->setFaceSize(m_facePanel->getSize());
    m_facePanel->addChild(m_face);
    setTouchEnabled(true);
    addTouchEventListener(this, &BuildItem::onTouch);
    return true;
}

void BuildItem::prepareShow(const BuildingInfo& info) {
    m_info = info;
    m_nameLabel->setText(info.name);
    m_descriptionLabel->setText(info.summary);
    m_face->refresh(info.bid, 0);
    // Both marks are set on every call, so a row filled again keeps nothing from its last use: 1
    // shows the label, 2 the gray panel, and any other value neither.
    m_notMetLabel->setVisible(info.canUpgrade == 1);
    m_grayPanel->setVisible(info.canUpgrade == 2);
}

void BuildItem::onTouch(engine::Ref*, engine::ui::TouchEventType event) {
    // Only a finished touch counts; the other touch events are ignored.
    if (event != engine::ui::TouchEventType::ENDED) return;
    triggerGuideSignal(itemTouchedSignal(m_info.bid));
    ConstructDetailDialog* detail = ConstructDetailDialog::create();
    if (!detail) return;
    ViewController::getInstance()->showDialog(detail);
    detail->prepareShow(m_info);
}
