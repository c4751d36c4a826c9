#pragma once
// One running buffer of a hero: its goods icon and the time left, counted down every second.

#include "Model/MemTrick.h"
#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
}

class HeroBufferItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(HeroBufferItem)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/city_recruithall_dlg_manage_pnl_hero_item_info_pnl_attribute_pnl_buffer_pnl_buffer_item.json";

    bool init() override;
    void prepareShow(const MemBuffer* buffer);
    // Set once the end time has passed; the panel removes the item on its next second.
    bool isExpired() const { return m_expired; }
    void updateTime();

    const MemBuffer& getBuffer() const { return m_buffer; }
    engine::ui::Text* getTimeLabel() const { return m_time; }

private:
    MemBuffer m_buffer;
    bool m_expired = false;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_time = nullptr;
};
