#pragma once
// The mail box's one list of mails and reports: an entry per row, index for index with the
// list's items, and the rows filled from them as they scroll into view.

#include <functional>
#include <vector>

#include "Model/BattleRecords.h"
#include "View/Widget/DynamicVListView.h"
#include "ui/CheckBox.h"

enum MailItemKind {
    MailItemKindMail = 0,
    MailItemKindReport = 1,
};

struct MailItemDataHolder {
    int kind = MailItemKindMail;
    bool selected = false;
    bool inFavoriteBox = false;
    MemMail mail;
    MemReport report;
};

class MailListView : public DynamicVListView {
public:
    ENGINE_CREATE_FUNC(MailListView)
    bool init() override;

    virtual void onMailCheckBoxEvent(engine::Ref* row, int which, engine::ui::CheckBoxEventType type);
    virtual void onItemShow(DynamicVListView* sender, int index, engine::ui::Widget* item);
    void removeItemAt(int index) override;
    // Drops every entry the test matches, with its row, in one pass; the others keep their order.
    // The test meets the entries in order, once each. Gives how many went.
    int removeItemsWhere(const std::function<bool(const MailItemDataHolder&)>& match);

    int getDataCount() const { return static_cast<int>(m_data.size()); }
    MailItemDataHolder& getDataAt(int index) { return m_data[index]; }
    void pushBack(bool inFavoriteBox, const MemMail* mail);
    void pushBack(bool inFavoriteBox, const MemReport* report);
    void setReadState(int index, bool read);
    void setSelectState(int index, bool selected);

private:
    void pushHolder(MailItemDataHolder holder);
    bool inRange(int index) const { return index >= 0 && index < getDataCount(); }

    std::vector<MailItemDataHolder> m_data;
};
