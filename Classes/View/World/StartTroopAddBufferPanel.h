/*
 * Declares a list of buffers and the detail panel that slides over it, with a row type for each.
 * The two types based on BufferRow supply their record through shownBuffer, while the goods row
 * hands its base a pointer to its copy and hears of use and purchase through two overrides.
 * Records are held by value throughout, so no type here depends on the lifetime of another's data,
 * but a change must be carried to each copy by hand.
 */
#pragma once
// The buffers of a troop before it starts: the attack, defence, wound and other buffers of the
// city with their time left; a row opens the goods that grant it, to use or buy. Using or buying
// updates the rows and the dispatch dialog's buffer labels.

#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"
#include "Model/MemTrick.h"
#include "View/Widget/BufferGoodRow.h"
#include "View/Widget/BufferRow.h"
#include "ui/Layout.h"

class GeneralTitleBar;

namespace engine::ui {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine::ui

// One line of the list: a buffer with the goods that match it, both kept so that a tap can pass
// them to showDetail.
class TroopBufferItem : public BufferRow {
public:
    ENGINE_CREATE_FUNC(TroopBufferItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_buffer_dialog_buffer_panel_item.json";

    bool init() override;
    void prepareShow(const std::vector<MemGood>& goods, const MemBuffer* buffer);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const MemBuffer& getBuffer() const { return m_buffer; }
    const std::vector<MemGood>& getGoods() const { return m_goods; }
    engine::ui::Button* getCheckButton() const { return m_check; }

protected:
    // Points at the member, so a later change to m_buffer is what the base class finds the next
    // time it asks.
    const MemBuffer* shownBuffer() const override { return &m_buffer; }

private:
    MemBuffer m_buffer;
    std::vector<MemGood> m_goods;
    engine::ui::Button* m_check = nullptr;
};

class TroopBufferGoodItem : public BufferGoodRow {
public:
    ENGINE_CREATE_FUNC(TroopBufferGoodItem)
    // The row keeps its own copy of the goods.
    void prepareShow(const MemGood& goods);

protected:
    void onGoodsUsed(const MemGood& used, long long endtime) override;
    void onGoodsBought(const MemGood& bought) override;

private:
    // BufferGoodRow is given this address, so the record must stay a member and not become a
    // local.
    MemGood m_copy;
};

// Shows one buffer and a row for each matching good, up to the row bound.
class TroopBufferDetailPanel : public BufferRow {
public:
    ENGINE_CREATE_FUNC(TroopBufferDetailPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_ground_dlg_army_pnl_add_buffer_item_detail.json";

    bool init() override;
    void prepareShow(const MemBuffer& buffer, const std::vector<MemGood>& goods);
    // Takes the buffer's end time.
    void refresh(const MemBuffer& buffer) { m_buffer.endtime = buffer.endtime; }
    // Runs when the slide out has ended, or directly when StartTroopAddBufferPanel is not open.
    void hideCallBack() { removeFromParent(); }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const MemBuffer& getBuffer() const { return m_buffer; }
    engine::ui::ListView* getGoodsList() const { return m_list; }

protected:
    const MemBuffer* shownBuffer() const override { return &m_buffer; }

private:
    MemBuffer m_buffer;
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Button* m_back = nullptr;
};

class StartTroopAddBufferPanel : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(StartTroopAddBufferPanel)
    static constexpr int kDialogType = -214;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_ground_dlg_army_pnl_add_buffer_dlg.json";
    // Times both the dialog's own slide from the top and the sideways slides of list and detail.
    static constexpr float kSlideSeconds = 0.5f;

    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void prepareShow(const std::vector<MemBuffer>& buffers, const std::vector<MemGood>& goods);
    void showDetail(const MemBuffer& buffer, const std::vector<MemGood>& goods);
    void hideDetail(TroopBufferDetailPanel* detail);
    void refreshGood(const MemGood& goods);
    void refreshBuffer(const MemBuffer& buffer);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const std::vector<MemBuffer>& getBuffers() const { return m_buffers; }
    const std::vector<MemGood>& getGoods() const { return m_goods; }
    engine::ui::ListView* getList() const { return m_list; }
    TroopBufferDetailPanel* getDetail() const { return m_detail; }

private:
    void rebuildRows();
    void tellDispatch();

    // The working copies: refreshBuffer and refreshGood change them, and the rows and the dispatch
    // dialog are then filled from them.
    std::vector<MemBuffer> m_buffers;
    std::vector<MemGood> m_goods;
    engine::ui::ListView* m_list = nullptr;
    GeneralTitleBar* m_titleBar = nullptr;
    // The open detail, or null; also null while a closed one is still sliding out.
    TroopBufferDetailPanel* m_detail = nullptr;
};
