/*
 * Declares the tab that links the college dialog's technic records to a list of reusable rows and
 * to one detail dialog. It borrows the records rather than copying them, so prepareShow has to run
 * before rows are shown and again after the records are rebuilt. Changes go into the records first
 * and reach the rows through a refresh.
 */
#pragma once
// The college's study tab: one row per technic of the college dialog's list, in its order, and
// the detail of a technic sliding in over the list.

#include <memory>
#include <vector>

#include "Model/MemArmyOffer.h"
#include "Model/MemQueue.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Dialog/BuildingTabPanel.h"

class AppMessage;
class DynamicAnimateVListView;
class StudyInfoDialog;

namespace engine::ui {
class Widget;
} // namespace engine::ui

class StudyPanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(StudyPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/college_dlg_study_panel.json";
    static constexpr float kBackHeight = 1060.f;
    // Duration of the whole scroll to the top, whatever the distance; the speed is derived from
    // it.
    static constexpr float kScrollSeconds = 0.3f;
    static constexpr int kDetailZOrder = 100;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void prepareShow(int buildingId) override;

    // ---- own virtual operation ----
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    void showDetail(const MemCollegeTech& record);
    void removeDetailDialog();
    void boostQueue(const MemTechnicQueue& queue);
    void onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget);
    // Events 116 and 127.
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    DynamicAnimateVListView* getList() const { return m_list; }
    StudyInfoDialog* getDetail() const { return m_detail; }
    const std::vector<MemCollegeTech*>& getRecords() const { return m_records; }
    int getLowestShownIndex() const { return m_lowestShown; }

private:
    void refreshRowsOf(int tid);

    int m_buildingId = 0;
    DynamicAnimateVListView* m_list = nullptr;
    // Borrowed pointers into the college dialog's list; a row's index is also its index here.
    std::vector<MemCollegeTech*> m_records;
    float m_rowHeight = 0;
    // An estimate while scrolling up, used only to work out the distance to the top.
    int m_lowestShown = 0;
    // Null while no detail is open; the open one is a child of this panel.
    StudyInfoDialog* m_detail = nullptr;
};
