#pragma once
// The buffer row under the production breakdown: the production buffer active for the resource,
// its time left counted down each second, and the button to the production boost dialog.

#include <memory>

#include "Model/MemTrick.h"
#include "View/Admin/ResourceTypes.h"
#include "ui/Layout.h"

class AppMessage;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class ResourceBufferItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ResourceBufferItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_resource_buff_item_pnl.json";
    static constexpr int kGoldBufferType = 15;

    bool init() override;
    void onExit() override;
    // Asks for the type's buffer: 15 for gold, the type itself for food to iron.
    void prepareShow(ResourceType type);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void refreshLeftTime();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    // The icon of a buffer type: an image path, or a goods id (image null) for the goods icons;
    // false for a type without one.
    static bool iconOf(int bufferType, const char*& image, int& goodsId);

    ResourceType getResourceType() const { return m_type; }
    const MemBuffer& getBuffer() const { return m_buffer; }
    engine::ui::Widget* getTimeBack() const { return m_timeBack; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::ImageView* getIconView() const { return m_icon; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Button* getBoostButton() const { return m_boost; }

private:
    void tick(float) { refreshLeftTime(); }

    ResourceType m_type = ResourceTypeFood;
    MemBuffer m_buffer;
    engine::ui::Widget* m_timeBack = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Button* m_boost = nullptr;
};
