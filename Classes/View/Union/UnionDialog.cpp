/*
 * Runs the main union screen: a title bar, four tabs and one panel at a time. init() builds the
 * frame with a placeholder as the current panel, and prepareShow() puts the information panel in
 * its place. Tab switches go through switchToPanel(), which makes the new panel from kTabs and
 * drops the one before. Static helpers let other code open the screen, find the shown panel or
 * refresh it without holding the dialog.
 */
#include "View/Union/UnionDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/ViewController.h"
#include "Util/ResourceName.h"
#include "View/Union/UnionInfoPanel.h"
#include "View/Union/UnionMemberPanel.h"
#include "View/Union/UnionRelationPanel.h"
#include "View/Union/UnionShopPanel.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/GeneralTitleBar.h"

namespace {

constexpr int kPanelZ = 3;

// The position in this table is the index that the tab group reports and switchToPanel() takes, so
// the order must follow the tab buttons. init() reads the titles of entries 0 to 3 directly, so
// four entries are needed.
const UnionTabEntry kTabs[] = {
    VH_UNION_TAB("union_tab_txt_information", UnionInfoPanel),
    VH_UNION_TAB("union_tab_txt_member", UnionMemberPanel),
    VH_UNION_TAB("union_tab_txt_relation", UnionRelationPanel),
    VH_UNION_TAB("union_tab_txt_shop", UnionShopPanel),
};
constexpr int kTabCount = static_cast<int>(sizeof kTabs / sizeof kTabs[0]);

} // namespace

UnionDialog::~UnionDialog() { ENGINE_SAFE_RELEASE(m_placeholder); }

bool UnionDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    if (!DialogFrame::addLayout(this, kLayoutFile)) return false;

    m_titleBar = GeneralTitleBar::create();
    if (!m_titleBar) return false;
    m_titleBar->setText(UnionScreens::text("union_txt_title"));
    m_titleBar->setPosition(engine::Point(0, m_titleBar->getPositionY() - DialogFrame::kTitleBarDrop));
    addChild(m_titleBar);

    m_tabGroup = General4TabGroup::create();
    if (!m_tabGroup) return false;
    m_tabGroup->setText(UnionScreens::text(kTabs[0].titleKey), UnionScreens::text(kTabs[1].titleKey),
                        UnionScreens::text(kTabs[2].titleKey), UnionScreens::text(kTabs[3].titleKey));
    m_tabGroup->selectButton(0);
    addChild(m_tabGroup);

    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, DialogFrame::kBackHeight))
        addChild(back, -1);

    m_titleBar->getButtonBack()->addTouchEventListener(this, &UnionDialog::onButtonClick);
    m_tabGroup->addSwitchTabEventLisntener(this, &UnionDialog::onTabSwitch);

    // Gives m_currentPanel a value before the first tab is chosen. It is not added as a child
    // here, so the dialog holds a reference of its own, which the destructor releases.
    m_placeholder = engine::ui::Layout::create();
    if (!m_placeholder) return false;
    m_placeholder->retain();
    m_currentPanel = m_placeholder;
    addTabBtn();
    return true;
}

void UnionDialog::onExit() {
    // The base drops the reply listeners registered for this dialog.
    SlideDialog::onExit();
}

// Ends with prepareShow(), because init() alone leaves only the placeholder. The result is null
// when the dialog cannot be created.
UnionDialog* UnionDialog::showInPlaceOfJoinDialog() {
    ViewController* view = ViewController::getInstance();
    view->hideDialog(DialogTypes::kUnionJoin);
    UnionDialog* dialog = UnionDialog::create();
    if (!dialog) return nullptr;
    view->showDialog(dialog, nullptr);
    dialog->prepareShow();
    return dialog;
}

// Null when no union dialog is open. Before the first switch it can also be the placeholder, so
// callers must check the class of what they get.
engine::ui::Widget* UnionDialog::shownPanel() {
    auto* dialog = ViewController::getInstance()->getDialogOf<UnionDialog>(kDialogType);
    return dialog ? dialog->getCurrentPanel() : nullptr;
}

// Other tabs need no refresh: switching back to the information tab makes a new panel and prepares
// it.
void UnionDialog::reloadInfoPanel() {
    if (auto* info = dynamic_cast<UnionInfoPanel*>(shownPanel())) info->prepareShow();
}

void UnionDialog::prepareShow() {
    if (m_currentPanel) m_currentPanel->setEnabled(true);
    m_tabGroup->selectButton(UnionTabInfo);
    // Does not rely on selectButton() reporting a switch. If it did report one, the panel is
    // already of the right class and this call returns early.
    switchToPanel(UnionTabInfo);
}

void UnionDialog::switchToPanel(int index) {
    // With four entries, indexes 0 to 3 are accepted and 4 is ignored.
    if (index < 0 || index >= kTabCount) return;
    const UnionTabEntry& tab = kTabs[index];
    if (m_currentPanel && tab.isOf(m_currentPanel)) return;
    // Made before the old panel is removed, so a failed creation leaves the old one on show.
    UnionTabPanel* panel = tab.make();
    if (!panel) return;
    // A placeholder that was never added has no parent to be removed from. Removal may destroy the
    // old panel, so m_currentPanel is pointed at the new one straight away.
    if (m_currentPanel && m_currentPanel->getParent()) m_currentPanel->removeFromParent();
    m_currentPanel = panel;
    addChild(panel);
    panel->prepareShow();
    panel->setLocalZOrder(kPanelZ);
}

void UnionDialog::onTabSwitch(TabGroup* sender, int, int newIndex) {
    if (sender == m_tabGroup) switchToPanel(newIndex);
}

void UnionDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (m_titleBar && sender == m_titleBar->getButtonBack()) hideDialog();
}

VH_REGISTER_DIALOG(UnionDialog, UnionDialog::kDialogType)
