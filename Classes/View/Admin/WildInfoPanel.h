/*
 * Declares a building tab page that keeps its own copies of the field records next to raw pointers
 * to the widgets that show them. prepareShow takes the building id, while replies and trigger
 * events come in through separate callbacks. The getters hand out the records, labels and empty
 * panel without passing on ownership.
 */
#pragma once
// The government's fields tab: the wild fields the current city owns, against the government's
// level, following the field replies and the event of a field given up.

#include <memory>
#include <vector>

#include "Model/MemWorld.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Dialog/BuildingTabPanel.h"

class AppMessage;
class WildInfoItem;

namespace engine::ui {
class ListView;
class Text;
class Widget;
} // namespace engine::ui

class WildInfoPanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(WildInfoPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_goverment_dlg_wildinfo_pnl.json";
    static constexpr float kBackHeight = 1060.f;

    bool init() override;
    void onEnter() override;
    void prepareShow(int buildingId) override;

    // ---- own virtual operations ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    void getWilds();
    void refresh();
    // Event 98.
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const std::vector<MemCityField>& getFields() const { return m_fields; }
    // The vector is built for the caller, but its row pointers are raw and do not keep the rows
    // alive.
    std::vector<WildInfoItem*> getRows() const;
    engine::ui::Text* getCaptionLabel() const { return m_caption; }
    engine::ui::Text* getCountLabel() const { return m_count; }
    engine::ui::Text* getDetailLabel() const { return m_detail; }
    engine::ui::Widget* getEmptyPanel() const { return m_empty; }

private:
    int governmentLevel() const;

    int m_buildingId = 0;
    // Held by value, so the reference from getFields lives no longer than the panel.
    std::vector<MemCityField> m_fields;
    // The widget pointers start as null, so a getter may return null on a panel that has not been
    // set up.
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Text* m_caption = nullptr;
    engine::ui::Text* m_count = nullptr;
    engine::ui::Text* m_detail = nullptr;
    engine::ui::Widget* m_empty = nullptr;
};
