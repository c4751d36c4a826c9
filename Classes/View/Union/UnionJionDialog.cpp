#include "View/Union/UnionJionDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Model/DataManager.h"
#include "Util/ResourceName.h"
#include "Util/StringUtil.h"
#include "View/Union/AddUnionPanel.h"
#include "View/Union/CreateUnionPanel.h"
#include "View/Union/InviteUnionPanel.h"
#include "View/Union/UnionTabPanel.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

const char* const kOwner = "UnionJionDialog";
constexpr int kPanelZ = 2;
constexpr int kBadgeMost = 99;

const UnionTabEntry kTabs[] = {
    VH_UNION_TAB("union_nounion_btn_create", CreateUnionPanel),
    VH_UNION_TAB("union_nounion_btn_join", AddUnionPanel),
    VH_UNION_TAB("union_nounion_txt_received", InviteUnionPanel),
};
constexpr int kTabCount = static_cast<int>(sizeof kTabs / sizeof kTabs[0]);

} // namespace

bool UnionJionDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK,
                                                                          DialogFrame::kBackHeight))
        addChild(back, -1);

    m_titleBar = GeneralTitleBar::create();
    if (!m_titleBar) return false;
    m_titleBar->setPosition(engine::Point(0, m_titleBar->getPositionY() - DialogFrame::kTitleBarDrop));
    m_titleBar->setText(UnionScreens::text("union_txt_title"));
    m_titleBar->getButtonBack()->addTouchEventListener(this, &UnionJionDialog::onButtonClick);
    addChild(m_titleBar, 2);

    m_tabGroup = General3TabGroup::create();
    if (!m_tabGroup) return false;
    m_tabGroup->setText(UnionScreens::text(kTabs[0].titleKey), UnionScreens::text(kTabs[1].titleKey),
                        UnionScreens::text(kTabs[2].titleKey));
    m_tabGroup->addSwitchTabEventLisntener(this, &UnionJionDialog::onTabSwitch);
    addChild(m_tabGroup, 0);

    m_badge = WidgetLookup::widgetAt<engine::ui::ImageView>(root, "img_invite_count", kOwner);
    m_badgeLabel = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_invite_count/lbl_invite_count", kOwner);
    if (!m_badge || !m_badgeLabel) return false;
    m_badge->setEnabled(false);
    schedule(schedule_selector(UnionJionDialog::update), kBadgeSeconds);
    return true;
}

void UnionJionDialog::onExit() { SlideDialog::onExit(); }

void UnionJionDialog::prepareShowWith(const BundleData& args) {
    if (args.getInt(kBundleTab) == TabJoin) {
        switchToJoin();
    } else {
        prepareShow();
    }
}

void UnionJionDialog::prepareShow() { selectTab(TabCreate); }

void UnionJionDialog::switchToJoin() { selectTab(TabJoin); }

void UnionJionDialog::selectTab(int index) {
    m_tabGroup->selectButton(index);
    switchToPanel(index);
}

void UnionJionDialog::switchToPanel(int index) {
    if (index < 0 || index >= kTabCount) return;
    const UnionTabEntry& tab = kTabs[index];
    if (m_currentPanel && tab.isOf(m_currentPanel)) return;
    if (m_currentPanel) {
        m_currentPanel->removeFromParent();
        m_currentPanel = nullptr;
    }
    UnionTabPanel* panel = tab.make();
    if (!panel) return;
    panel->prepareShow();
    m_currentPanel = panel;
    addChild(panel, kPanelZ);
}

void UnionJionDialog::onTabSwitch(TabGroup* sender, int, int newIndex) {
    if (sender == m_tabGroup) switchToPanel(newIndex);
}

void UnionJionDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (m_titleBar && sender == m_titleBar->getButtonBack()) hideDialog();
}

void UnionJionDialog::update(float) {
    const int count = DataManager::getInstance()->getUnionInvitedCount();
    if (count <= 0) {
        m_badge->setEnabled(false);
        return;
    }
    m_badge->setEnabled(true);
    m_badgeLabel->setText(count <= kBadgeMost ? StringUtil::intToString(count) : std::to_string(kBadgeMost) + "+");
}

VH_REGISTER_DIALOG(UnionJionDialog, UnionJionDialog::kDialogType)
