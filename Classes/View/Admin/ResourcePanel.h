#pragma once
// The resources tab of the city information: the list page and the breakdown page side by side,
// sliding one over the other, both filled from the last production reply (all zeros before it).
// Asks again whenever goods are used (event 41).

#include <memory>

#include "Model/CityAdminRecords.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Admin/ResourceTypes.h"
#include "ui/Layout.h"

class AppMessage;
class ResourceDetailPanel;
class ResourceInfoItem;
class ResourceInfoPanel;

class ResourcePanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ResourcePanel)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_resource_pnl.json";
    static constexpr float kSlideSeconds = 0.15f;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Asks ("City", "getCityProduct") for the current city.
    void prepareShow();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onViewDetailEvent(ResourceInfoItem* sender, ResourceType type);
    void onDetailBackButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void scrollToDetailPanel(float seconds);
    void scrollToInfoPanel(float seconds);
    void scrollStart();
    void scrollEnd();
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const ProductInfo& getProductInfo() const { return m_info; }
    ResourceInfoPanel* getInfoPanel() const { return m_infoPanel; }
    ResourceDetailPanel* getDetailPanel() const { return m_detailPanel; }

private:
    void slide(float seconds, float infoX, float detailX);

    ProductInfo m_info;
    ResourceInfoPanel* m_infoPanel = nullptr;
    ResourceDetailPanel* m_detailPanel = nullptr;
};
