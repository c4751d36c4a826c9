#pragma once
// The players' tab of the market: the city's resources, its running trades against the
// market's capacity, and one of three pages (the city's trades, offers to buy, a new offer)
// sliding in and out sideways.

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Dialog/BuildingTabPanel.h"
#include "View/Shop/MarketCommon.h"
#include "View/Shop/TradeUserPageBase.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class TradeWithUserPanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(TradeWithUserPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_market_dlg_tradewithuser_pnl.json";
    static constexpr float kUpdateInterval = 1.5f;
    static constexpr int kPageZOrder = 10;

    bool init() override;
    void onEnter() override;
    // Keeps the building and shows the processing page.
    void prepareShow(int buildingId) override;

    void switchToPage(TradeUserPageType type);
    // "%d/%d": the city's running trades and the market's level.
    void setQueueNumber(int count);
    void update(float dt) override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    // Events 110 and 111 bring the processing page in.
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    TradeUserPageBase* getCurrentPage() const { return m_page; }
    int getBuildingId() const { return m_buildingId; }
    engine::ui::Button* getPageButton(TradeUserPageType type) const;
    engine::ui::Text* getQueueLabel() const { return m_queue; }
    const MarketCommon::ResourceLabels& getResourceLabels() const { return m_resources; }

private:
    static TradeUserPageBase* createPage(TradeUserPageType type);

    int m_buildingId = 0;
    TradeUserPageBase* m_page = nullptr;
    engine::ui::Button* m_buttons[3] = {};
    engine::ui::Text* m_queue = nullptr;
    MarketCommon::ResourceLabels m_resources;
};
