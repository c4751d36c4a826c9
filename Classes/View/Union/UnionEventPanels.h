/*
 * Declares the shared base of the history's paged lists and its two tabs. The base runs request,
 * listener, timeout and cursor; a tab supplies the request, takes the reply and fills a row
 * through the virtual methods. initPanel has to succeed in a tab's init before anything uses
 * m_list, and prepareShow then starts the loading.
 */
#pragma once
// The two tabs of the union's history: the events, filtered by kind and paged on until the filter
// finds some, and the members' battle reports.

#include <memory>
#include <vector>

#include "Model/UnionRecords.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Union/UnionPageCursor.h"
#include "View/Union/UnionScreens.h"

class DynamicAnimateVListView;
class TriggerArgs;

namespace engine::ui {
class CheckBox;
enum class CheckBoxEventType;
} // namespace engine::ui

// The values that UnionEventDialog::switchToPanel takes.
enum UnionEventPanelIndex {
    UnionEventPanelEvents = 0,
    UnionEventPanelReports = 1,
};

// A tab of the history: a layout with a paged list whose page answers come to onResponse.
class UnionEventPagedPanel : public UnionLayout {
public:
    void onEnter() override;
    // Gets errors as well as replies, so an override must pass an error to takePage before it
    // relies on the message's class.
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message) = 0;
    virtual void prepareShow() { getPage(0); }
    // Sends nothing if the cursor refuses the page.
    void getPage(int page);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const UnionPageCursor& getCursor() const { return m_cursor; }
    DynamicAnimateVListView* getList() const { return m_list; }

protected:
    bool initPanel(const char* layoutFile, engine::ui::Widget* model);
    virtual std::shared_ptr<AppMessage> pageRequest(int page) const = 0;
    // Handed to the response listener with each request; the events tab answers false, the reports
    // tab true.
    virtual bool withOverlay() const = 0;
    // Called when the list shows a row. An override fills it and, at the last record, asks for the
    // next page.
    virtual void onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) = 0;
    // True when the reply is the page asked for; a stray one leaves the listener waiting.
    bool takePage(bool isError, const std::shared_ptr<AppMessage>& message, int page, int pageCount);

    // Changed by the base's methods; the tabs only read from it which page comes next and whether
    // there is one.
    UnionPageCursor m_cursor;
    DynamicAnimateVListView* m_list = nullptr;
};

class UnionEventEventPanel : public UnionEventPagedPanel {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_event_pnl_event.json";
    // The one event type that counts as a relation event; every other type falls under the member
    // filter.
    static constexpr int kRelationEvent = 5;

    ENGINE_CREATE_FUNC(UnionEventEventPanel)
    bool init() override;
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;
    void onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) override;
    void onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType event);
    // Applies the ticked box. With keepRows the existing rows are reused, as after a new page;
    // without it the list is emptied first.
    void dealFilter(bool keepRows);
    void refresh(bool showMember, bool showRelation, bool keepRows);

    const std::vector<MemUnionEventListItem>& getEvents() const { return m_events; }
    const std::vector<MemUnionEventListItem>& getShown() const { return m_shown; }
    engine::ui::CheckBox* getMemberBox() const { return m_member; }
    engine::ui::CheckBox* getRelationBox() const { return m_relation; }
    engine::ui::CheckBox* getAllBox() const { return m_all; }

protected:
    std::shared_ptr<AppMessage> pageRequest(int page) const override;
    bool withOverlay() const override { return false; }

private:
    // Every event loaded so far, in the order received, whatever the filter.
    std::vector<MemUnionEventListItem> m_events;
    // The events that pass the filter; row i shows element i, so the list must have as many rows
    // as this has elements.
    std::vector<MemUnionEventListItem> m_shown;
    engine::ui::CheckBox* m_member = nullptr;
    engine::ui::CheckBox* m_relation = nullptr;
    engine::ui::CheckBox* m_all = nullptr;
};

class UnionEventReportPanel : public UnionEventPagedPanel {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_event_pnl_report.json";

    ENGINE_CREATE_FUNC(UnionEventReportPanel)
    bool init() override;
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;
    void onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) override;

    const std::vector<MemUnionReportListItem>& getReports() const { return m_reports; }

protected:
    std::shared_ptr<AppMessage> pageRequest(int page) const override;
    bool withOverlay() const override { return true; }

private:
    std::vector<MemUnionReportListItem> m_reports;
};
