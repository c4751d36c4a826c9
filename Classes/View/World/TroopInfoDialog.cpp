/*
 * Shows the player's troops in a sliding dialog whose tab buttons swap one panel in and out of a
 * shared content widget. Tab taps arrive through onTabSwitch and outside callers through
 * prepareShow; both check the index and end in switchTo, which drops the old panel, builds the new
 * one and has it fill itself. m_shown tells switchTo when the wanted tab is already up. Entering
 * and leaving the dialog both ask the server for the union troop count. A second dialog, opened
 * from the intro button, holds the introduction.
 */
#include "View/World/TroopInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Protocol/UserMessages.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/TabGroup.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/TroopInfoPanels.h"
#include "base/Log.h"
#include "ui/Button.h"

using WidgetLookup::widgetAt;

namespace {
const char* const kOwner = "TroopInfoDialog";
// Distance the title bar is moved down from where it was created, so a bar at y 1000 ends at 780.
constexpr float kTitleBarDrop = 220.f;
constexpr float kTabFontSize = 30.f;

engine::FontDefinition tabFont() {
    engine::FontDefinition font;
    font.fontSize = kTabFontSize;
    font.fontFillColor = engine::Color3B(255, 255, 255);
    return font;
}
} // namespace

bool TroopInfoDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    // The backdrop is optional, while a missing layout or widget makes init fail.
    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, 1060))
        addChild(back);
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    m_content = WidgetLookup::childAt(root, "panel_content", kOwner);
    m_intro = widgetAt<engine::ui::Button>(root, "panel_header/btn_intro", kOwner);
    m_titleBar = GeneralTitleBar::create();
    m_tabs = TabGroup::create();
    if (!m_content || !m_intro || !m_titleBar || !m_tabs) {
        engine::log("TroopInfoDialog: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    m_titleBar->setPositionY(m_titleBar->getPositionY() - kTitleBarDrop);
    m_titleBar->setText(LocalizationManager::getInstance()->getString("troopinfo_title"));
    addChild(m_titleBar, 99);
    m_tabs->setNormalTexture(ResourceName::Image::COMMON_UI_DIALOG_BUTTON_BLUE, engine::ui::TextureResType::LOCAL);
    m_tabs->setSelectTexture(ResourceName::Image::COMMON_UI_DIALOG_BUTTON_GREEN, engine::ui::TextureResType::LOCAL);
    m_tabs->setNormalFont(tabFont());
    m_tabs->setSelectFont(tabFont());
    // The order here must match TroopInfoTabIndex, because the index the tab group reports is cast
    // straight to that enum: btn_attacks is 0, btn_guards 1 and btn_union 2.
    for (const char* name : {"panel_header/btn_attacks", "panel_header/btn_guards", "panel_header/btn_union"}) {
        auto* button = widgetAt<engine::ui::Button>(root, name, kOwner);
        if (!button) return false;
        m_tabs->addButton(button);
    }
    addChild(m_tabs);
    m_tabs->addSwitchTabEventLisntener(this, &TroopInfoDialog::onTabSwitch);
    m_titleBar->getButtonBack()->addTouchEventListener(this, &TroopInfoDialog::onButtonClick);
    m_intro->addTouchEventListener(this, &TroopInfoDialog::onButtonClick);
    // No tab counts as shown yet, so the first switchTo finds a difference and builds its panel.
    m_shown = TroopInfoTabNone;
    return true;
}

void TroopInfoDialog::sendUnionTroopCount() {
    ServiceHooks::sendRequest(
        std::make_shared<Protocol::User::GetUnionTroopCountWithMeRequest>(DataManager::getInstance()->getUser()->uid));
}

void TroopInfoDialog::onEnter() {
    SlideDialog::onEnter();
    sendUnionTroopCount();
}

void TroopInfoDialog::onExit() {
    // The controller may already be gone when the dialog is torn down; the request is skipped
    // then.
    if (GameController::hasInstance()) sendUnionTroopCount();
    SlideDialog::onExit();
}

// An index outside 0 to 2 is ignored. Selecting the button may already lead to switchTo through
// onTabSwitch; the direct call covers a tab whose button was selected beforehand, and does nothing
// if that tab is up.
void TroopInfoDialog::prepareShow(int tab) {
    if (tab < TroopInfoTabAttacks || tab > TroopInfoTabUnion) return;
    if (m_tabs->getSelectedIndex() != tab) m_tabs->selectButton(tab);
    switchTo(static_cast<TroopInfoTabIndex>(tab));
}

void TroopInfoDialog::switchTo(TroopInfoTabIndex index) {
    if (index == m_shown) return;
    // Removing the children lets go of the old panel, so m_panel is cleared at once and can't
    // point to it while the next one is built.
    m_content->removeAllChildren();
    m_panel = nullptr;
    if (index == TroopInfoTabAttacks) {
        m_panel = TroopInfoAttacksPanel::create();
    } else if (index == TroopInfoTabGuards) {
        m_panel = TroopInfoGuardsPanel::create();
    } else if (index == TroopInfoTabUnion) {
        m_panel = TroopInfoUnionPanel::create();
    }
    m_shown = index;
    if (!m_panel) return;
    ++m_buildCount;
    m_content->addChild(m_panel);
    m_panel->prepareShow();
}

void TroopInfoDialog::onTabSwitch(TabGroup*, int, int tab) {
    if (tab >= TroopInfoTabAttacks && tab <= TroopInfoTabUnion) switchTo(static_cast<TroopInfoTabIndex>(tab));
}

void TroopInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) {
        hideDialog();
    } else if (sender == m_intro) {
        if (TroopInfoIntroductionDialog* intro = TroopInfoIntroductionDialog::create())
            ViewController::getInstance()->showDialog(intro);
    }
}

bool TroopInfoIntroductionDialog::init() {
    if (!initWithSlideDirection(SlideFromTop, kDefaultDuration)) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    m_close = widgetAt<engine::ui::Button>(root, "img_back/btn_close", "TroopInfoIntroductionDialog");
    if (!m_close) return false;
    m_close->addTouchEventListener(this, &TroopInfoIntroductionDialog::onButtonClick);
    return true;
}

void TroopInfoIntroductionDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

VH_REGISTER_DIALOG(TroopInfoDialog, TroopInfoDialog::kDialogType)
VH_REGISTER_DIALOG(TroopInfoIntroductionDialog, TroopInfoIntroductionDialog::kDialogType)
