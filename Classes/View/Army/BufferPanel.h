#pragma once
// The buffers tab: one row per kind of buffer the player's goods give, with the time left of the
// buffer acting now; a row opens the kind's goods, which can be used or bought.

#include <memory>
#include <unordered_map>
#include <vector>

#include "Model/GoodsRecords.h"
#include "Model/MemTrick.h"
#include "Service/LogicMessageController.h"
#include "View/Army/BufferTabPanel.h"

class AppMessage;
class BufferDetailPanel;
class BufferItem;

namespace engine::ui {
class ListView;
}

class BufferPanel : public BufferTabPanel {
public:
    ENGINE_CREATE_FUNC(BufferPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_buffer_dialog_buffer_panel.json";
    static constexpr float kSlideSeconds = 0.5f;

    bool init() override;
    void onEnter() override;
    void prepareShow() override;
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;
    void refresh();
    void addItem(const std::vector<MemGood*>& goods, BufferItem* row);
    void clearList();
    void showDetail(MemBuffer* buffer, const std::vector<MemGood*>& goods);
    void hideDetail(engine::ui::Layout* detail);
    // The first buffer in the map whose goods is of that sub-type.
    MemBuffer* findBufferBySubType(int subType);
    MemBuffer* findBufferByGoodsId(int gid);
    // A buffer gained by a use, under its goods id; an existing one stays.
    void addBuffer(const MemBuffer& buffer);
    void dealUseGoods(MemGood* goods);
    std::unordered_map<int, std::unique_ptr<MemBuffer>>& getMapBuffInfo() { return m_buffers; }
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const std::vector<std::unique_ptr<MemGood>>& getGoods() const { return m_goods; }
    engine::ui::ListView* getList() const { return m_list; }
    BufferDetailPanel* getDetail() const { return m_detail; }

private:
    // Takes off a detail whose slide out was cut short.
    void removeLeavingDetails();

    std::unordered_map<int, std::unique_ptr<MemBuffer>> m_buffers{100};
    std::vector<std::unique_ptr<MemGood>> m_goods;
    engine::ui::ListView* m_list = nullptr;
    BufferDetailPanel* m_detail = nullptr;
};
