/*
 * Runs a sliding dialog with two tabs and keeps a single content panel at a time. init builds the
 * frame, title bar and tabs but no panel; prepareShow or a tab press then reaches switchToPanel,
 * which drops the old panel, creates the new one and has it request its own content. init must
 * have succeeded before prepareShow, which uses the tabs and the content holder built there.
 */
#include "View/Army/BufferDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/Layout/UISoundButton.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "View/Army/BufferPanel.h"
#include "View/Army/BufferTrickPanel.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"

namespace {
constexpr float kBackHeight = 1060.f;
constexpr float kTitleBarDrop = 220.f;

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
} // namespace

bool BufferDialog::init() {
    if (!initWithSlideDirection(SlideFromTop, kDefaultDuration)) return false;
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kBackHeight), -1);
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    m_titleBar = GeneralTitleBar::create();
    m_tabs = General2TabGroup::create();
    m_content = WidgetLookup::childAt(root, "pnl_pos", "BufferDialog");
    if (!m_titleBar || !m_tabs || !m_content) return false;
    m_titleBar->toggleInAppPurchaseBtn(false);
    m_titleBar->setPositionY(m_titleBar->getPositionY() - kTitleBarDrop);
    m_titleBar->setText(text("buffer_dialog_title"));
    m_titleBar->getButtonBack()->addTouchEventListener(this, &BufferDialog::onButtonClick);
    addChild(m_titleBar, 2);
    m_tabs->setText(text("buffer_tab_buffers"), text("buffer_tab_tricks"));
    // The first tab is selected before the listener is attached, so this selection does not reach
    // onTabSwitch and init requests nothing.
    m_tabs->selectButton(0);
    m_tabs->addSwitchTabEventLisntener(this, &BufferDialog::onTabSwitch);
    addChild(m_tabs, 1);
    GameController::getInstance()->getLogicMessageController()->trigger(BufferDialogOpened);
    return true;
}

// The dialog sends no request of its own; each panel listens for its own reply.
void BufferDialog::onResponse(bool, std::shared_ptr<AppMessage>) {}

void BufferDialog::prepareShow(int tab) {
    // If the selection already reported through onTabSwitch, the call below finds the panel in
    // place and returns. An unknown tab leaves both the buttons and the panel as they are.
    if (tab == BufferDialogTabBuffers || tab == BufferDialogTabTricks) m_tabs->selectButton(tab);
    switchToPanel(tab, false);
}

void BufferDialog::onTabSwitch(TabGroup*, int, int newIndex) {
    if (newIndex == BufferDialogTabBuffers || newIndex == BufferDialogTabTricks) switchToPanel(newIndex, false);
}

void BufferDialog::switchToPanel(int index, bool force) {
    if (index != BufferDialogTabBuffers && index != BufferDialogTabTricks) return;
    // m_current is tested too, so a tab whose panel could not be created is tried again on the
    // next call even though the index matches.
    if (m_current && m_currentIndex == index && !force) return;
    if (m_current) m_current->removeFromParent();
    m_current = nullptr;
    BufferTabPanel* panel = index == BufferDialogTabBuffers ? static_cast<BufferTabPanel*>(BufferPanel::create())
                                                            : BufferTrickPanel::create();
    if (!panel) return;
    m_content->addChild(panel);
    m_current = panel;
    m_currentIndex = index;
    panel->prepareShow();
}

void BufferDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && sender == m_titleBar->getButtonBack()) hideDialog();
}

VH_REGISTER_DIALOG(BufferDialog, BufferDialog::kDialogType)
