#pragma once
// The frame of every event detail: a slide-in with a back button, the event's name as title and
// a scroll view in which the components are stacked from the top.

#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/EventRecords.h"

namespace engine::ui {
class ScrollView;
class Text;
} // namespace engine::ui

class EventBaseDetailDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -198;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_detail_dialog.json";
    static constexpr float kTopMargin = 25.f;

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onShowDidEnd() override;

    virtual void prepareShow(const MemEventItem& event);
    virtual void layoutComponent();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const MemEventItem& getEvent() const { return m_event; }
    const std::vector<engine::ui::Widget*>& getComponents() const { return m_components; }
    engine::ui::ScrollView* getScrollView() const { return m_scroll; }
    engine::ui::Text* getTitle() const { return m_title; }

protected:
    // The detail's own request, sent when the slide-in ends.
    virtual void requestDetail() {}
    // Drops the shown components, then adds these to the scroll view in layout order and lays
    // them out; null entries (a component that could not be made) are skipped.
    void replaceComponents(const std::vector<engine::ui::Widget*>& components);

    MemEventItem m_event;
    std::vector<engine::ui::Widget*> m_components;
    engine::ui::ScrollView* m_scroll = nullptr;
    engine::ui::Widget* m_back = nullptr;
    engine::ui::Text* m_title = nullptr;
};
