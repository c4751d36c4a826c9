#pragma once
// A leaderboard panel over one kind of row record: the loaded rows kept as plain records in
// display order, handed to the row widget as copies when their row comes into view.

#include <vector>

#include "Protocol/RankMessages.h"
#include "View/Social/RankPanelBase.h"
#include "View/Widget/DynamicVListView.h"

// Traits: Record, Item (its row widget), and rows(reply) for the three rank replies.
template <class Traits>
class RankPanel : public RankPanelBase {
public:
    using Record = typename Traits::Record;
    using Item = typename Traits::Item;

    void pushBackList(const std::vector<Record>& rows) {
        for (const Record& row : rows) {
            m_records.push_back(row);
            getList()->pushBackItem();
        }
    }
    void pushFrontList(const std::vector<Record>& rows) {
        // One insert of the whole page: row by row, a long page at the front would be quadratic.
        m_records.insert(m_records.begin(), rows.begin(), rows.end());
        getList()->insertItemsAt(0, static_cast<int>(rows.size()));
    }
    const std::vector<Record>& getRecords() const { return m_records; }
    int getRecordCount() const override { return static_cast<int>(m_records.size()); }

protected:
    bool initRankPanel(const char* layoutFile, const char* placeholderKey, OwnRow ownRow) {
        return initPanel(layoutFile, placeholderKey, ownRow, Item::create());
    }
    void clearRecords() override { m_records.clear(); }
    void showRecord(int index, engine::ui::Widget* item) override {
        if (auto* row = dynamic_cast<Item*>(item)) row->prepareShow(m_records[static_cast<std::size_t>(index)]);
    }
    void putRows(AppMessage* reply, bool front) override {
        const std::vector<Record>* rows = rowsOf(reply);
        if (!rows) return;
        if (front) {
            pushFrontList(*rows);
        } else {
            pushBackList(*rows);
        }
    }
    int findRow(AppMessage* reply, const std::string& name) const override {
        const std::vector<Record>* rows = rowsOf(reply);
        if (!rows) return -1;
        for (std::size_t i = 0; i < rows->size(); ++i)
            if ((*rows)[i].name == name) return static_cast<int>(i);
        return -1;
    }
    int rowCount(AppMessage* reply) const override {
        const std::vector<Record>* rows = rowsOf(reply);
        return rows ? static_cast<int>(rows->size()) : 0;
    }

private:
    static const std::vector<Record>* rowsOf(AppMessage* reply) {
        if (auto* r = dynamic_cast<Protocol::Rank::GetRankPageRespons*>(reply)) return &Traits::rows(*r);
        if (auto* r = dynamic_cast<Protocol::Rank::SearchRankRespons*>(reply)) return &Traits::rows(*r);
        if (auto* r = dynamic_cast<Protocol::Rank::GetMyRankRespons*>(reply)) return &Traits::rows(*r);
        return nullptr;
    }

    std::vector<Record> m_records;
};
