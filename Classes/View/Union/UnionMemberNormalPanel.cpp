/*
 * Shows one position's members in two columns under a heading and creates at most one row widget a
 * frame. refresh refills the rows that exist, queues the members left over and sizes the scroll
 * area for the whole group at once; update then turns the queue into rows, frame by frame.
 * placeRows and cullRows depend on the heading and container positions refresh has set. Members
 * are held as bare pointers, so the panel has to be filled again whenever their owner replaces the
 * list.
 */
#include "View/Union/UnionMemberNormalPanel.h"

#include <algorithm>

#include "Util/UnionUtil.h"
#include "View/Union/UnionMemberItem.h"
#include "View/Union/UnionRightDetailDialog.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "ui/ScrollView.h"

namespace {
constexpr float kEmptyCentreX = 353.f;
constexpr float kEmptyY = 450.f;
} // namespace

bool UnionMemberNormalPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_scroll = child<engine::ui::ScrollView>("scr_back");
    m_cell = child<engine::ui::Widget>("scr_back/pnl_pos");
    m_top = child<engine::ui::Widget>("scr_back/pnl_top");
    m_rights = child<engine::ui::Widget>("scr_back/pnl_top/btn_chk_leader");
    if (!m_scroll || !m_cell || !m_top || !m_rights) return false;
    m_rights->addTouchEventListener(this, &UnionMemberNormalPanel::onButtonClick);
    m_empty = UnionScreens::addEmptyPanel(this, m_scroll->getLocalZOrder(), kEmptyCentreX, kEmptyY);
    if (!m_empty) return false;
    scheduleUpdate();
    m_scroll->addEventListenerScrollView(this, &UnionMemberNormalPanel::onScrollViewEvent);
    return true;
}

void UnionMemberNormalPanel::prepareShow(const std::vector<MemUnionMemberInfo*>& members, int position) {
    m_members = members;
    m_position = position;
    refresh();
}

void UnionMemberNormalPanel::refresh() {
    m_scroll->jumpToTop();
    const float cellHeight = m_position == UnionPositionMember ? kMemberCellHeight : kRankedCellHeight;
    m_cell->setSize(engine::Size(m_cell->getSize().width, cellHeight));

    // Entries left from the last fill point into the old list, so they go before new ones are
    // added.
    m_queue.clear();
    const std::size_t n = m_members.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (k < m_rows.size()) {
            m_rows[k]->prepareShow(m_members[k]);
        } else {
            m_queue.push_back(m_members[k]);
        }
    }
    const float topHeight = m_top->getSize().height;
    // An odd member takes a line of its own: 5 plain members give (5 + 1) / 2 = 3 lines, 3 * 192 =
    // 576 plus the heading. The view's height is the lower bound, so a short group still starts at
    // the top.
    const float innerHeight =
        std::max(cellHeight * static_cast<float>((n + 1) / 2) + topHeight, m_scroll->getSize().height);
    m_scroll->setInnerContainerSize(engine::Size(m_scroll->getSize().width, innerHeight));
    while (m_rows.size() > n) {
        m_rows.back()->removeFromParent();
        m_rows.pop_back();
    }
    m_top->setPositionY(innerHeight - topHeight);
    placeRows();
    m_scroll->jumpToTop();
    cullRows();
    UnionScreens::showEmptyText(m_empty, n == 0, m_position);
}

void UnionMemberNormalPanel::update(float) {
    if (m_queue.empty()) return;
    MemUnionMemberInfo* member = m_queue.front();
    m_queue.pop_front();
    UnionMemberItem* row = UnionMemberItem::createWithPosition(member->union_pos);
    if (!row) return;
    // The row is not in m_rows yet, so the size is its index: even ones go left, odd ones a cell
    // width to the right.
    row->setPositionX(m_cell->getPositionX() + static_cast<float>(m_rows.size() % 2) * m_cell->getSize().width);
    m_scroll->addChild(row);
    row->prepareShow(member);
    m_rows.push_back(row);
    placeRows();
    cullRows();
}

void UnionMemberNormalPanel::placeRows() {
    const float topY = m_top->getPositionY();
    for (std::size_t k = 0; k < m_rows.size(); ++k)
        m_rows[k]->setPositionY(topY - static_cast<float>(k / 2 + 1) * m_rows[k]->getSize().height);
}

// Adding the container's offset turns a row's y into view coordinates. In a view 600 high with the
// container at -400, a row at 900 lands at 500 and shows, while one at 1010 lands at 610 and is
// hidden.
void UnionMemberNormalPanel::cullRows() {
    const float viewHeight = m_scroll->getSize().height;
    const float innerY = m_scroll->getInnerContainer()->getPositionY();
    for (UnionMemberItem* row : m_rows) {
        const float y = row->getPositionY() + innerY;
        row->setVisible(!(y > viewHeight || y + row->getSize().height < 0));
    }
}

void UnionMemberNormalPanel::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollviewEventType) {
    if (sender == m_scroll) cullRows();
}

void UnionMemberNormalPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (sender == m_rights && event == engine::ui::TouchEventType::ENDED) UnionRightDetailDialog::showFor(m_position);
}
