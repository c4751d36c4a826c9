#include "View/City/Bar/MainBottomBar.h"

#include "Core/GameController.h"
#include "Core/SubSceneType.h"
#include "Service/SupportUtil.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Model/MemCity.h"
#include "Model/MemUser.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "View/Dialog/FeatureDialogBase.h"
#include "View/City/Bar/BarDialogs.h"
#include "View/City/Bar/BarWidgets.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "View/Guide/GuideManager.h"
#include "View/City/EmbeddedViews.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/ProgressPanelBase.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Overlay/ToastManager.h"
#include "Core/Layout/UISoundButton.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

using engine::ui::Widget;

namespace {

constexpr int kHotelKind = 10;

const LogicTriggerEvent kEvents[] = {
    UnreadMailCountChanged, UnreadReportCountChanged, GoneToInnerCity, InnerCityShown,
    OuterCityShown,         WorldShown,               UnionNoticeCountChanged,
};

void closeAll() { ViewController::getInstance()->removeAllDialogs(); }

} // namespace

bool MainBottomBar::init() {
    if (!UnvisitableWidget::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) {
        engine::log("MainBottomBar: layout %s cannot be read", kLayoutFile);
        return false;
    }
    if (!findWidgets()) return false;
    m_row->setBounceEnabled(false);
    m_row->addEventListenerScrollView(this, &MainBottomBar::onScrollViewEvent);
    for (Widget* button : {m_propsButton, static_cast<Widget*>(m_leagueButton), m_taskButton, m_mailButton,
                           m_recruitButton, m_helpButton, m_rankButton, m_settingButton, m_casinoButton,
                           m_friendButton}) {
        if (auto* sound = dynamic_cast<UISoundButton*>(button)) sound->setClickSound(kClickSound);
    }
    for (Widget* badge : {m_mailBadge, m_taskBadge, m_unionBadge})
        if (badge) badge->setVisible(false);

    m_progressPanel = EmbeddedViews::makeProgressPanel();
    if (m_progressPanel) {
        addChild(m_progressPanel);
        m_progressPanel->setSize(engine::Size(550, 0));
        m_progressPanel->setPosition(engine::Point(0, 220));
        m_progressPanel->prepareShow();
    }
    m_chatBar = EmbeddedViews::makeChatBar();
    if (m_chatBar) {
        addChild(m_chatBar);
        m_chatBar->setPosition(engine::Point(0, 128));
        m_chatBar->setScale(1.f);
    }

    addButton(m_switchButton, [this] { onSwitchClicked(); });
    addButton(m_propsButton, [] {
        GuideManager::getInstance()->triggerSignal("touch_btm_good_button");
        closeAll();
        BundleData args;
        args.addInt("tab", 0);
        args.addInt("catalog", 0);
        BarDialogs::show(DialogTypes::kMainGoods, args);
    });
    addButton(m_leagueButton, [this] { onUnionClicked(); });
    addButton(m_taskButton, [] {
        closeAll();
        BarDialogs::show(DialogTypes::kTask);
    });
    addButton(m_mailButton, [] {
        GuideManager::getInstance()->triggerSignal("touch_btm_mail_button");
        closeAll();
        BundleData args;
        args.addInt("tab", 1);
        BarDialogs::show(DialogTypes::kMainMail, args);
    });
    addButton(m_recruitButton, [this] { onHotelClicked(); });
    addButton(m_helpButton, [] {
        closeAll();
        BarDialogs::show(DialogTypes::kHelp);
    });
    addButton(m_rankButton, [] {
        closeAll();
        BarDialogs::show(DialogTypes::kRank);
    });
    addButton(m_settingButton, [] {
        closeAll();
        BarDialogs::show(DialogTypes::kMainSetting);
    });
    addButton(m_friendButton, [] {
        closeAll();
        BarDialogs::show(DialogTypes::kFriend);
    });
    addButton(m_casinoButton, [] {
        closeAll();
        BarDialogs::show(DialogTypes::kLotterySpin);
    });
    addButton(m_forumButton, [] { SupportUtil::openForum(); });

    schedule(schedule_selector(MainBottomBar::updatePerSecond), 1.f);
    setLocalZOrder(1);
    return true;
}

Widget* MainBottomBar::getWidget(const std::string& path) const {
    return MyGUIReader::shareReader()->getChildByPath(const_cast<MainBottomBar*>(this), path);
}

bool MainBottomBar::findWidgets() {
    m_switchButton = dynamic_cast<engine::ui::Button*>(getWidget("imageview_switch_bg/btn_switch_scene"));
    m_row = dynamic_cast<engine::ui::ScrollView*>(getWidget("imageview_bg/sll_bottom_option"));
    if (!m_switchButton || !m_row) {
        engine::log("MainBottomBar: layout %s lacks the switch or the button row", kLayoutFile);
        return false;
    }
    MyGUIReader* reader = MyGUIReader::shareReader();
    m_options = reader->getChildByPath(m_row, "pnl_options");
    if (!m_options) {
        engine::log("MainBottomBar: layout %s lacks pnl_options", kLayoutFile);
        return false;
    }
    auto button = [&](const char* name) { return reader->getChildByPath(m_options, name); };
    m_propsButton = button("btn_btm_props");
    m_leagueButton = dynamic_cast<engine::ui::Button*>(button("btn_btm_league"));
    m_taskButton = button("btn_btm_task");
    m_mailButton = button("btn_btm_mail");
    m_recruitButton = button("btn_btm_recruit");
    m_helpButton = button("btn_btm_help");
    m_casinoButton = button("btn_btm_casino");
    m_rankButton = button("btn_btm_rank");
    m_settingButton = button("btn_btm_setting");
    m_friendButton = button("btn_btm_friend");
    m_forumButton = button("btn_btm_forums");
    auto badge = [&](Widget* owner, Widget*& back, engine::ui::Text*& count) {
        if (!owner) return;
        back = reader->getChildByPath(owner, "img_new_back");
        if (back) count = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(back, "lbl_new"));
    };
    badge(m_mailButton, m_mailBadge, m_mailBadgeCount);
    badge(m_taskButton, m_taskBadge, m_taskBadgeCount);
    badge(m_leagueButton, m_unionBadge, m_unionBadgeCount);
    m_rowButtons.clear();
    for (Widget* row : {m_propsButton, static_cast<Widget*>(m_leagueButton), m_taskButton, m_mailButton,
                        m_recruitButton, m_helpButton, m_rankButton, m_settingButton, m_casinoButton, m_friendButton})
        if (row) m_rowButtons.push_back(row);
    return true;
}

void MainBottomBar::addButton(Widget* button, std::function<void()> action) {
    if (!button) return;
    button->setTouchEnabled(true);
    button->addTouchEventListener(this, &MainBottomBar::onButtonClick);
    m_buttonActions.emplace_back(button, std::move(action));
}

void MainBottomBar::onEnter() {
    UnvisitableWidget::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event : kEvents) bus->regTrigger(event, this, &MainBottomBar::onTriggerEvent);
}

void MainBottomBar::onExit() {
    UnvisitableWidget::onExit();
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
}

void MainBottomBar::load() {
    refreshUnreadCount();
    refreshUnionApplyCount();
}

void MainBottomBar::scrollViewScrollToLeft() {
    m_row->jumpToLeft();
    for (Widget* button : m_rowButtons) checkBtnVisible(button);
}

void MainBottomBar::openBuildingQueuePanel() {
    if (!m_progressPanel) return;
    if (m_progressPanel->isShown() && m_progressPanel->getShownCategory() == ProgressPanelBase::kCategoryBuilding)
        return;
    m_progressPanel->buttonClickSwitchTo(ProgressPanelBase::kCategoryBuilding);
}

void MainBottomBar::refreshChangeButton(int mode) {
    const char* image = nullptr;
    switch (mode) {
    case 1:
        image = ResourceName::Image::MAIN_UI_BOTTOM_SWITCH_INCITY;
        break;
    case 2:
        image = ResourceName::Image::MAIN_UI_BOTTOM_SWITCH_OUTCITY;
        break;
    case 3:
        image = ResourceName::Image::MAIN_UI_BOTTOM_SWITCH_WORLD;
        break;
    default:
        return;
    }
    m_switchImage = image;
    m_switchButton->loadTextureNormal(image, engine::ui::TextureResType::LOCAL);
    m_switchButton->loadTexturePressed(image, engine::ui::TextureResType::LOCAL);
}

std::string MainBottomBar::badgeText(int count) {
    if (count < 1) return std::string();
    return count > 99 ? std::string("99+") : std::to_string(count);
}

void MainBottomBar::showBadge(Widget* badge, engine::ui::Text* label, int count) {
    if (!badge) return;
    badge->setVisible(count >= 1);
    if (count >= 1 && label) label->setText(badgeText(count));
}

void MainBottomBar::refreshUnreadCount() {
    DataManager* data = DataManager::getInstance();
    showBadge(m_mailBadge, m_mailBadgeCount, SaturatingMath::add32(data->getUnReadMailCount(), data->getUnReadReportCount()));
}

void MainBottomBar::refreshUnionApplyCount() {
    DataManager* data = DataManager::getInstance();
    const MemUnionIntro* unionInfo = data->getUnionInfo();
    int count = 0;
    if (unionInfo && unionInfo->id > 0) {
        switch (data->getUser()->unionPos) {
        case 1:
        case 2:
            count = SaturatingMath::add32(data->getApplyRelationCount(), data->getApplyMemberCount());
            break;
        case 3:
        case 4:
            count = data->getApplyMemberCount();
            break;
        default:
            count = 0;
            break;
        }
    } else {
        count = data->getUnionInvitedCount();
    }
    showBadge(m_unionBadge, m_unionBadgeCount, count);
}

void MainBottomBar::checkBtnVisible(Widget* button) {
    if (!button) return;
    const float x = m_row->getInnerContainer()->getPositionX() + button->getPositionX();
    const float halfWidth = button->getSize().width / 2;
    const float rowWidth = m_row->getSize().width;
    button->setVisible(x + halfWidth >= 0 && x - halfWidth <= rowWidth);
}

void MainBottomBar::onScrollViewEvent(engine::Ref*, engine::ui::ScrollviewEventType type) {
    if (type != engine::ui::ScrollviewEventType::SCROLLING) return;
    for (Widget* button : m_rowButtons) checkBtnVisible(button);
}

void MainBottomBar::setUnionImage(const std::string& file) {
    if (file == m_unionImage) return;
    m_unionImage = file;
    if (m_leagueButton) m_leagueButton->loadTextureNormal(file, engine::ui::TextureResType::LOCAL);
}

void MainBottomBar::updatePerSecond(float) {
    DataManager* data = DataManager::getInstance();
    showBadge(m_taskBadge, m_taskBadgeCount, data->getTaskCompleteCount());
    const MemUnionIntro* unionInfo = data->getUnionInfo();
    const bool gift =
        unionInfo && unionInfo->id >= 1 && data->getGiftCount() >= 1 && data->getMaxGiftTime() > BarWidgets::now();
    setUnionImage(gift ? kUnionGiftImage : kUnionImage);
}

void MainBottomBar::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    for (const auto& entry : m_buttonActions) {
        if (entry.first == sender) {
            entry.second();
            return;
        }
    }
}

void MainBottomBar::onSwitchClicked() {
    SceneBaseCity* city = SceneBaseCity::getRunning();
    if (!city) return;
    const int mode = city->getCitySceneType();
    if (mode == CitySceneTypeNone) return;
    closeAll();
    switch (mode) {
    case CitySceneTypeInner:
        city->loadOuter();
        break;
    case CitySceneTypeOuter:
        city->loadWorld();
        break;
    case CitySceneTypeWorld:
        city->loadInner();
        break;
    default:
        break;
    }
}

void MainBottomBar::onUnionClicked() {
    closeAll();
    DataManager* data = DataManager::getInstance();
    if (data->getUser()->unionId >= 1) {
        BarDialogs::show(DialogTypes::kUnion);
    } else if (data->getHasUnionOnce()) {
        BarDialogs::show(DialogTypes::kUnionJoin);
    } else {
        BarDialogs::show(DialogTypes::kUnionBenefit);
    }
}

void MainBottomBar::onHotelClicked() {
    const MemBuilding* hotel = DataManager::getInstance()->getFirstBuildingInCity(kHotelKind);
    if (!hotel || hotel->level <= 0) {
        const std::string text = LocalizationManager::getInstance()->getString("bottom_toast_no_publichouse");
        ToastManager::getInstance()->addToast(2, text, true);
        return;
    }
    ViewController* view = ViewController::getInstance();
    if (view->getDialog(DialogTypes::kHotel)) return;
    closeAll();
    auto* dialog = dynamic_cast<FeatureDialogBase*>(DialogRegistry::create(DialogTypes::kHotel));
    if (!dialog) return;
    dialog->prepareShow(hotel->id, false);
    dialog->switchToNext();
    if (hotel->level <= 4) dialog->lockTab5();
    view->showDialog(dialog, nullptr);
}

void MainBottomBar::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    switch (event) {
    case UnreadMailCountChanged:
    case UnreadReportCountChanged:
        refreshUnreadCount();
        break;
    case GoneToInnerCity:
        if (SceneBaseCity* city = SceneBaseCity::getRunning()) city->loadInner();
        break;
    case InnerCityShown:
        refreshChangeButton(1);
        break;
    case OuterCityShown:
        refreshChangeButton(2);
        break;
    case WorldShown:
        refreshChangeButton(3);
        break;
    case UnionNoticeCountChanged:
        refreshUnionApplyCount();
        break;
    default:
        break;
    }
}
