/*
 * Builds the troop page as four titled groups of icon-and-count cells in one scroll view. init
 * loads the titles once and keeps them; each prepareShow turns its four lists into pairs of unit
 * type and count, has makeGroup build a widget for each list, and replaces the previous groups.
 * layoutGroups then stacks titles and groups alternately from the top. The order defences, city
 * army, troops outside, union troops is shared by kTitleKeys, m_titles and m_groups.
 */
#include "View/Admin/CitySummaryInfoSoldierPanel.h"

#include <string>
#include <utility>

#include "Core/Dialog/BaseDialog.h"
#include "Core/Layout/MyGUIReader.h"
#include "Util/ResourceName.h"
#include "Util/ResourceUtil.h"
#include "Util/RowBound.h"
#include "Util/StringUtil.h"
#include "Util/SaturatingMath.h"
#include "View/Admin/CitySummaryInfoHeroPanel.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {

// Entry 0 belongs to unit type 13, the first one after the soldier kinds.
const char* const kDefenceIcons[] = {
    ResourceName::Image::DEFENCE_GOLD_ICON_SMALL_1, ResourceName::Image::DEFENCE_GOLD_ICON_SMALL_2,
    ResourceName::Image::DEFENCE_GOLD_ICON_SMALL_3, ResourceName::Image::DEFENCE_GOLD_ICON_SMALL_4,
    ResourceName::Image::DEFENCE_GOLD_ICON_SMALL_5};
const char* const kTitleKeys[] = {"city_summary_ui_soldier_title_defence", "city_summary_ui_soldier_title_city_army",
                                  "city_summary_ui_soldier_title_out_army",
                                  "city_summary_ui_soldier_title_union_army"};
constexpr int kCellsPerRow = 4;

// Reduces a troop list to pairs of sid and count, keeping its order. With skipEmpty, entries with
// a count below 1 are left out.
template <class R> std::vector<std::pair<int, int>> cellsOf(const std::vector<R>& list, bool skipEmpty) {
    std::vector<std::pair<int, int>> cells;
    for (const R& entry : list)
        if (!skipEmpty || entry.count >= 1) cells.emplace_back(entry.sid, entry.count);
    return cells;
}

} // namespace

bool CitySummaryInfoSoldierItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_icon = widgetAt<engine::ui::ImageView>(this, "img_icon");
    m_count = widgetAt<engine::ui::Text>(this, "lbl_count");
    return foundAll("CitySummaryInfoSoldierItem", kLayoutFile, {m_icon, m_count});
}

// Soldier types 1 to 12 take their own icon. Types 13 to 17 index the defence icons: 13 - 12 - 1
// gives 0 and 17 gives 4. For another type the image stays as it was, while the count is still
// set.
void CitySummaryInfoSoldierItem::prepareShow(int unitType, int count) {
    m_type = unitType;
    if (unitType >= 1 && unitType <= kSoldierKinds) m_icon->loadTexture(ResourceUtil::getSoldierIconSmall(unitType));
    else if (unitType > kSoldierKinds && unitType <= kSoldierKinds + 5)
        m_icon->loadTexture(kDefenceIcons[unitType - kSoldierKinds - 1]);
    m_count->setText(StringUtil::intToFormatString(count, 1));
}

bool CitySummaryInfoSoldierPanel::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_scroll = widgetAt<engine::ui::ScrollView>(this, "scr_back");
    if (!foundAll("CitySummaryInfoSoldierPanel", kLayoutFile, {m_scroll})) return false;
    // The titles become children of the scroll view here and survive each refill. They get their
    // positions only in layoutGroups.
    for (int i = 0; i < 4; ++i) {
        m_titles[i] = BaseDialog::loadLayout(kTitleLayoutFile);
        auto* label = m_titles[i] ? widgetAt<engine::ui::Text>(m_titles[i], "lbl_title") : nullptr;
        if (!label) return false;
        label->setText(text(kTitleKeys[i]));
        m_scroll->addChild(m_titles[i]);
    }
    m_scroll->addEventListenerScrollView(this, &CitySummaryInfoSoldierPanel::onScrollViewEvent);
    return true;
}

// Returns a widget not yet attached; prepareShow adds it to the scroll view. With oneRow the cells
// run on sideways at a fixed height, otherwise they wrap after four.
engine::ui::Widget* CitySummaryInfoSoldierPanel::makeGroup(const std::vector<std::pair<int, int>>& cells,
                                                           bool oneRow) {
    auto* group = engine::ui::Layout::create();
    const int n = static_cast<int>(RowBound::rowsShown(cells.size(), "CitySummaryInfoSoldierPanel"));
    float height = kEmptyHeight;
    // The rows are rounded up: 9 cells give (9 - 1) / 4 + 1 = 3 rows and a height of 10 + 3 * 60 =
    // 190. One to four cells give 70, the same as an empty group.
    if (!oneRow && n > 0) height = 10.f + kRowHeight * static_cast<float>((n - 1) / kCellsPerRow + 1);
    group->setSize(engine::Size(m_scroll->getSize().width, height));
    for (int i = 0; i < n; ++i) {
        CitySummaryInfoSoldierItem* cell = CitySummaryInfoSoldierItem::create();
        // Positions follow from the index, so a cell that could not be created leaves a gap and
        // the others stay in place.
        if (!cell) continue;
        cell->prepareShow(cells[i].first, cells[i].second);
        // In the grid y is measured from the bottom, so rows count down from the height. In a
        // group 190 high, cell 5 is in column 1, row 1, at x = 18 + 148 = 166 and y = 190 - 120 =
        // 70.
        if (oneRow) cell->setPosition(engine::Point(18.f + 120.f * static_cast<float>(i), 10.f));
        else
            cell->setPosition(engine::Point(18.f + 148.f * static_cast<float>(i % kCellsPerRow),
                                            height - kRowHeight * static_cast<float>(i / kCellsPerRow + 1)));
        group->addChild(cell);
    }
    if (n == 0) {
        auto* none = engine::ui::Text::create();
        none->setFontSize(kNoTroopsFontSize);
        none->setColor(engine::Color3B(0, 0, 0));
        none->setText(text("city_summary_ui_soldier_no_troops"));
        none->setPosition(engine::Point(group->getSize().width / 2, height / 2));
        group->addChild(none);
    }
    return group;
}

void CitySummaryInfoSoldierPanel::prepareShow(const std::vector<MemSoldierOwned>& soldiers,
                                              const std::vector<MemDefenceOwned>& defences,
                                              const std::vector<MemOutTroopOwned>& outs,
                                              const std::vector<MemUnionStayTroop>& unions) {
    // The old groups must leave the scroll view before the list is cleared, since m_groups is what
    // identifies them.
    for (engine::ui::Widget* old : m_groups) m_scroll->removeChild(old);
    m_groups.clear();
    std::vector<std::pair<int, int>> defenceCells;
    // Defence ids are shifted past the twelve soldier types, so id 1 becomes 13, the numbering
    // that the cell's prepareShow expects.
    for (const MemDefenceOwned& defence : defences)
        defenceCells.emplace_back(SaturatingMath::add32(defence.did, CitySummaryInfoSoldierItem::kSoldierKinds), defence.count);
    // Only the city's soldiers drop entries with a count below 1; the other three groups show each
    // entry they receive.
    m_groups = {makeGroup(defenceCells, true), makeGroup(cellsOf(soldiers, true), false),
                makeGroup(cellsOf(outs, false), false), makeGroup(cellsOf(unions, false), false)};
    for (engine::ui::Widget* group : m_groups) m_scroll->addChild(group);
    layoutGroups({m_titles[0], m_groups[0], m_titles[1], m_groups[1], m_titles[2], m_groups[2], m_titles[3],
                  m_groups[3]});
}

void CitySummaryInfoSoldierPanel::layoutGroups(const std::vector<engine::ui::Widget*>& widgets) {
    float total = 0.f;
    for (engine::ui::Widget* widget : widgets) total += widget->getSize().height;
    // Short content is stretched to the view's height, so the stack still begins at the top.
    // Heights 30 and 70 in a view of 400 give a total of 400 and positions 370 and 300.
    if (total < m_scroll->getSize().height) total = m_scroll->getSize().height;
    m_scroll->setInnerContainerSize(engine::Size(m_scroll->getSize().width, total));
    float top = total;
    for (engine::ui::Widget* widget : widgets) {
        // The height is subtracted before placing, because the position set is the widget's lower
        // edge.
        top -= widget->getSize().height;
        widget->setPosition(engine::Point(0.f, top));
    }
}

void CitySummaryInfoSoldierPanel::onScrollViewEvent(engine::Ref*, engine::ui::ScrollviewEventType event) {
    citySummaryFollowSwipe(event);
}
