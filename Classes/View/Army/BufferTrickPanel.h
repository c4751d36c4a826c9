/*
 * Declares a scrolling tab made of four widget classes, each with a layout file of its own. The
 * panel keeps its own copies of the buffers beside a list of widgets; the title classes and the
 * row class share the base Layout, so one list can hold them all. A row holds its buffer by value
 * too, so it does not point into the panel's list.
 */
#pragma once
// The tricks tab of the buffer dialog: the tricks acting on the current city, the player's own
// first (ids up to 5), then those of others in red, each counting down.

#include <memory>
#include <vector>

#include "Model/MemTrick.h"
#include "Service/LogicMessageController.h"
#include "View/Army/BufferTabPanel.h"
#include "ui/Layout.h"

class AppMessage;
class TrickFace;

namespace engine::ui {
class Button;
class ScrollView;
class Text;
} // namespace engine::ui

class BufferTrickItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BufferTrickItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_buffer_dialog_trick_panel_item.json";

    bool init() override;
    void onEnter() override;
    void prepareShow(const MemBuffer& buffer, bool isOther);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void update(float dt) override;

    // The reference points into the row itself, so copy the buffer if it must outlive the row.
    const MemBuffer& getBuffer() const { return m_buffer; }
    engine::ui::Widget* getRedBack() const { return m_redBack; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::Button* getCheckButton() const { return m_check; }

private:
    MemBuffer m_buffer;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Button* m_check = nullptr;
    engine::ui::Widget* m_redBack = nullptr;
    TrickFace* m_face = nullptr;
};

class BufferTrickTitleMy : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BufferTrickTitleMy)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_buffer_dialog_trick_panel_title_my.json";

    bool init() override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    engine::ui::Button* getAddButton() const { return m_add; }

private:
    engine::ui::Button* m_add = nullptr;
};

class BufferTrickTitleOther : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BufferTrickTitleOther)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_buffer_dialog_trick_panel_title_other.json";

    bool init() override;
};

class BufferTrickPanel : public BufferTabPanel {
public:
    ENGINE_CREATE_FUNC(BufferTrickPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_buffer_dialog_trick_panel.json";
    // Inclusive: 5 is still the player's own, 6 is someone else's. CityTrickDetailDialog.cpp has
    // the same limit under another name, and both must change together or the tab and the dialog
    // will disagree about whose trick it is.
    static constexpr int kLastOwnTrick = 5;

    bool init() override;
    void onEnter() override;
    void prepareShow() override;
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;
    void refresh();
    void refreshList();
    void showDetail(const MemBuffer& buffer, const engine::Point& point);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    // Refers to the panel's own vector, so a later change to that vector can invalidate iterators
    // and element references taken from it.
    const std::vector<MemBuffer>& getBuffers() const { return m_buffers; }
    const std::vector<engine::ui::Layout*>& getWidgets() const { return m_widgets; }
    engine::ui::ScrollView* getScrollView() const { return m_scroll; }
    engine::ui::Layout* getHolder() const { return m_holder; }

private:
    std::vector<MemBuffer> m_buffers;
    // Plain pointers that own nothing: they are usable only while the widgets themselves live.
    std::vector<engine::ui::Layout*> m_widgets;
    engine::ui::ScrollView* m_scroll = nullptr;
    engine::ui::Layout* m_holder = nullptr;
};
