#pragma once
// The row of a hero's running buffers, left to right in the order added; expired ones leave on
// the next second without moving the others. Its add button opens the reward dialog in buffer
// mode.

#include <vector>

#include "Model/MemTrick.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
}

class HeroBufferItem;

class HeroBufferPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(HeroBufferPanel)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/city_recruithall_dlg_manage_pnl_hero_item_info_pnl_attribute_pnl_buffer_pnl.json";
    static constexpr float kFirstX = 147.f;
    static constexpr float kStepX = 130.f;
    static constexpr float kRowY = 38.f;

    bool init() override;
    void prepareShow(int cityId, int heroId);
    void reset();
    void addBuffer(const MemBuffer* buffer);
    // Removes the expired items; the rest keep their places.
    void updatePerSecond();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const std::vector<HeroBufferItem*>& getItems() const { return m_items; }
    engine::ui::Button* getAddButton() const { return m_add; }

private:
    int m_cityId = 0;
    int m_heroId = 0;
    std::vector<HeroBufferItem*> m_items;
    engine::ui::Button* m_add = nullptr;
};
