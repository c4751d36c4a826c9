/*
 * Hosts one panel at a time under a two-tab bar and reports the player's steps to the tutorial as
 * guide signals. Showing the dialog or tapping a tab leads to switchTo, which replaces the panel
 * and records the tab. The city panel is filled only after the slide-in: switchTo and onShowDidEnd
 * share m_slideInEnded so that whichever runs later does it.
 */
#include "View/World/SwitchCityDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/GeneralTitleBar.h"
#include "Core/Layout/UISoundButton.h"
#include "View/World/AssignPanel.h"
#include "View/World/SwitchPanel.h"

namespace {
constexpr float kHeight = 1060.f;
constexpr float kBottom = 220.f;
std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
void signal(const char* name) { GuideManager::getInstance()->triggerSignal(name); }
} // namespace

bool SwitchCityDialog::init() {
    if (!initWithSlideDirection(SlideFromTop, 0.5f)) return false;
    setSize(engine::Size(720, kHeight));
    setPosition(engine::Point(0, kBottom));
    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kHeight))
        addChild(back);
    m_content = engine::ui::Widget::create();
    m_tabs = General2TabGroup::create();
    m_titleBar = GeneralTitleBar::create();
    if (!m_content || !m_tabs || !m_titleBar) return false;
    addChild(m_content);
    m_tabs->setText(text("switchcity_tab_switch"), text("switchcity_tab_assign"));
    // Puts the tab bar against the top edge of the dialog: a bar 80 high would sit at y = 1060 -
    // 80 = 980.
    m_tabs->setPositionY(kHeight - m_tabs->getSize().height);
    m_tabs->addSwitchTabEventLisntener(this, &SwitchCityDialog::onTabSwitch);
    addChild(m_tabs);
    // The dialog itself sits kBottom above its parent's origin, so the bar is lowered by the same
    // 220 to keep its place on the screen.
    m_titleBar->setPositionY(m_titleBar->getPositionY() - kBottom);
    m_titleBar->setText(text("switchcity_title"));
    m_titleBar->getButtonBack()->addTouchEventListener(this, &SwitchCityDialog::onButtonClick);
    addChild(m_titleBar);
    return true;
}

void SwitchCityDialog::switchTo(SwitchCityTabIndex index) {
    // Tapping the open tab again does not rebuild its panel. m_tab starts as SwitchCityTabNone, so
    // the first call from prepareShow gets through.
    if (index == m_tab || (index != SwitchCityTabSwitch && index != SwitchCityTabAssign)) return;
    m_content->removeAllChildren();
    engine::ui::Widget* panel = nullptr;
    if (index == SwitchCityTabAssign) {
        if (AssignPanel* assign = AssignPanel::create()) {
            m_content->addChild(assign);
            // This panel is filled at once, even while the dialog is still sliding in.
            assign->prepareShow();
            panel = assign;
        }
    } else if (SwitchPanel* cities = SwitchPanel::create()) {
        m_content->addChild(cities);
        // The city list is asked for once the slide-in is over.
        if (m_slideInEnded) cities->prepareShow();
        panel = cities;
    }
    m_tabs->selectButton(index);
    m_panel = panel;
    m_tab = index;
}

void SwitchCityDialog::onTabSwitch(TabGroup*, int, int tab) {
    // Sent before the switch, and also when the assign tab is already the open one.
    if (tab == SwitchCityTabAssign) signal(GuideSignal::TOUCH_SWITCH_DISPATCH_BUTTON);
    if (tab == SwitchCityTabSwitch || tab == SwitchCityTabAssign) switchTo(static_cast<SwitchCityTabIndex>(tab));
}

void SwitchCityDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    signal(GuideSignal::OPEN_SWITCH_CITY_DIALOG);
    m_slideInEnded = true;
    // If the assign tab was opened during the slide-in, the cast gives null and nothing is filled
    // here. A city panel created later is filled by switchTo, because the flag is now set.
    if (auto* cities = dynamic_cast<SwitchPanel*>(m_panel)) cities->prepareShow();
}

void SwitchCityDialog::onHideDidEnd() {
    SlideDialog::onHideDidEnd();
    signal(GuideSignal::CLOSE_SWITCH_CITY_DIALOG);
}

void SwitchCityDialog::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    // Marks the tap itself; CLOSE_SWITCH_CITY_DIALOG follows separately from onHideDidEnd.
    signal(GuideSignal::TOUCH_CLOSE_SWITCH_CITY_BUTTON);
    hideDialog();
}

VH_REGISTER_DIALOG(SwitchCityDialog, SwitchCityDialog::kDialogType)
