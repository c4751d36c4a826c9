#pragma once
// The city switch tab: the current city's header, the count of cities against the nobility's
// limit, and a card for every own city, every city still to found and the next locked one.

#include <memory>
#include <vector>

#include "Model/CityAdminRecords.h"
#include "Service/LogicTriggerEvent.h"
#include "View/World/WorldLayout.h"

class AppMessage;
class DynamicAnimateVListView;
class TriggerArgs;

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class SwitchPanel : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(SwitchPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/switchcity_dialog_switch_pnl.json";
    static constexpr int kEmptyCid = -1;
    static constexpr int kLockedCid = -100;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void prepareShow();
    void removeCity(int cid);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const std::vector<MemCityShortInfo>& getCards() const { return m_cards; }
    DynamicAnimateVListView* getList() const { return m_list; }
    engine::ui::Text* getCountLabel() const { return m_count; }
    engine::ui::Text* getNameLabel() const { return m_name; }

private:
    void drawHeader();
    void fitRows();
    static MemCityShortInfo slot(int cid);

    std::vector<MemCityShortInfo> m_cards;
    DynamicAnimateVListView* m_list = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_count = nullptr;
    engine::ui::Text* m_countTitle = nullptr;
};
