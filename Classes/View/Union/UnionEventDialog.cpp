/*
 * Runs the union history screen: two tab buttons swap one paged panel for the other below a shared
 * title bar. Tabs and back button report to one click handler, and the end of the slide-in opens
 * the events tab. Each real switch builds a new panel that loads from page 0, so nothing is kept
 * of the tab left behind.
 */
#include "View/Union/UnionEventDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Util/ResourceName.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/GeneralTitleBar.h"
#include "ui/Button.h"

namespace {
const char* const kOwner = "UnionEventDialog";
}

bool UnionEventDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_titleBar = DialogFrame::addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK_BLACK,
                                                 UnionScreens::text("union_tab_txt_event"));
    m_eventButton = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_event", kOwner);
    m_reportButton = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_report", kOwner);
    if (!m_titleBar || !m_eventButton || !m_reportButton) return false;
    m_titleBar->getButtonBack()->addTouchEventListener(this, &UnionEventDialog::onButtonClick);
    m_eventButton->addTouchEventListener(this, &UnionEventDialog::onButtonClick);
    m_reportButton->addTouchEventListener(this, &UnionEventDialog::onButtonClick);
    return true;
}

void UnionEventDialog::onShowDidEnd() {
    prepareShow();
    SlideDialog::onShowDidEnd();
}

void UnionEventDialog::switchToPanel(int index) {
    if (index != UnionEventPanelEvents && index != UnionEventPanelReports) return;
    const bool events = index == UnionEventPanelEvents;
    // The shown tab is told by the class of its panel. With no panel both casts give null, so the
    // first call always goes on to build one.
    const bool same = events ? dynamic_cast<UnionEventEventPanel*>(m_panel) != nullptr
                             : dynamic_cast<UnionEventReportPanel*>(m_panel) != nullptr;
    if (same) return;
    if (m_panel) {
        // The pointer is cleared along with the removal. Should create fail below, m_panel stays
        // null and the next tap on either tab tries again.
        m_panel->removeFromParent();
        m_panel = nullptr;
    }
    UnionEventPagedPanel* panel = nullptr;
    if (events) panel = UnionEventEventPanel::create();
    else panel = UnionEventReportPanel::create();
    if (!panel) return;
    m_panel = panel;
    // The panel joins the tree before it asks for page 0, since its onEnter is what registers for
    // the timeout of that request.
    addChild(panel);
    panel->prepareShow();
    // The images change last, so they follow only a panel that was really created.
    m_eventButton->loadTextureNormal(events ? kTabOn : kTabOff);
    m_reportButton->loadTextureNormal(events ? kTabOff : kTabOn);
}

void UnionEventDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_eventButton) switchToPanel(UnionEventPanelEvents);
    else if (sender == m_reportButton) switchToPanel(UnionEventPanelReports);
    else if (sender == m_titleBar->getButtonBack()) hideDialog();
}

VH_REGISTER_DIALOG(UnionEventDialog, UnionEventDialog::kDialogType)
