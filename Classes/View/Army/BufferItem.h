#pragma once
// The rows of the buffers tab: one row per kind of buffer with its time left, and the detail of
// a kind listing the goods that give or extend it.

#include <vector>

#include "Model/GoodsRecords.h"
#include "Model/MemTrick.h"
#include "View/Widget/BufferIcon.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine::ui

class BufferItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BufferItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_buffer_dialog_buffer_panel_item.json";

    bool init() override;
    void prepareShow(const std::vector<MemGood*>& goods, MemBuffer* buffer);
    int getSubType() const;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void update(float dt) override;
    void onEnter() override;

    const std::vector<MemGood*>& getGoods() const { return m_goods; }
    MemBuffer* getBuffer() const { return m_buffer; }
    engine::ui::Widget* getBar() const { return m_bar; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::Button* getCheckButton() const { return m_check; }

private:
    std::vector<MemGood*> m_goods;
    MemBuffer* m_buffer = nullptr;
    engine::ui::Text* m_intro = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Button* m_check = nullptr;
    engine::ui::Widget* m_bar = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
};

class BufferDetailPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BufferDetailPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_buffer_dialog_buffer_panel_item_detail.json";

    bool init() override;
    void prepareShow(MemBuffer* buffer, const std::vector<MemGood*>& goods);
    // Points at another buffer (a new one after a use).
    void refresh(MemBuffer* buffer) { m_buffer = buffer; }
    void hideCallBack() { removeFromParent(); }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void update(float dt) override;
    void onEnter() override;

    MemBuffer* getBuffer() const { return m_buffer; }
    engine::ui::ListView* getGoodsList() const { return m_list; }
    engine::ui::Widget* getBar() const { return m_bar; }
    engine::ui::Button* getBackButton() const { return m_back; }

private:
    MemBuffer* m_buffer = nullptr;
    engine::ui::Text* m_intro = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Button* m_back = nullptr;
    engine::ui::Widget* m_bar = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
};
