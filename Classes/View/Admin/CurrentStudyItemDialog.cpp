/*
 * Shows one running research and drives its help, speed-up and stop buttons. prepareShow stores
 * the tid, fills the fixed texts and starts the frame updates; from then on update reads the queue
 * entry and redraws the time, the bar and the button until it closes the dialog. Stopping passes
 * through a warning, whose confirmation sends the request. m_helpAsked ties a refusal or a
 * time-out to a help request sent from this dialog.
 */
#include "View/Admin/CurrentStudyItemDialog.h"

#include <cmath>
#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Service/CollegeUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Admin/CollegeActions.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/FaceBase.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using BuildingDialogUtil::childAt;
using BuildingDialogUtil::widgetAt;

namespace {

std::string levelText(int level) {
    return LocalizationManager::getInstance()->getString("wild_txt_level") + " " + std::to_string(level);
}

} // namespace

bool CurrentStudyItemDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* layout = BuildingDialogUtil::addLayout(this, kLayoutFile);
    if (!layout) return false;
    using engine::ui::Button;
    using engine::ui::Text;
    m_closeButton = widgetAt<Button>(layout, "img_back/btn_close");
    m_stop = widgetAt<Button>(layout, "img_back/btn_stop");
    m_boost = widgetAt<Button>(layout, "img_back/btn_boost");
    m_boostTitle = widgetAt<Text>(m_boost, "lbl_boost_title");
    auto* title = widgetAt<Text>(layout, "img_back/lbl_title");
    m_name = widgetAt<Text>(layout, "img_back/lbl_name");
    m_levelNow = widgetAt<Text>(layout, "img_back/lbl_level_now");
    m_levelNext = widgetAt<Text>(layout, "img_back/lbl_level_next");
    m_time = widgetAt<Text>(layout, "img_back/img_bar_back/lbl_bar_time");
    m_bar = widgetAt<engine::ui::LoadingBar>(layout, "img_back/img_bar_back/bar_bar");
    auto* picture = widgetAt<engine::ui::ImageView>(layout, "img_back/img_building");
    engine::ui::Widget* addQueue = childAt(layout, "img_back/pnl_add_queue");
    // Every widget is checked here, as the code below and the other methods use the pointers
    // without a test.
    if (!BuildingDialogUtil::foundAll("CurrentStudyItemDialog", kLayoutFile,
                                      {m_closeButton, m_stop, m_boost, m_boostTitle, title, m_name, m_levelNow,
                                       m_levelNext, m_time, m_bar, picture, addQueue}))
        return false;
    title->setText(LocalizationManager::getInstance()->getString("college_onther_tech_is_studying"));
    m_bar->setPercent(1);
    addQueue->setVisible(false);
    picture->loadTexture(kIconBack);
    // The shift must come before the face is placed, because the face takes its position from the
    // picture.
    picture->setPositionX(picture->getPositionX() + 30.f);
    m_face = FaceBase::create();
    if (!m_face || !picture->getParent()) return false;
    const engine::Size size = picture->getSize();
    // The face is two units smaller and starts one unit in from the picture's lower left corner,
    // leaving a border of one. A picture 100 wide at x 200 with anchor 0.5 begins at 150, so the
    // face begins at 151 and is 98 wide.
    m_face->setFaceSize(engine::Size(size.width - 2, size.height - 2));
    const engine::Point anchor = picture->getAnchorPoint();
    m_face->setPosition(engine::Point(picture->getPositionX() - size.width * anchor.x + 1,
                                      picture->getPositionY() - size.height * anchor.y + 1));
    picture->getParent()->addChild(m_face, -1);
    for (Button* button : {m_closeButton, m_stop, m_boost})
        button->addTouchEventListener(this, &CurrentStudyItemDialog::onButtonClick);
    return true;
}

void CurrentStudyItemDialog::onEnter() {
    SlideDialog::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    bus->regTrigger(UnionHelpAsked, this, &CurrentStudyItemDialog::onHelpEvent);
    bus->regTrigger(ResponseTimeOut, this, &CurrentStudyItemDialog::onHelpEvent);
}

// A tid of 0 means prepareShow has not run yet. Callers look the entry up anew and handle null,
// since the research can end between two calls.
MemTechnicQueue* CurrentStudyItemDialog::queue() const {
    return m_tid ? DataManager::getInstance()->getTechnicQueueByTid(m_tid) : nullptr;
}

void CurrentStudyItemDialog::prepareShow(const MemTechnicQueue* entry) {
    if (!entry) return;
    // Set before the button is drawn, because checkHelpState reads the kept tid.
    m_tid = entry->tid;
    CollegeActions::showHelpButton(m_boost, m_boostTitle, checkHelpState(), CollegeActions::kScale9HelpImage,
                                   CollegeActions::kScale9SpeedUpImage);
    m_name->setText(entry->name);
    // The entry holds the level being researched: an entry of level 5 shows 4 as the present level
    // and 5 as the next.
    m_levelNow->setText(levelText(SaturatingMath::subtract32(entry->level, 1)));
    m_levelNext->setText(levelText(entry->level));
    m_face->setFace(CollegeUtil::getTechIcon(m_tid));
    // Removed first, so that a second prepareShow does not schedule the updates twice.
    unscheduleUpdate();
    scheduleUpdate();
}

bool CurrentStudyItemDialog::checkHelpState() const {
    return CollegeUtil::checkHelpState(m_tid);
}

// The updates stop in any case, so update does not call this again on later frames; hiding is left
// out once the show state has reached 2.
void CurrentStudyItemDialog::close() {
    unscheduleUpdate();
    if (getDialogShowState() < 2) hideDialog();
}

void CurrentStudyItemDialog::update(float dt) {
    SlideDialog::update(dt);
    const MemTechnicQueue* entry = queue();
    if (!entry) {
        close();
        return;
    }
    // Checked again on each frame, so the button changes between help and speed-up without an
    // event of its own.
    CollegeActions::showHelpButton(m_boost, m_boostTitle, checkHelpState(), CollegeActions::kScale9HelpImage,
                                   CollegeActions::kScale9SpeedUpImage);
    // The bar compares the time left with the originally planned length, not with the present end.
    // With start 1000, original end 1600, present end 1400 and now 1100, 300 seconds remain
    // against a length of 600.
    const double remaining =
        static_cast<double>(entry->stateEndtime) - GameController::getInstance()->getCurrentTimeSeconds();
    m_time->setText(TimeUtil::getDurationStringSeconds(
        engine::realToIntSaturated<long long>(remaining)));
    m_bar->setPercent(CollegeUtil::researchPercent(
        remaining, static_cast<double>(entry->originalEndtime) - static_cast<double>(entry->stateStarttime)));
    // Tested last, so the final time and bar are drawn before the dialog hides.
    if (remaining <= 0) close();
}

void CurrentStudyItemDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_closeButton) {
        close();
    } else if (sender == m_boost) {
        if (checkHelpState()) {
            // The flag is set only when the request went out; without a queue there is no answer
            // to wait for.
            if (CollegeActions::askHelp(this, m_tid, m_boost)) m_helpAsked = true;
        } else {
            CollegeActions::openBoost(m_tid);
        }
    } else if (sender == m_stop) {
        // The entry may have gone since the last frame; the warning then opens with an empty name.
        const MemTechnicQueue* entry = queue();
        if (CommonWarningDialog* warning = CollegeActions::openStopWarning(entry ? entry->name : std::string()))
            warning->setEventCallFunc(this, &CurrentStudyItemDialog::onWarningEvent);
    }
}

// Nothing to do here: help answers arrive in onHelpReply, and the display follows the queue entry
// in update.
void CurrentStudyItemDialog::onResponse(bool, std::shared_ptr<AppMessage>) {}

// Only the confirmation sends the stop. The dialog stays open until update finds the queue entry
// gone.
void CurrentStudyItemDialog::onWarningEvent(engine::Ref*, WarningDialogEventType event) {
    if (event == WarningDialogEventConfirm) CollegeActions::sendStop(m_tid);
}

// A success is left to the UnionHelpAsked event. The first refusal clears the flag, so a second
// one for the same request has no effect.
void CurrentStudyItemDialog::onHelpReply(bool isError, std::shared_ptr<AppMessage>) {
    if (!isError || !m_helpAsked) return;
    m_helpAsked = false;
    BuildingDialogUtil::setLit(m_boost, true);
}

void CurrentStudyItemDialog::onHelpEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    // A time-out is not matched to a request, so the flag alone decides whether it concerns this
    // dialog.
    if (event == ResponseTimeOut) {
        if (!m_helpAsked) return;
        m_helpAsked = false;
        BuildingDialogUtil::setLit(m_boost, true);
        return;
    }
    // Arguments 0 and 1 are the help type and the queue id; help asked for another queue must not
    // change this button.
    MemTechnicQueue* entry = queue();
    if (!entry || args.getInt(0) != CollegeUtil::kHelpTypeResearch || args.getInt(1) != entry->id) return;
    m_helpAsked = false;
    BuildingDialogUtil::setLit(m_boost, true);
    CollegeActions::showHelpButton(m_boost, m_boostTitle, false, CollegeActions::kScale9HelpImage,
                                   CollegeActions::kScale9SpeedUpImage);
    // Written to the queue entry itself, not to a copy; an id of zero or less leaves the old one
    // in place.
    if (args.getInt(2) > 0) entry->helpId = args.getInt(2);
}

VH_REGISTER_DIALOG(CurrentStudyItemDialog, CurrentStudyItemDialog::kDialogType)
