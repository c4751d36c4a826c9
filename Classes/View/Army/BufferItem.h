#pragma once
// The rows of the buffers tab: one row per kind of buffer with its time left, and the detail of
// a kind listing the goods that give or extend it.

#include <vector>

#include "Model/GoodsRecords.h"
#include "Model/MemTrick.h"
#include "View/Widget/BufferRow.h"

namespace engine::ui {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine::ui

class BufferItem : public BufferRow {
public:
    ENGINE_CREATE_FUNC(BufferItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_buffer_dialog_buffer_panel_item.json";

    bool init() override;
    void prepareShow(const std::vector<MemGood*>& goods, MemBuffer* buffer);
    int getSubType() const;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const std::vector<MemGood*>& getGoods() const { return m_goods; }
    MemBuffer* getBuffer() const { return m_buffer; }
    engine::ui::Button* getCheckButton() const { return m_check; }

protected:
    const MemBuffer* shownBuffer() const override { return m_buffer; }

private:
    std::vector<MemGood*> m_goods;
    MemBuffer* m_buffer = nullptr;
    engine::ui::Button* m_check = nullptr;
};

class BufferDetailPanel : public BufferRow {
public:
    ENGINE_CREATE_FUNC(BufferDetailPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_buffer_dialog_buffer_panel_item_detail.json";

    bool init() override;
    void prepareShow(MemBuffer* buffer, const std::vector<MemGood*>& goods);
    // Points at another buffer (a new one after a use).
    void refresh(MemBuffer* buffer) { m_buffer = buffer; }
    void hideCallBack() { removeFromParent(); }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    MemBuffer* getBuffer() const { return m_buffer; }
    engine::ui::ListView* getGoodsList() const { return m_list; }
    engine::ui::Button* getBackButton() const { return m_back; }

protected:
    const MemBuffer* shownBuffer() const override { return m_buffer; }

private:
    MemBuffer* m_buffer = nullptr;
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Button* m_back = nullptr;
};
