#pragma once
// The hotel's recruit tab: the heroes for hire, revealed row by row, the countdown to the next
// free renewal (which asks the building information again once it passes), the goods refresh
// and the attribute help.

#include <vector>

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Dialog/BuildingTabPanel.h"

namespace engine::ui {
class Button;
class ListView;
class Text;
}

class EmptyListViewPanel;
class HotelDialog;
struct MemHotelHero;

class RecruitHeroPanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(RecruitHeroPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_hotel_dlg_recruit_pnl.json";
    static constexpr float kRevealInterval = 0.1f;
    static constexpr float kScrollTopTime = 0.3f;
    static constexpr float kCountdownGap = 25.f;

    bool init() override;
    void onEnter() override;

    // ---- overrides and own virtual operations, in slot order ----
    void prepareShow(int buildingId) override;
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    // The heroes are the dialog's records, borrowed.
    virtual void refresh(long long lastTime, long long unitTime, const std::vector<MemHotelHero*>& heroes);

    void refresh();
    void dialogShowEnded();
    void refreshShowItems();
    void updateShowItems(float dt);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void update(float dt) override;

    void setHotelDialog(HotelDialog* dialog) { m_hotelDialog = dialog; }
    long long getNextFreeTime() const { return m_nextFreeTime; }
    bool isAsked() const { return m_asked; }
    int getRevealIndex() const { return m_revealIndex; }
    engine::ui::ListView* getList() const { return m_list; }
    EmptyListViewPanel* getEmptyPanel() const { return m_empty; }
    engine::ui::Text* getCountdownLabel() const { return m_countdown; }
    engine::ui::Button* getRefreshButton() const { return m_refresh; }
    engine::ui::Button* getHelpButton() const { return m_help; }

private:
    int m_buildingId = 0;
    HotelDialog* m_hotelDialog = nullptr;
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Button* m_refresh = nullptr;
    engine::ui::Button* m_help = nullptr;
    engine::ui::Text* m_countdown = nullptr;
    EmptyListViewPanel* m_empty = nullptr;
    long long m_nextFreeTime = 0;
    bool m_asked = false;
    bool m_shown = false;
    int m_revealIndex = -1;
    std::vector<MemHotelHero*> m_heroes;
};
