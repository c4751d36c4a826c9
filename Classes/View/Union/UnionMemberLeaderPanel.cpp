#include "View/Union/UnionMemberLeaderPanel.h"

#include <algorithm>

#include "Util/LocalizationManager.h"
#include "Util/RowBound.h"
#include "Util/UnionUtil.h"
#include "View/Union/UnionMemberItem.h"
#include "View/Union/UnionRightDetailDialog.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "ui/ScrollView.h"

namespace {
constexpr float kEmptyCentreX = 353.f;
constexpr float kEmptyY = 200.f;
constexpr float kRowInset = 4.f;
} // namespace

bool UnionMemberLeaderPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_leaderCell = child<engine::ui::Widget>("pnl_pos_leader");
    m_viceCell = child<engine::ui::Widget>("pnl_pos_vice_leader");
    m_scroll = child<engine::ui::ScrollView>("scr_viceleader");
    m_leaderRights = child<engine::ui::Widget>("btn_chk_leader");
    m_viceRights = child<engine::ui::Widget>("btn_chk_vice_leader");
    if (!m_leaderCell || !m_viceCell || !m_scroll || !m_leaderRights || !m_viceRights) return false;
    m_leaderRights->addTouchEventListener(this, &UnionMemberLeaderPanel::onButtonClick);
    m_viceRights->addTouchEventListener(this, &UnionMemberLeaderPanel::onButtonClick);
    m_empty = UnionScreens::addEmptyPanel(this, m_viceCell->getLocalZOrder(), kEmptyCentreX, kEmptyY);
    return m_empty != nullptr;
}

void UnionMemberLeaderPanel::prepareShow(const MemUnionMemberInfo* leader,
                                         const std::vector<MemUnionMemberInfo*>& viceLeaders) {
    m_leader = leader;
    m_viceLeaders = viceLeaders;
    refresh();
}

void UnionMemberLeaderPanel::refresh() {
    if (!m_leaderRow) {
        m_leaderRow = UnionMemberItem::createWithPosition(UnionPositionLeader);
        if (!m_leaderRow) return;
        m_leaderRow->setPosition(m_leaderCell->getPosition());
        addChild(m_leaderRow);
    }
    m_leaderRow->prepareShow(m_leader);

    const std::size_t n = RowBound::rowsShown(m_viceLeaders.size(), "UnionMemberLeaderPanel");
    const engine::Size cell = m_viceCell->getSize();
    const float innerHeight =
        std::max(cell.height * static_cast<float>((n + 1) / 2), m_scroll->getSize().height);
    m_scroll->setInnerContainerSize(engine::Size(m_scroll->getSize().width, innerHeight));
    for (std::size_t k = 0; k < n; ++k) {
        if (k == m_viceRows.size()) {
            UnionMemberItem* row = UnionMemberItem::createWithPosition(UnionPositionViceLeader);
            if (!row) break;
            row->setPosition(engine::Point(m_viceCell->getPositionX() + static_cast<float>(k % 2) * cell.width + kRowInset,
                                           innerHeight - static_cast<float>(k / 2 + 1) * cell.height));
            m_scroll->addChild(row);
            m_viceRows.push_back(row);
        }
        m_viceRows[k]->prepareShow(m_viceLeaders[k]);
    }
    while (m_viceRows.size() > n) {
        m_viceRows.back()->removeFromParent();
        m_viceRows.pop_back();
    }
    UnionScreens::showEmptyText(m_empty, n == 0, UnionPositionViceLeader);
}

void UnionMemberLeaderPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_leaderRights) UnionRightDetailDialog::showFor(UnionPositionLeader);
    if (sender == m_viceRights) UnionRightDetailDialog::showFor(UnionPositionViceLeader);
}
