/*
 * Shows enemy troops or wars in a sliding dialog with two tabs. A press on a tab reaches
 * onSwitchTab, which maps the button number to a tab index through kEnemyInfoTabs and calls
 * switchTo; that replaces the panel in m_content with a new one. Panels are not kept between
 * switches, so each switch starts from one built afresh. Entering and leaving the scene both raise
 * EnemyInfoViewed.
 */
#include "View/World/MainEnemyInfoDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Service/LogicMessageController.h"
#include "Util/ResourceName.h"
#include "View/Widget/TabGroup.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/EnemyInfoTroopsPanel.h"
#include "View/World/EnemyInfoWarsPanel.h"
#include "ui/Button.h"

namespace {
const char* const kOwner = "MainEnemyInfoDialog";
constexpr float kTabFontSize = 26.f;

engine::FontDefinition tabFont(const engine::Color3B& colour) {
    engine::FontDefinition font;
    font.fontSize = kTabFontSize;
    font.fontFillColor = colour;
    return font;
}

void raiseViewed() {
    if (GameController::hasInstance()) GameController::getInstance()->getLogicMessageController()->trigger(EnemyInfoViewed);
}
} // namespace

// An unknown index gives the wars button by a second call, so kEnemyInfoTabs has to keep a row for
// EnemyInfoTabWars or the recursion would not end.
int enemyInfoTabButtonOf(EnemyInfoTabIndex index) {
    for (const EnemyInfoTab& tab : kEnemyInfoTabs)
        if (tab.index == index) return tab.tabButton;
    return enemyInfoTabButtonOf(EnemyInfoTabWars);
}

EnemyInfoTabIndex enemyInfoIndexOfTabButton(int tabButton) {
    for (const EnemyInfoTab& tab : kEnemyInfoTabs)
        if (tab.tabButton == tabButton) return tab.index;
    return EnemyInfoTabWars;
}

bool MainEnemyInfoDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(root, "imageview_header/btn_close", kOwner);
    auto* troops = WidgetLookup::widgetAt<engine::ui::Button>(root, "imageview_header/btn_enemy_troops", kOwner);
    auto* wars = WidgetLookup::widgetAt<engine::ui::Button>(root, "imageview_header/btn_wars", kOwner);
    m_content = WidgetLookup::childAt(root, "panel_content", kOwner);
    m_tabs = TabGroup::create();
    // Everything looked up is required here, so later methods use m_close, m_content and m_tabs
    // without a null check.
    if (!m_close || !troops || !wars || !m_content || !m_tabs) return false;
    m_tabs->setNormalTexture(ResourceName::Image::ENEMYINFO_UI_BTN_TAB_NORMAL, engine::ui::TextureResType::LOCAL);
    m_tabs->setSelectTexture(ResourceName::Image::ENEMYINFO_UI_BTN_TAB_PRESSED, engine::ui::TextureResType::LOCAL);
    m_tabs->setNormalFont(tabFont(engine::Color3B(209, 182, 161)));
    m_tabs->setSelectFont(tabFont(engine::Color3B(255, 255, 255)));
    // The order of adding has to match the tabButton numbers in kEnemyInfoTabs, which translate
    // presses and selections.
    m_tabs->addButton(troops);
    m_tabs->addButton(wars);
    addChild(m_tabs);
    m_tabs->addSwitchTabEventLisntener(this, &MainEnemyInfoDialog::onSwitchTab);
    m_close->addTouchEventListener(this, &MainEnemyInfoDialog::onButtonClick);
    return true;
}

void MainEnemyInfoDialog::onEnter() {
    SlideDialog::onEnter();
    raiseViewed();
}

void MainEnemyInfoDialog::onExit() {
    raiseViewed();
    SlideDialog::onExit();
}

void MainEnemyInfoDialog::prepareShowWith(const BundleData& args) {
    // Any number other than the troops tab's opens wars, so a bad value cannot ask for a tab that
    // does not exist.
    prepareShow(args.getInt("tab") == EnemyInfoTabEnemyTroops ? EnemyInfoTabEnemyTroops : EnemyInfoTabWars);
}

// Can be called from onSwitchTab without looping, as the selection below does not lead back to it.
// The panel joins the tree before its prepareShow; if it cannot be created, the content stays
// empty.
void MainEnemyInfoDialog::switchTo(EnemyInfoTabIndex index) {
    m_content->removeAllChildren();
    // Selecting does not fire the tab event.
    m_tabs->selectButton(enemyInfoTabButtonOf(index));
    // Counts switches, including one to the tab already shown or one whose panel fails.
    ++m_buildCount;
    if (index == EnemyInfoTabEnemyTroops) {
        if (EnemyInfoTroopsPanel* panel = EnemyInfoTroopsPanel::create()) {
            m_content->addChild(panel);
            panel->prepareShow();
        }
    } else if (EnemyInfoWarsPanel* panel = EnemyInfoWarsPanel::create()) {
        m_content->addChild(panel);
        panel->prepareShow();
    }
}

engine::ui::Widget* MainEnemyInfoDialog::getPanel() const {
    // Holds before the first switchTo and after a panel that could not be created.
    if (m_content->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<engine::ui::Widget*>(m_content->getChildren().front());
}

void MainEnemyInfoDialog::onSwitchTab(TabGroup*, int, int newIndex) { switchTo(enemyInfoIndexOfTabButton(newIndex)); }

void MainEnemyInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Acts when the touch ends on the button, not when it begins.
    if (type == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

VH_REGISTER_DIALOG(MainEnemyInfoDialog, MainEnemyInfoDialog::kDialogType)
