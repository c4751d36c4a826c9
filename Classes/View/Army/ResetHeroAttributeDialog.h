#pragma once
// Takes back every point assigned to a hero for reset goods (goods 22), one per started ten
// levels, or buys the missing ones. The owned count is asked again after every purchase.

#include <memory>

#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"
#include "Model/MemHero.h"
#include "Service/LogicTriggerEvent.h"

class AppMessage;
class TriggerArgs;

namespace engine::ui {
class Button;
class ImageView;
class Text;
}

class ResetHeroAttributeDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(ResetHeroAttributeDialog)
    static constexpr int kDialogType = -80;
    static constexpr int kResetGoodsId = 22;
    static constexpr const char* kLayoutFile =
        "TarnholtUI/city_recruithall_dlg_manage_pnl_reset_hero_attributes_dlg.json";

    bool init() override;
    void onEnter() override;

    // ---- overrides and own virtual operations, in slot order ----
    int getDialogType() override { return kDialogType; }
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    void prepareShow(const MemHero* hero);
    // The reset goods the hero's level needs.
    int getItemCostCount() const;
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const MemHero& getHero() const { return m_hero; }
    const MemShopInfo& getShopInfo() const { return m_shopInfo; }
    int getNeededCount() const { return m_needed; }
    engine::ui::Button* getConfirmButton() const { return m_confirm; }
    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Text* getCostLabel() const { return m_cost; }
    engine::ui::Text* getRequirementLabel() const { return m_requirement; }

private:
    void requestGoods();

    MemHero m_hero;
    MemGood m_goods;
    MemShopInfo m_shopInfo;
    int m_needed = 0;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_confirm = nullptr;
    engine::ui::Button* m_buy = nullptr;
    engine::ui::Text* m_cost = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_ownCount = nullptr;
    engine::ui::Text* m_requirement = nullptr;
};
