/*
 * Builds a list row from its layout, fills it from a friend record and reports a pick through one
 * listener. prepareShow stores a copy of the record, and fireSelectEvent, reached from both the
 * row touch and the check box, passes a pointer to that copy.
 */
#include "View/Social/SelectMailTargetItem.h"

#include "Core/Layout/MyGUIReader.h"
#include "Util/ResourceName.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/WidgetLookup.h"
#include "base/Log.h"
#include "ui/CheckBox.h"
#include "ui/Text.h"

bool SelectMailTargetItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) {
        engine::log("mail targets: layout %s cannot be read", kLayoutFile);
        return false;
    }
    m_check = WidgetLookup::widgetAt<engine::ui::CheckBox>(this, "checkbox_select", kLayoutFile);
    m_name = WidgetLookup::widgetAt<engine::ui::Text>(this, "text_name", kLayoutFile);
    m_union = WidgetLookup::widgetAt<engine::ui::Text>(this, "text_union", kLayoutFile);
    engine::ui::Widget* faceHolder = WidgetLookup::childAt(this, "panel_hero_icon", kLayoutFile);
    if (!m_check || !m_name || !m_union || !faceHolder) return false;
    m_face = UserFace::create();
    if (!m_face) return false;
    m_face->setFaceSize(faceHolder->getSize());
    m_face->setBorder(ResourceName::Image::USERINFO_AVATAR_BORDER);
    faceHolder->addChild(m_face);
    // A plain layout does not react to touches until this is switched on.
    setTouchEnabled(true);
    addTouchEventListener(this, &SelectMailTargetItem::onTouch);
    m_check->addEventListenerCheckBox(this, &SelectMailTargetItem::onCheckBoxEvent);
    return true;
}

void SelectMailTargetItem::prepareShow(const MemFriendInfo* info) {
    if (!info) return;
    // Copying first makes the row independent of the caller's record. The pointer given to the
    // listener refers to this member, so it lasts only as long as the row and shows new data once
    // the row is refilled.
    m_info = *info;
    m_name->setText(m_info.tname);
    m_union->setText(m_info.unionName);
    m_face->refresh(m_info.face);
}

void SelectMailTargetItem::fireSelectEvent() {
    if (m_listener) m_listener(&m_info);
}

void SelectMailTargetItem::onTouch(engine::Ref*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED) fireSelectEvent();
}

void SelectMailTargetItem::onCheckBoxEvent(engine::Ref*, engine::ui::CheckBoxEventType) { fireSelectEvent(); }
