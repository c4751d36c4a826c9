/*
 * Looks up a row's widgets once, then rewrites its time bar on each update. bindBufferWidgets must
 * have succeeded before showBuffer or the first update, because both pass the stored pointers on
 * unchecked. The buffer is asked from shownBuffer anew each time, so a subclass can switch it
 * without rebinding.
 */
#include "View/Widget/BufferRow.h"

#include "View/Widget/BufferIcon.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

void BufferRow::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void BufferRow::update(float) { BufferIcon::showTimeLeft(shownBuffer(), m_bar, m_time); }

bool BufferRow::bindBufferWidgets(engine::ui::Widget* root, const char* introPath, const char* iconPath,
                                  const char* owner) {
    m_intro = WidgetLookup::widgetAt<engine::ui::Text>(root, introPath, owner);
    m_time = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_bar_back/lbl_bar_time", owner);
    m_bar = WidgetLookup::childAt(root, "img_bar_back", owner);
    m_icon = WidgetLookup::widgetAt<engine::ui::ImageView>(root, iconPath, owner);
    return m_intro && m_time && m_bar && m_icon;
}

void BufferRow::showBuffer(const std::vector<MemGood*>& goods) {
    BufferIcon::writeIntro(goods, m_intro, m_icon);
    BufferIcon::showTimeLeft(shownBuffer(), m_bar, m_time);
}
