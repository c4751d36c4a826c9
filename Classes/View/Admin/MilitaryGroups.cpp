/*
 * Turns a list of troop or defence records into a grid of cells, one per kind. prepareShow keeps a
 * copy of the list and passes it to refresh, which counts cells, sizes the holder and the group
 * through layoutFor, then creates and places the cells. Sizing comes before placing because a
 * cell's height in the holder is worked out from the number of rows. The four concrete groups
 * share this path and differ in record type, cell type, number of kinds and counting rule.
 */
#include "View/Admin/MilitaryGroups.h"

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "View/Admin/MilitaryCells.h"
#include "View/Widget/WidgetLookup.h"

namespace {

// How the groups count their cells' rows.
enum class RowCount {
    EntriesWithCount, // entries whose count is not 0
    KindsListed,      // kinds with at least one entry, whatever its count
};

// Records name their kind differently. The plain overload for MemDefenceOwned is preferred over
// this template, so defences use did and the others sid.
template <class Record> int kindOf(const Record& record) { return record.sid; }
int kindOf(const MemDefenceOwned& record) { return record.did; }

// The rule matters when a kind repeats or has no count. For entries (kind 1, count 5), (kind 1,
// count 3) and (kind 2, count 0), EntriesWithCount gives 2 for the two entries of kind 1, while
// KindsListed gives 2 for kinds 1 and 2.
template <class Record> int countCells(const std::vector<Record>& list, int kinds, RowCount rule) {
    int n = 0;
    if (rule == RowCount::EntriesWithCount) {
        for (const Record& record : list)
            if (record.count != 0) ++n;
        return n;
    }
    for (int kind = 1; kind <= kinds; ++kind) {
        for (const Record& record : list) {
            if (kindOf(record) != kind) continue;
            ++n;
            // One entry is enough for a kind, so its later entries add nothing.
            break;
        }
    }
    return n;
}

// The first entry of the kind with a count, or null.
template <class Record> const Record* firstWithCount(const std::vector<Record>& list, int kind) {
    // The result points into the list itself, so it holds only while that list is alive and
    // unchanged.
    for (const Record& record : list)
        if (kindOf(record) == kind && record.count != 0) return &record;
    return nullptr;
}

} // namespace

void MilitaryGroupItem::onExit() {
    // The cast to const void* yields the start of the complete object, whichever subclass this is,
    // so the address does not depend on the base class the call is made from.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

// Taking 1 off before dividing keeps a full row from opening another: 4 cells give 3 / 4 + 1 = 1
// row, 5 give 4 / 4 + 1 = 2.
int MilitaryGroupItem::rowsFor(int count) { return count <= 0 ? 0 : (count - 1) / kColumns + 1; }

float MilitaryGroupItem::holderHeightFor(int rows) {
    if (rows <= 0) return kEmptyHolderHeight;
    // Two rows give 240 + 30 + 80 = 350. The 120 and the 30 add up to kRowStep, so a change to one
    // of them must be matched in the other.
    return 120.f * rows + 30.f * (rows - 1) + 80.f;
}

bool MilitaryGroupItem::initGroup(const char* layoutFile, const char* owner, bool withTitle) {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, layoutFile)) return false;
    m_holder = WidgetLookup::childAt(this, "panel_list", owner);
    if (withTitle) m_title = WidgetLookup::childAt(this, "img_title", owner);
    // The title counts as required only when asked for. Without it m_title stays null, as in the
    // inner and defence groups, so callers of getTitle must allow for that.
    return m_holder && (!withTitle || m_title);
}

// Widths are kept and only heights change. Five cells give 2 rows, a holder of 350 and a group of
// 410; an empty list still gives 50 and 110.
int MilitaryGroupItem::layoutFor(int count) {
    const int rows = rowsFor(count);
    const float height = holderHeightFor(rows);
    m_holder->setSize(engine::Size(m_holder->getSize().width, height));
    setSize(engine::Size(getSize().width, height + kGroupMargin));
    return rows;
}

void MilitaryGroupItem::placeCell(engine::ui::Widget* cell, int k, int rows) {
    // Rows are counted back from the last because a larger y is higher up. With 2 rows, k = 0
    // lands at (40, 190) and k = 5 at (210, 40).
    cell->setPosition(engine::Point(kCellX + kColumnStep * static_cast<float>(k % kColumns),
                                    kCellY + kRowStep * static_cast<float>(rows - 1 - k / kColumns)));
    m_holder->addChild(cell);
}

// One cell per kind, from its first entry with a count, placed in ascending kind.
#define VH_MILITARY_GROUP(Class, Record, Cell, Kinds, Rule)                                                 \
    void Class::prepareShow(const std::vector<Record>& list) {                                              \
        m_list = list;                                                                                      \
        refresh(m_list);                                                                                    \
    }                                                                                                       \
    void Class::refresh(const std::vector<Record>& list) {                                                  \
        const int rows = layoutFor(countCells(list, Kinds, Rule));                                          \
        int k = 0;                                                                                          \
        for (int kind = 1; kind <= Kinds; ++kind) {                                                         \
            const Record* record = firstWithCount(list, kind);                                              \
            if (!record) continue;                                                                          \
            Cell* cell = Cell::create();                                                                    \
            if (!cell) continue;                                                                            \
            cell->prepareShow(record);                                                                      \
            placeCell(cell, k++, rows);                                                                     \
        }                                                                                                   \
    }

// In the expansion k rises only when a cell is placed, so kinds 1, 3 and 7 fill slots 0, 1 and 2
// without gaps. Through prepareShow the cells get records from the group's own m_list, not from
// the caller's list. Kinds above the given limit get no cell.
VH_MILITARY_GROUP(MilitaryInnerItem, MemSoldierOwned, MilitaryArmyItem, kSoldierKinds, RowCount::EntriesWithCount)
VH_MILITARY_GROUP(MilitaryDefenceItem, MemDefenceOwned, MilitaryArmyDeItem, kDefenceKinds, RowCount::EntriesWithCount)
VH_MILITARY_GROUP(MilitaryOuterItem, MemOutTroopOwned, MilitaryArmyItem, kSoldierKinds, RowCount::KindsListed)
VH_MILITARY_GROUP(MilitaryUnionStayItem, MemUnionStayTroop, MilitaryArmyItem, kSoldierKinds, RowCount::KindsListed)
