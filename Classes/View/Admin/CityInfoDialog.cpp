/*
 * Builds a dialog that slides in from the top and shows one tab panel at a time inside a holder
 * widget. The frame, holder and title bar are made once in init; switchTo then swaps the panel in
 * the holder, so it needs a successful init before it. Opening, closing and a tap on the back
 * button are each reported to the guide as signals.
 */
#include "View/Admin/CityInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "View/Admin/MilitaryPanel.h"
#include "View/Admin/ResourcePanel.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/GeneralTitleBar.h"
#include "ui/ImageView.h"

bool CityInfoDialog::init() {
    if (!initWithSlideDirection(SlideFromTop, kDefaultDuration)) return false;
    setSize(engine::Size(kWidth, kHeight));
    setPosition(engine::Point(0, kPositionY));
    // The background is optional and the dialog works on without it, while the three widgets below
    // are required. The layers are background -1, holder at the default, title back 1, title bar
    // 2.
    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kHeight))
        addChild(back, -1);
    engine::ui::ImageView* titleBack = engine::ui::ImageView::create();
    m_holder = engine::ui::Widget::create();
    m_titleBar = GeneralTitleBar::create();
    if (!titleBack || !m_holder || !m_titleBar) return false;
    titleBack->loadTexture(ResourceName::Image::COMMON_UI_MAIN_TITLE_BACK);
    titleBack->ignoreContentAdaptWithSize(false);
    titleBack->setSize(engine::Size(kWidth, kTitleBackHeight));
    // The centre lies half the strip's height below the top: 1060 - 98 / 2 = 1011.
    titleBack->setPosition(engine::Point(kWidth / 2, kHeight - kTitleBackHeight / 2));
    addChild(titleBack, 1);
    addChild(m_holder);
    m_titleBar->setPositionY(m_titleBar->getPositionY() - kTitleBarDrop);
    m_titleBar->setText(LocalizationManager::getInstance()->getString("main_cityinfo_title"));
    m_titleBar->getButtonBack()->addTouchEventListener(this, &CityInfoDialog::onButtonClick);
    addChild(m_titleBar, 2);
    return true;
}

void CityInfoDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    GuideManager::getInstance()->triggerSignal(GuideSignal::OPEN_RESOURCE_DETAIL_DIALOG);
}

void CityInfoDialog::onHideDidEnd() {
    SlideDialog::onHideDidEnd();
    GuideManager::getInstance()->triggerSignal(GuideSignal::CLOSE_RESOURCE_DETAIL_DIALOG);
}

void CityInfoDialog::prepareShow() { switchTo(CityInfoTabResource); }

void CityInfoDialog::switchTo(CityInfoTabIndex index) {
    // m_panel is cleared together with the removal, so if the creation below fails it is null and
    // not a pointer to the removed panel.
    if (m_panel) {
        m_panel->removeFromParent();
        m_panel = nullptr;
    }
    if (index == CityInfoTabMilitary) {
        if (MilitaryPanel* panel = MilitaryPanel::create()) {
            m_holder->addChild(panel);
            panel->prepareShow();
            m_panel = panel;
        }
    } else {
        // An index other than the military one ends up here and shows the resources.
        if (ResourcePanel* panel = ResourcePanel::create()) {
            m_holder->addChild(panel);
            panel->prepareShow();
            m_panel = panel;
        }
    }
    // Recorded even if no panel could be created, so getTabPanel may be null for the current tab.
    m_index = index;
}

void CityInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || sender != m_titleBar->getButtonBack()) return;
    GuideManager::getInstance()->triggerSignal(GuideSignal::TOUCH_RESOURCE_DETAIL_DIALOG_CLOSE);
    hideDialog();
}

VH_REGISTER_DIALOG(CityInfoDialog, CityInfoDialog::kDialogType)
