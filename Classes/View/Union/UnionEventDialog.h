/*
 * Declares the dialog that hosts one UnionEventPagedPanel at a time; opening and tab taps both go
 * through switchToPanel, which keeps the panel and the button images in step.
 */
#pragma once
// The union's history in two tabs, events and battle reports; the first tab loads once the
// dialog has slid in.

#include "Core/Dialog/SlideDialog.h"
#include "View/Union/UnionEventPanels.h"

class GeneralTitleBar;

namespace engine::ui {
class Button;
}

class UnionEventDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -222;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_event_pnl.json";
    static constexpr const char* kTabOn = "TarnholtUI/common_ui/common_ui_tab_secondary_two_on.png";
    static constexpr const char* kTabOff = "TarnholtUI/common_ui/common_ui_tab_secondary_two.png";

    ENGINE_CREATE_FUNC(UnionEventDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void onShowDidEnd() override;

    // If the events tab is already shown, this keeps its rows and filter and asks nothing.
    void prepareShow() { switchToPanel(UnionEventPanelEvents); }
    // Takes a UnionEventPanelIndex; another value changes nothing.
    void switchToPanel(int index);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    // Null before the first switch, so callers must check it.
    UnionEventPagedPanel* getCurrentPanel() const { return m_panel; }
    engine::ui::Button* getEventButton() const { return m_eventButton; }
    engine::ui::Button* getReportButton() const { return m_reportButton; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Button* m_eventButton = nullptr;
    engine::ui::Button* m_reportButton = nullptr;
    // The shown panel, a child of this dialog. The pointer must be cleared whenever the panel is
    // removed.
    UnionEventPagedPanel* m_panel = nullptr;
};
