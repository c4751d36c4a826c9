#pragma once
// One card of the city switch: an own city (icon, place, morale, population, a running move, and
// entering it, showing it on the map or giving it up), an empty slot or the locked slot.

#include <cstdint>
#include <memory>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/CityAdminRecords.h"
#include "View/World/WorldLayout.h"

class AppMessage;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

enum SwitchCityType {
    SwitchCityTypeOwn = 1,
    SwitchCityTypeEmpty = 2,
    SwitchCityTypeLocked = 3,
};

class SwitchCityItem : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(SwitchCityItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/switchcity_dialog_switch_pnl_city_item.json";
    static constexpr int kGuideRectTag = 9;

    bool init() override;
    void onExit() override;
    engine::ui::Widget* createCloneInstance() override { return SwitchCityItem::create(); }
    void prepareShow(const MemCityShortInfo* info, SwitchCityType kind);
    void updatePerSecond(float dt);
    void jumpToWorld(int cid);
    void addGuideRectCallBack();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onWaringDialogEvent(engine::Ref* sender, WarningDialogEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    const MemCityShortInfo& getCityInfo() const { return m_info; }
    SwitchCityType getKind() const { return m_kind; }
    engine::ui::Widget* getWidget(const char* name);
    engine::ui::Text* getLabel(const char* name);
    engine::ui::Widget* getGuideRect() const { return m_guideRect; }

private:
    void enableOnly(std::initializer_list<const char*> names);
    void applyGuideEffect();
    bool isCurrentCity() const;

    MemCityShortInfo m_info;
    SwitchCityType m_kind = SwitchCityTypeEmpty;
    int64_t m_moveEndTime = 0;
    engine::ui::Widget* m_guideRect = nullptr;
};
