/*
 * Draws union relations for list rows: some helpers drop the player's own union from a list and
 * turn search results into relation rows, others paint tabs, icons and labels from a relation
 * number. A card row looks up its widgets once in initCard and is then filled by fillCard, which
 * keeps its own copy of the record, so the getters answer from that copy and not from the caller's
 * list.
 */
#include "View/Union/UnionRelationRows.h"

#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"
#include "Util/UnionUtil.h"
#include "View/Union/UnionRowFill.h"
#include "View/Widget/UnionFlagNode.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace UnionRelationRows {

// A selected index outside 0 to count - 1, such as -1, leaves the tabs all in the off look; null
// entries are skipped.
void paintTabs(engine::ui::Button* const* tabs, int count, int selected) {
    for (int i = 0; i < count; ++i)
        if (tabs[i]) tabs[i]->loadTextureNormal(i == selected ? kTabOn : kTabOff);
}

bool isOwnUnion(int unionId) {
    const int own = DataManager::getInstance()->getUser()->unionId;
    // A player without a union has an id below 1 and matches nothing: with own at 0, even an entry
    // with id 0 stays in the list.
    return own >= 1 && unionId == own;
}

std::vector<MemUnionRelationItem> others(const std::vector<MemUnionRelationItem>& list) {
    std::vector<MemUnionRelationItem> rows;
    for (const MemUnionRelationItem& item : list)
        if (!isOwnUnion(item.unionid)) rows.push_back(item);
    return rows;
}

std::vector<MemUnionRelationItem> others(const std::vector<MemSearchUnionListItem>& list) {
    std::vector<MemUnionRelationItem> rows;
    for (const MemSearchUnionListItem& found : list) {
        // Skipped before the conversion to a relation row. With own union 7, results 3, 7, 9
        // become rows 3 and 9, in the same order.
        if (isOwnUnion(found.id)) continue;
        MemUnionRelationItem row;
        row.refresh(found);
        rows.push_back(row);
    }
    return rows;
}

void showRelationName(engine::ui::Text* label, int relation) {
    if (!label) return;
    label->setText(UnionUtil::getUnionRelationName(relation));
    label->setColor(UnionUtil::getUnionRelationColor(relation));
}

void showRelation(engine::ui::ImageView* icon, engine::ui::Text* label, int relation) {
    if (icon) icon->loadTexture(UnionUtil::getUnionRelationIcon(relation));
    showRelationName(label, relation);
}

void showRequested(engine::ui::Text* label, int toRelation) {
    if (!label) return;
    label->setText(LocalizationManager::getInstance()->formatString(
        "union_ui_relation_apply_des", {UnionUtil::getUnionRelationName(toRelation)}));
    label->setColor(UnionUtil::getUnionRelationColor(toRelation));
}

} // namespace UnionRelationRows

engine::ui::Text* UnionRelationCardRow::getLabel(const std::string& path) { return child<engine::ui::Text>(path); }

bool UnionRelationCardRow::initCard(const char* layoutFile) {
    if (!initWithLayoutFile(layoutFile)) return false;
    m_name = child<engine::ui::Text>("lbl_name");
    m_leader = child<engine::ui::Text>("lbl_leader");
    m_member = child<engine::ui::Text>("lbl_member");
    m_rank = child<engine::ui::Text>("lbl_rank");
    engine::ui::Widget* titles[3] = {child<engine::ui::Widget>("lbl_leader_title"),
                                     child<engine::ui::Widget>("lbl_member_title"),
                                     child<engine::ui::Widget>("lbl_rank_title")};
    engine::ui::Widget* flagHolder = child<engine::ui::Widget>("pnl_flag");
    // One missing widget fails the whole row, because fillCard uses the labels and the flag
    // unchecked. img_back is looked up for this test alone.
    if (!child<engine::ui::Widget>("img_back") || !m_name || !m_leader || !m_member || !m_rank || !titles[0] ||
        !titles[1] || !titles[2] || !flagHolder)
        return false;
    engine::ui::Widget* values[3] = {m_leader, m_member, m_rank};
    // The places depend on the titles' widths and not on the values' text, so aligning once here
    // also serves later fills.
    UnionScreens::alignValuesRightOfTitles(titles, values, 3, UnionRowFill::kValueGap);
    m_flag = UnionRowFill::addFlag(flagHolder);
    if (!m_flag) return false;
    setTouchEnabled(true);
    return true;
}

void UnionRelationCardRow::fillCard(const MemUnionRelationItem& record) {
    m_record = record;
    m_relationType = record.relationType;
    UnionScreens::setOuterText(m_name, "[" + record.tag + "]" + record.name);
    UnionScreens::setOuterText(m_leader, record.leaderName);
    m_rank->setText(UnionScreens::withCommas(record.rank));
    m_member->setText(UnionRowFill::members(record.member, record.max_member));
    m_flag->setFlagId(record.flag);
}
