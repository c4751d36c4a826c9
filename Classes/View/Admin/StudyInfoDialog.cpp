/*
 * Shows one college technology with its costs, conditions and next level, and starts, finishes,
 * stops or speeds up its research. prepareShow copies the record and picks one of three modes:
 * studying, can study or blocked. From then on a timer runs updateState, which moves the countdown
 * or tests the conditions again. Buttons send requests or open further dialogs, while refresh
 * reloads the record from the college dialog's list. m_helpAsked marks a help request still open,
 * and m_closing makes sure that the dialog closes only once.
 */
#include "View/Admin/StudyInfoDialog.h"

#include <limits>
#include <cmath>
#include <set>
#include <string>

#include "Base/AudioManager.h"
#include "Core/Dialog/ListenerCleanup.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Overlay/ToastManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/TechnicMessages.h"
#include "Service/CollegeUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Admin/CollegeActions.h"
#include "View/Admin/CollegeDialog.h"
#include "View/Admin/CurrentStudyItemDialog.h"
#include "View/Admin/StudyPanel.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Dialog/LevelDetailDialog.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/THNeedPanel.h"
#include "View/Widget/WidgetLookup.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

using WidgetLookup::setLit;
using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "StudyInfoDialog";
constexpr const char* kCloseSound = "music/click_back.ogg";
constexpr float kLineHeight = 25.f;
constexpr int kLineFontSize = 20;
// The x where the container waits out of view: onShow slides it from here to 0, and onHide slides
// it back.
constexpr float kHiddenX = 720.f;
constexpr int kToastFailure = 2;

std::string text(const char* key) {
    return LocalizationManager::getInstance()->getString(key);
}

long long wholeNow() {
    // Cuts the fraction of the current second, so 1000.9 counts as 1000 and a research ending at
    // 1060 still shows 60 seconds.
    return static_cast<long long>(std::floor(GameController::getInstance()->getCurrentTimeSeconds()));
}

} // namespace

bool StudyInfoDialog::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    const std::string intro = "pnl_container/img_intro_back/";
    const std::string option = "pnl_container/img_option_back/";
    m_container = widgetAt<engine::ui::Widget>(this, "pnl_container", kOwner);
    m_close = widgetAt<engine::ui::Button>(this, intro + "btn_close", kOwner);
    m_name = widgetAt<engine::ui::Text>(this, intro + "lbl_name", kOwner);
    m_intro = widgetAt<engine::ui::Text>(this, intro + "txt_intro", kOwner);
    m_avatar = widgetAt<engine::ui::ImageView>(this, intro + "img_avatar", kOwner);
    m_studyPart = widgetAt<engine::ui::Widget>(this, option + "pnl_study", kOwner);
    m_studyButton = widgetAt<engine::ui::Button>(this, option + "pnl_study/btn_study", kOwner);
    m_studyTime = widgetAt<engine::ui::Text>(this, option + "pnl_study/btn_study/lbl_study_time", kOwner);
    m_studyNowButton = widgetAt<engine::ui::Button>(this, option + "pnl_study/btn_study_now", kOwner);
    m_price = widgetAt<engine::ui::Text>(this, option + "pnl_study/btn_study_now/lbl_study_now_money", kOwner);
    m_studyingPart = widgetAt<engine::ui::Widget>(this, option + "pnl_studing", kOwner);
    m_stopButton = widgetAt<engine::ui::Button>(this, option + "pnl_studing/btn_stop", kOwner);
    m_boostButton = widgetAt<engine::ui::Button>(this, option + "pnl_studing/btn_boost", kOwner);
    m_bar = widgetAt<engine::ui::LoadingBar>(this, option + "pnl_studing/img_bar_back/bar_time", kOwner);
    m_time = widgetAt<engine::ui::Text>(this, option + "pnl_studing/img_bar_back/lbl_time", kOwner);
    m_conditionPart = widgetAt<engine::ui::Widget>(this, option + "pnl_condition", kOwner);
    m_conditionList = widgetAt<engine::ui::ListView>(this, option + "pnl_condition/list_condition", kOwner);
    m_nextTitle = widgetAt<engine::ui::Text>(this, intro + "img_next_des/lbl_next_title", kOwner);
    m_nextScroll = widgetAt<engine::ui::ScrollView>(this, intro + "img_next_des/scr_next", kOwner);
    m_nextDescription = widgetAt<engine::ui::Text>(this, intro + "img_next_des/scr_next/lbl_next_des", kOwner);
    m_infoButton = widgetAt<engine::ui::Button>(this, intro + "img_next_des/btn_info", kOwner);
    m_needBack = widgetAt<engine::ui::Widget>(this, "pnl_container/pnl_need_back", kOwner);
    m_needPanel = THNeedPanel::create();
    // One missing widget fails the whole dialog, which lets the other methods use all of them
    // unchecked.
    if (!m_container || !m_close || !m_name || !m_intro || !m_avatar || !m_studyPart || !m_studyButton ||
        !m_studyTime || !m_studyNowButton || !m_price || !m_studyingPart || !m_stopButton || !m_boostButton ||
        !m_bar || !m_time || !m_conditionPart || !m_conditionList || !m_nextTitle || !m_nextScroll ||
        !m_nextDescription || !m_infoButton || !m_needBack || !m_needPanel)
        return false;
    // The background is optional: without it the dialog still opens.
    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kBackHeight))
        m_container->addChild(back, -1);
    m_needPanel->setNameTitle(text("college_detail_txt_condition"));
    m_needPanel->setNeedTitle(text("college_detail_txt_required"));
    m_needPanel->setOwnTitle(text("college_detail_txt_youown"));
    // The need panel takes its height from the holder in the layout, so resizing the holder there
    // resizes the panel.
    m_needPanel->setHight(m_needBack->getSize().height);
    m_needBack->addChild(m_needPanel);
    // fillNextLevel uses this label's size as the scroll area, so the size has to follow the text.
    m_nextDescription->ignoreContentAdaptWithSize(true);
    for (engine::ui::Button* button :
         {m_close, m_studyButton, m_studyNowButton, m_stopButton, m_boostButton, m_infoButton})
        button->addTouchEventListener(this, &StudyInfoDialog::onButtonClick);
    // Comes last, after the checks, because each tick writes to the widgets.
    schedule(schedule_selector(StudyInfoDialog::updateState), kTickSeconds);
    return true;
}

void StudyInfoDialog::onEnter() {
    Layout::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    // Both events reach onHelpEvent: one says that help was asked, the other that a reply didn't
    // come in time. onExit drops both registrations.
    bus->regTrigger(UnionHelpAsked, this, &StudyInfoDialog::onHelpEvent);
    bus->regTrigger(ResponseTimeOut, this, &StudyInfoDialog::onHelpEvent);
}

void StudyInfoDialog::onExit() {
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

bool StudyInfoDialog::inCurrentCity() const {
    // Compares the city of the record with the one now selected; stopping and speeding up are
    // offered only when they match.
    return m_record.cid == DataManager::getInstance()->getCurrentCityId();
}

void StudyInfoDialog::showParts(bool study, bool studying, bool condition) {
    m_studyPart->setVisible(study);
    m_studyingPart->setVisible(studying);
    m_conditionPart->setVisible(condition);
}

void StudyInfoDialog::prepareShow(int buildingId, const MemCollegeTech* record) {
    if (!record) return;
    m_buildingId = buildingId;
    // The dialog works on its own copy, so a change in the college's list shows here only after
    // refresh has called prepareShow again.
    m_record = *record;
    // Everything is hidden first, because refresh calls this on a dialog that may be showing a
    // part from another mode.
    showParts(false, false, false);
    // State 1 is a running research. It is tested before canUpgrade, so a running technology shows
    // its countdown whatever that flag says.
    if (m_record.state == 1) {
        m_mode = ModeStudying;
        m_studyingPart->setVisible(true);
        const bool here = inCurrentCity();
        BuildingDialogUtil::setActive(m_stopButton, here);
        if (here) {
            // While a help request is open the button is not lit again here; the reply, the event
            // or the timeout does that.
            if (!m_helpAsked) setLit(m_boostButton, true);
            CollegeActions::showHelpButton(m_boostButton, nullptr, checkHelpState(), CollegeActions::kMidHelpImage,
                                           CollegeActions::kMidSpeedUpImage);
        } else {
            // Only the look is dimmed: a touch in another city still reaches onButtonClick, which
            // explains with a toast why speeding up isn't possible.
            m_boostButton->setBright(false);
        }
    } else if (m_record.canUpgrade) {
        m_mode = ModeCanStudy;
        m_studyPart->setVisible(true);
    } else {
        m_mode = ModeBlocked;
        m_conditionPart->setVisible(true);
    }
    const std::string name = CollegeUtil::getTechName(m_record.tid);
    m_name->setText(name + "(" + text("college_level") + " " + std::to_string(m_record.level) + ")");
    m_intro->setText(m_record.description);
    m_studyTime->setText(TimeUtil::getDurationStringSeconds(m_record.upgradeTime));
    m_avatar->loadTexture(CollegeUtil::getTechIcon(m_record.tid));
    fillNeeds();
    if (m_mode == ModeBlocked) fillConditions();
    fillNextLevel();
    m_price->setText(std::to_string(TimeUtil::timeToFinishNowGold(m_record.upgradeTime)));
    // At the top level there is nothing left to study, so this hides the costs and overrides the
    // part chosen above.
    if (m_record.level > kMaxLevel - 1) {
        m_needBack->setVisible(false);
        showParts(false, false, false);
    } else {
        m_needBack->setVisible(true);
    }
    // Sets the countdown, bar and buttons now instead of at the first tick.
    updateState(0);
}

void StudyInfoDialog::fillNeeds() {
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    // Reads one stock through a member pointer and clamps it between 0 and the int maximum;
    // without city data every stock counts as 0.
    auto owned = [city](float MemCityResource::*field) {
        return city ? engine::realToIntClamped(city->*field, 0, std::numeric_limits<int>::max()) : 0;
    };
    struct Cost {
        int need;
        const char* key;
        float MemCityResource::*field;
        int type;
    };
    // Row order of the need panel. The last number is the ResourceType, so gold is 0 although it
    // comes last.
    const Cost costs[] = {
        {m_record.foodNeed, "resource_name_food", &MemCityResource::food, 1},
        {m_record.woodNeed, "resource_name_wood", &MemCityResource::wood, 2},
        {m_record.rockNeed, "resource_name_stone", &MemCityResource::rock, 3},
        {m_record.ironNeed, "resource_name_iron", &MemCityResource::iron, 4},
        {m_record.goldNeed, "resource_name_gold", &MemCityResource::gold, 0},
    };
    std::list<MemTHNeedItem> items;
    // A resource that costs nothing gets no row.
    for (const Cost& cost : costs)
        if (cost.need > 0) items.push_back(MemTHNeedItem{text(cost.key), cost.need, owned(cost.field), cost.type});
    m_needPanel->refreshItems(items);
}

void StudyInfoDialog::fillConditions() {
    std::vector<std::pair<std::string, bool>> lines;
    std::set<std::string> seen;
    // With a share level of 3 and a level of 5, only the first college condition is listed; the
    // loop skips the others before it and stops right after it.
    const bool onlyCollege = m_record.sharelevel < m_record.level;
    for (const MemBarrackArmyCondition& condition : m_record.conditions) {
        if (onlyCollege && !condition.collegeBuilding) continue;
        const std::string line = text("army_tab_need") + " " + condition.upgradeNeedName + " Lv." +
                                 std::to_string(condition.upgradeNeedLevel);
        // Conditions that read the same appear once, and the first one decides the colour. The set
        // only finds repeats; the vector keeps the order.
        if (seen.insert(line).second) lines.emplace_back(line, condition.canUpgrade);
        if (onlyCollege) break;
    }
    // The lines are cut to the bounded count before any label is made for them.
    lines.resize(RowBound::rowsShown(lines.size(), "StudyInfoDialog"));
    // Lives until the method returns, so it covers the removals, the new labels and the new texts
    // together.
    engine::ui::ListView::LayoutHold hold(m_conditionList);
    // Labels are reused between calls: going from five lines to three removes two and rewrites the
    // other three.
    while (static_cast<int>(m_conditionList->getItems().size()) > static_cast<int>(lines.size()))
        m_conditionList->removeLastItem();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* label = dynamic_cast<engine::ui::Text*>(m_conditionList->getItem(static_cast<int>(i)));
        // No label at this index yet, so one is made with the width of the list and the fixed line
        // height.
        if (!label) {
            label = engine::ui::Text::create();
            if (!label) return;
            label->setFontSize(kLineFontSize);
            label->setSize(engine::Size(m_conditionList->getSize().width, kLineHeight));
            m_conditionList->pushBackCustomItem(label);
        }
        label->setText(lines[i].first);
        label->setColor(lines[i].second ? engine::Color3B(0, 255, 0) : engine::Color3B(255, 0, 0));
    }
    // Centres a short list by moving it down half of the unused height. Three lines take 75; in a
    // list 200 high that leaves 125 free and gives y = -62.5. A full list stays at 0.
    const float free = m_conditionList->getSize().height - kLineHeight * static_cast<float>(lines.size());
    m_conditionList->setPositionY(free > 0 ? -free / 2 : 0.f);
}

void StudyInfoDialog::fillNextLevel() {
    LocalizationManager* strings = LocalizationManager::getInstance();
    // At the top level the title says so instead of naming a next level; below it, level 4 reads
    // as an upgrade to 5.
    if (m_record.level > kMaxLevel - 1)
        m_nextTitle->setText(text("college_level") + " 10(" + text("college_upgrade_level_full") + ")");
    else
        m_nextTitle->setText(strings->formatString(
            "college_upgrade_to", {CollegeUtil::getTechName(m_record.tid), std::to_string(SaturatingMath::add32(m_record.level, 1))}));
    m_nextDescription->setText(BuildingDialogUtil::withLineBreaks(m_record.nextlevelDescription));
    // Has to follow setText, because the scroll area takes the size of the new description.
    m_nextScroll->setInnerContainerSize(m_nextDescription->getSize());
}

void StudyInfoDialog::refresh() {
    CollegeDialog* dialog = CollegeActions::college();
    if (dialog)
        for (const MemCollegeTech& tech : dialog->getTechList())
            if (tech.tid == m_record.tid) {
                // Showing the record again also picks the mode anew, for example from can study to
                // studying once the research has started.
                prepareShow(m_buildingId, &tech);
                return;
            }
    // Reached when the college dialog is gone or no longer lists this technology; there is nothing
    // left to show, so the dialog closes.
    onHide();
}

void StudyInfoDialog::onShow() {
    // Stops a slide still under way, which would otherwise go on moving the container while the
    // new one runs.
    m_container->stopAllActions();
    m_container->setPositionX(kHiddenX);
    m_container->setOpacity(0);
    // The slide and the fade run at the same time and last equally long.
    m_container->runAction(engine::Spawn::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideSeconds, engine::Point(0, 0))),
        engine::FadeIn::create(kSlideSeconds)));
}

void StudyInfoDialog::onHide() {
    if (m_closing) return;
    // Set before the panel is called, so that a second onHide arriving during that call returns at
    // once. onButtonClick also ignores touches from here on.
    m_closing = true;
    if (m_panel) m_panel->removeDetailDialog();
    m_panel = nullptr;
    m_container->stopAllActions();
    m_container->runAction(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideSeconds, engine::Point(kHiddenX, 0))));
    // Runs on the dialog, not on the container, and waits as long as the slide takes, so the
    // dialog is removed when the container has left.
    runAction(engine::Sequence::create(engine::DelayTime::create(kSlideSeconds), engine::RemoveSelf::create()));
}

bool StudyInfoDialog::checkHelpState() const {
    return CollegeUtil::checkHelpState(m_record.tid);
}

void StudyInfoDialog::showCurrentStudyDialog() {
    CollegeDialog* dialog = CollegeActions::college();
    const MemCollegeTech* running = dialog ? dialog->getCurrentStudyItem() : nullptr;
    // Without a college dialog, a running research or its queue entry, nothing opens.
    if (!running) return;
    MemTechnicQueue* queue = DataManager::getInstance()->getTechnicQueueByTid(running->tid);
    if (!queue) return;
    CurrentStudyItemDialog* current = CurrentStudyItemDialog::create();
    if (!current) return;
    current->prepareShow(queue);
    ViewController::getInstance()->showDialog(current);
}

void StudyInfoDialog::updateState(float) {
    if (m_record.state == 1) {
        // The difference saturates instead of overflowing when the end time is extreme.
        const long long left = SaturatingMath::subtract(m_record.stateEndtime, wholeNow());
        m_time->setText(TimeUtil::getDurationStringSeconds(left));
        // A duration below one second is passed on as 0.
        const double span = m_record.upgradeTime >= 1 ? static_cast<double>(m_record.upgradeTime) : 0.0;
        m_bar->setPercent(CollegeUtil::researchPercent(static_cast<double>(left), span));
        // Asked again on each tick, as the help state can change while the research runs. In
        // another city the button stays as prepareShow left it.
        if (inCurrentCity())
            CollegeActions::showHelpButton(m_boostButton, nullptr, checkHelpState(), CollegeActions::kMidHelpImage,
                                           CollegeActions::kMidSpeedUpImage);
        return;
    }
    if (m_record.level > kMaxLevel - 1) {
        m_needBack->setVisible(false);
        showParts(false, false, false);
        return;
    }
    // Tested on each tick, so the dialog moves between can study and blocked without being opened
    // again.
    if (CollegeUtil::dealMatchOtherCondition(&m_record)) {
        m_studyPart->setVisible(true);
        m_conditionPart->setVisible(false);
        m_mode = ModeCanStudy;
        // A shortage of resources only dims the two study buttons; the mode stays can study and
        // the part stays visible.
        const bool covered = CollegeUtil::dealMatchResourceCondition(&m_record);
        setLit(m_studyButton, covered);
        setLit(m_studyNowButton, covered);
    } else {
        m_conditionPart->setVisible(true);
        m_studyingPart->setVisible(false);
        m_mode = ModeBlocked;
    }
}

void StudyInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || m_closing) return;
    const int city = DataManager::getInstance()->getCurrentCityId();
    CollegeDialog* college = CollegeActions::college();
    if (sender == m_close) {
        AudioManager::getInstance()->playEffect(kCloseSound);
        onHide();
    } else if (sender == m_studyButton) {
        // A technology that is already running, or can't be upgraded, sends no request; the dialog
        // of the research now running opens instead, if there is one.
        if (m_record.state != 0 || !m_record.canUpgrade) {
            showCurrentStudyDialog();
            return;
        }
        BuildingDialogUtil::send(std::make_shared<Protocol::Technic::StartUpgradeTechnicRequest>(city, m_record.tid));
        // The college dialog may already be gone, and the request is sent without it all the same.
        if (college) college->setMessageRespons("Technic", "startUpgradeTechnic");
    } else if (sender == m_studyNowButton) {
        // The server refuses when the gold is short.
        BuildingDialogUtil::send(std::make_shared<Protocol::Technic::UpgradeImmediatelyRequest>(city, m_record.tid));
        if (college) college->setMessageRespons("Technic", "upgradeImmediately");
        CollegeUtil::setUpgradeNowTid(m_record.tid);
    } else if (sender == m_stopButton) {
        if (CommonWarningDialog* warning = CollegeActions::openStopWarning(m_record.tname))
            warning->setEventCallFunc(this, &StudyInfoDialog::onWarningEvent);
    } else if (sender == m_boostButton) {
        // The order decides what one button does: it asks for help while that is possible, else
        // opens the boost in the current city, else shows the toast.
        if (checkHelpState()) {
            // Marked only when askHelp reports success, so a request that wasn't made leaves no
            // flag waiting for an answer.
            if (CollegeActions::askHelp(this, m_record.tid, m_boostButton)) m_helpAsked = true;
        } else if (inCurrentCity()) {
            CollegeActions::openBoost(m_record.tid);
        } else {
            ToastManager::getInstance()->addToast(kToastFailure, text("college_ui_other_city_studying_boost_warning"),
                                                  true);
        }
    } else if (sender == m_infoButton) {
        LevelDetailDialog* levels = LevelDetailDialog::create();
        if (!levels) return;
        levels->prepareShow(m_record.tid, m_record.level, true, false);
        // Gives the level dialog this button's place on the screen as the origin of its opening
        // animation.
        levels->setEnterAnimateOriginPosition(m_infoButton->convertToWorldSpace(engine::Point(0, 0)));
        ViewController::getInstance()->showDialog(levels);
    }
}

void StudyInfoDialog::onWarningEvent(engine::Ref*, WarningDialogEventType event) {
    // Any other answer to the warning leaves the research running.
    if (event == WarningDialogEventConfirm) CollegeActions::sendStop(m_record.tid);
}

void StudyInfoDialog::onHelpReply(bool isError, std::shared_ptr<AppMessage>) {
    // Only a failure is handled here. After a success the flag stays set until the UnionHelpAsked
    // event arrives, which also brings the help id.
    if (!isError || !m_helpAsked) return;
    m_helpAsked = false;
    setLit(m_boostButton, true);
}

void StudyInfoDialog::onHelpEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == ResponseTimeOut) {
        // The timeout event is ignored unless a help request is open; then the button is lit so
        // the player can try again.
        if (!m_helpAsked) return;
        m_helpAsked = false;
        setLit(m_boostButton, true);
        return;
    }
    MemTechnicQueue* queue = DataManager::getInstance()->getTechnicQueueByTid(m_record.tid);
    // The arguments are help type, queue id and help id. All three must fit this technology's
    // queue entry, and the help id must be positive, so events about other queues change nothing.
    if (!queue || args.getInt(2) <= 0 || args.getInt(0) != CollegeUtil::kHelpTypeResearch || args.getInt(1) != queue->id)
        return;
    m_helpAsked = false;
    setLit(m_boostButton, true);
    // False is passed instead of asking checkHelpState(), because help has just been asked for and
    // the queue entry gets its help id only in the next step.
    CollegeActions::showHelpButton(m_boostButton, nullptr, false, CollegeActions::kMidHelpImage,
                                   CollegeActions::kMidSpeedUpImage);
    queue->helpId = args.getInt(2);
}
