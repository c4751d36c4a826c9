/*
 * Builds the leaderboard dialog from a title bar, four tabs and one rank panel that is created
 * when its tab is chosen. A tab tap reaches onSwitch and then switchToTab, the same path
 * prepareShow takes when the dialog opens. The new panel fetches its own rows through its
 * prepareShow. init has to succeed first, because switchToTab uses m_tabGroup without a check.
 */
#include "View/Social/RankDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Util/ResourceName.h"
#include "View/Social/RankPanels.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/GeneralTitleBar.h"
#include "Core/Layout/UISoundButton.h"

namespace {

RankPanelBase* makePanel(RankTabIndex tab) {
    switch (tab) {
    case RankTabUser: return UserRankPanel::create();
    case RankTabUnion: return UnionRankPanel::create();
    case RankTabHero: return HeroRankPanel::create();
    case RankTabCity: return CityRankPanel::create();
    }
    return nullptr;
}

} // namespace

bool RankDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    if (!DialogFrame::addLayout(this, kLayoutFile)) return false;

    m_titleBar = GeneralTitleBar::create();
    if (!m_titleBar) return false;
    m_titleBar->setText(SocialScreens::text("rank_txt_title"));
    m_titleBar->setPositionY(kTitleBarY);
    addChild(m_titleBar);
    m_titleBar->getButtonBack()->addTouchEventListener(this, &RankDialog::onButtonClick);

    m_tabGroup = General4TabGroup::create();
    if (!m_tabGroup) return false;
    m_tabGroup->setText(SocialScreens::text("rank_tab_txt_user"), SocialScreens::text("rank_tab_txt_union"),
                        SocialScreens::text("rank_tab_txt_hero"), SocialScreens::text("rank_tab_txt_city"));
    m_tabGroup->setPositionY(kTabGroupY);
    addChild(m_tabGroup, kTabGroupZ);
    m_tabGroup->addSwitchTabEventLisntener(this, &RankDialog::onSwitch);

    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK,
                                                                          DialogFrame::kBackHeight))
        addChild(back, -1);
    return true;
}

void RankDialog::prepareShow() { switchToTab(RankTabUser); }

void RankDialog::switchToTab(RankTabIndex tab) {
    // Choosing the tab already shown keeps the panel with its loaded pages and only marks the
    // button again.
    if (m_panel && m_tab == tab) {
        m_tabGroup->selectButton(tab - 1);
        return;
    }
    RankPanelBase* panel = makePanel(tab);
    if (!panel) return;
    // The old panel goes only once the new one exists, so a failed creation leaves the current tab
    // and its rows in place.
    if (m_panel) m_panel->removeFromParent();
    m_panel = panel;
    m_tab = tab;
    panel->prepareShow();
    addChild(panel, kPanelZ);
    m_tabGroup->selectButton(tab - 1);
}

// Buttons count from 0 while RankTabIndex counts from 1: index 2 becomes RankTabHero (3), and
// switchToTab subtracts 1 again for selectButton.
void RankDialog::onSwitch(TabGroup*, int, int index) {
    if (index >= 0 && index < 4) switchToTab(static_cast<RankTabIndex>(index + 1));
}

void RankDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_titleBar->getButtonBack()) hideDialog();
}

VH_REGISTER_DIALOG(RankDialog, RankDialog::kDialogType)
