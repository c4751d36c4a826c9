/*
 * Keeps the data behind the mail box's list and paints a row when the base list shows it. m_data
 * and the list's items share their indexes, so an add or a removal changes both, the data first.
 * Ticks on a row come back through onMailCheckBoxEvent into its entry, so a row that is filled
 * again later shows the same state.
 */
#include "View/Social/MailListView.h"

#include "View/Social/MailListItems.h"
#include "View/Social/SocialScreens.h"
#include "View/Widget/EmptyListViewPanel.h"

bool MailListView::init() {
    if (!DynamicVListView::init()) return false;
    if (EmptyListViewPanel* empty = getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyleDark);
        empty->setContentOnly(SocialScreens::text("game_txt_listview_empty"));
    }
    addItemShowEventListener(this, &MailListView::onItemShow);
    return true;
}

void MailListView::onItemShow(DynamicVListView*, int index, engine::ui::Widget* item) {
    auto* row = dynamic_cast<BaseInfoItem*>(item);
    if (!row || !inRange(index)) return;
    const MailItemDataHolder& holder = m_data[index];
    if (holder.kind == MailItemKindReport) {
        row->prepareShow(&holder.report);
    } else {
        row->prepareShow(&holder.mail);
    }
    // The row's listener is set afterwards: filling it must not touch another entry.
    row->addMailCheckBoxEventListener(this, &MailListView::onMailCheckBoxEvent);
    // Also calls the listener just set, which for this row's entry writes the value already there.
    row->setSelectState(holder.selected);
    row->setInFavoriteBox(holder.inFavoriteBox);
}

void MailListView::onMailCheckBoxEvent(engine::Ref* row, int which, engine::ui::CheckBoxEventType type) {
    // The index is looked up at the time of the event instead of being stored in the row, as
    // removals shift the entries behind them.
    const int index = getCreatedWidgetIndex(dynamic_cast<engine::ui::Widget*>(row));
    if (!inRange(index)) return;
    const bool on = type == engine::ui::CheckBoxEventType::SELECTED;
    MailItemDataHolder& holder = m_data[index];
    if (which == BaseInfoItem::kFavoriteBox) {
        if (holder.kind == MailItemKindReport) {
            holder.report.favourite = on;
        } else {
            holder.mail.favourite = on;
        }
    } else if (which == BaseInfoItem::kSelectBox) {
        holder.selected = on;
    }
}

void MailListView::removeItemAt(int index) {
    if (!inRange(index)) return;
    m_data.erase(m_data.begin() + index);
    // The base version by name; a plain call would come back here and erase another entry.
    DynamicVListView::removeItemAt(index);
}

int MailListView::removeItemsWhere(const std::function<bool(const MailItemDataHolder&)>& match) {
    // Kept entries slide forward over the matched ones. For A B C D with B matched, C moves to
    // slot 1 and D to slot 2, kept ends at 3 and the one leftover slot is cut off.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_data.size(); ++i) {
        if (match(m_data[i])) continue;
        if (kept != i) m_data[kept] = std::move(m_data[i]);
        ++kept;
    }
    const int removed = static_cast<int>(m_data.size() - kept);
    m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(kept), m_data.end());
    // Rows show the entries by index: dropping as many from the end and refilling the rest ends
    // where erasing each row would.
    for (int i = 0; i < removed; ++i) DynamicVListView::removeItemAt(getItemCount() - 1);
    if (removed > 0)
        for (int i = 0; i < getItemCount(); ++i) forceRefreshItem(i);
    return removed;
}

void MailListView::pushHolder(MailItemDataHolder holder) {
    m_data.push_back(std::move(holder));
    // The entry must exist first: if the new item is shown at once, onItemShow refuses an index
    // beyond m_data.
    pushBackItem();
}

void MailListView::pushBack(bool inFavoriteBox, const MemMail* mail) {
    if (!mail) return;
    MailItemDataHolder holder;
    holder.kind = MailItemKindMail;
    holder.inFavoriteBox = inFavoriteBox;
    holder.mail = *mail;
    pushHolder(std::move(holder));
}

void MailListView::pushBack(bool inFavoriteBox, const MemReport* report) {
    if (!report) return;
    MailItemDataHolder holder;
    holder.kind = MailItemKindReport;
    holder.inFavoriteBox = inFavoriteBox;
    holder.report = *report;
    pushHolder(std::move(holder));
}

void MailListView::setReadState(int index, bool read) {
    if (!inRange(index)) return;
    MailItemDataHolder& holder = m_data[index];
    if (holder.kind == MailItemKindReport) {
        holder.report.read = read ? 1 : 0;
    } else {
        holder.mail.read = read;
    }
    // A row already created has to be told, because its logic holds its own copy; the others read
    // the entry when they are shown.
    if (auto* row = dynamic_cast<BaseInfoItem*>(getCreatedWidgetAt(index))) row->setRead(read);
}

void MailListView::setSelectState(int index, bool selected) {
    if (!inRange(index)) return;
    m_data[index].selected = selected;
    if (auto* row = dynamic_cast<BaseInfoItem*>(getCreatedWidgetAt(index))) row->setSelectState(selected);
}
