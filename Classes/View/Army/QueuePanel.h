#pragma once
// The draft-queue tab of the barrack and wall dialogs: the running queue on its own row with a
// live countdown, and the waiting queues below it.

#include <memory>
#include <vector>

#include "View/Dialog/BuildingTabPanel.h"

class AppMessage;
class QueueItem;

namespace engine::ui {
class ListView;
class Text;
} // namespace engine::ui

class QueuePanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(QueuePanel)

    static constexpr const char* kLayoutFile = "TarnholtUI/barrack_dlg_queue_panel.json";
    static constexpr float kBackHeight = 1060.f;

    bool init() override;
    using BuildingTabPanel::prepareShow;

    // ---- own virtual operations ----
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    // Fills the tab from the owning dialog's queues.
    virtual void prepareShow(int buildingId, bool isWall);

    QueueItem* getRunningItem() const { return m_running; }
    engine::ui::ListView* getWaitingList() const { return m_list; }
    engine::ui::Widget* getRunningSection() const { return m_runningSection; }
    engine::ui::Widget* getWaitingSection() const { return m_waitingSection; }
    engine::ui::Text* getWaitLabel() const { return m_wait; }
    engine::ui::Text* getRunningLabel() const { return m_building; }

private:
    void removeRunningItem();

    int m_buildingId = 0;
    bool m_isWall = false;
    QueueItem* m_running = nullptr;
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Widget* m_runningSection = nullptr;
    engine::ui::Widget* m_waitingSection = nullptr;
    engine::ui::Widget* m_runningPos = nullptr;
    engine::ui::Text* m_wait = nullptr;
    engine::ui::Text* m_building = nullptr;
};
