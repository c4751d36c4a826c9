/*
 * Runs the troop dispatch from opening to sending. prepareShow stores source, order and target;
 * once the slide-in ends, two requests go out, and refresh fills the panels when both replies are
 * in. Changed choices are not evaluated at once: refreshTroopData arms a timer, updateRefresh lets
 * it run out, and refreshTroopDataReal works out time, food, load and the list m_errors. A touch
 * on the start button looks at that list first, then may ask for a confirmation, and startTroop
 * sends the march. m_sending blocks a second march until a reply, an error or a time-out clears
 * it.
 */
#include "View/World/StartTroopDialog.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Dialog/WarningDialogManager.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Base/LocalStoreManager.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Net/AppMessage.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/StartTroopUtil.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "Util/WorldIds.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/StartTroopChooseHeroPanel.h"
#include "View/World/StartTroopChooseResourcePanel.h"
#include "View/World/StartTroopErrorPanel.h"
#include "View/World/StartTroopAddBufferPanel.h"
#include "View/World/StartTroopsTipsDialog.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "StartTroopDialog";
constexpr int64_t kReplyTimeoutMillis = 20000;
constexpr int kUserProtected = 2;
constexpr int kUserNewPlayerShield = 1;
constexpr int kGridCity = 0;
constexpr int kStrongWildFromLevel = 5;

// Indexed by soldier id minus 1, so id 5 counts 135. Ids 13 to 17 hold 0: they are accepted
// without a log line but add nothing to the strength.
const int32_t kSoldierValue[17] = {1, 30, 1, 90, 135, 140, 1, 285, 875, 1000, 1375, 2900, 0, 0, 0, 0, 0};
// Indexed by tile level minus 1, so level 6 gives 60000. Levels 11 to 15 hold 0, and as no
// strength is below 0, the strong tile warning cannot come up for them.
const int32_t kWildValue[15] = {1200, 2400, 6000, 12000, 24000, 60000, 120000, 240000, 600000, 1200000, 0, 0, 0, 0, 0};

const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBufferColour(54, 255, 0);

const char* const kHeaderImage = "TarnholtUI/troop_ui/troop_ui_top_img.jpg";
const char* const kScoutHeaderImage = "TarnholtUI/troop_ui/troop_ui_top_img_partrol.jpg";

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

// These orders are refused without a hero, and they also take part in both warnings of
// onStartTouched.
bool needsHero(StartTroopOrder order) { return order == StartTroopOrderPillage || order == StartTroopOrderOccupy; }

std::string ratio(long long a, long long b) {
    return StringUtil::formatIntWithComma(a) + "/" + StringUtil::formatIntWithComma(b);
}

void setRed(engine::ui::Text* label, bool red) { label->setColor(red ? kRed : kWhite); }

} // namespace

int startTroopSoldierValue(int sid) {
    if (sid < 1 || sid > 17) {
        engine::log("StartTroopDialog: soldier id %d has no strength; counts 0", sid);
        return 0;
    }
    return kSoldierValue[sid - 1];
}

int startTroopWildValue(int gridLevel) {
    if (gridLevel < 1 || gridLevel > 15) {
        engine::log("StartTroopDialog: tile level %d has no strength limit", gridLevel);
        return 0;
    }
    return kWildValue[gridLevel - 1];
}

// Looks up the widgets and creates the four panels first, then tests the pointers in one place; a
// single null makes init fail. The other methods use these members without null tests, so a newly
// added widget belongs in that check too.
bool StartTroopDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    m_root = loadLayout(kLayoutFile);
    if (!m_root) return false;
    addChild(m_root);
    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, 1280))
        addChild(back, -1);
    m_closeButton = widgetAt<engine::ui::Button>(m_root, "btn_close", kOwner);
    m_startButton = widgetAt<engine::ui::Button>(m_root, "btn_start_troop", kOwner);
    engine::ui::Widget* resourceHolder = WidgetLookup::childAt(m_root, "pml_resource", kOwner);
    engine::ui::Widget* soldierHolder = WidgetLookup::childAt(m_root, "pnl_soldiers", kOwner);
    engine::ui::Widget* heroHolder = WidgetLookup::childAt(m_root, "pnl_choose_hero", kOwner);
    m_soldierLabel = widgetAt<engine::ui::Text>(m_root, "img_data_back/lbl_soldier", kOwner);
    m_foodLabel = widgetAt<engine::ui::Text>(m_root, "img_data_back/lbl_food", kOwner);
    m_loadLabel = widgetAt<engine::ui::Text>(m_root, "img_data_back/lbl_load", kOwner);
    m_timeLabel = widgetAt<engine::ui::Text>(m_startButton, "img_time_back/lbl_time", kOwner);
    m_attackLabel = widgetAt<engine::ui::Text>(m_root, "img_buf_back/lbl_atk", kOwner);
    m_defenceLabel = widgetAt<engine::ui::Text>(m_root, "img_buf_back/lbl_def", kOwner);
    m_woundLabel = widgetAt<engine::ui::Text>(m_root, "img_buf_back/lbl_wound", kOwner);
    m_addBufferButton = widgetAt<engine::ui::Button>(m_root, "img_buf_back/btn_add_buf", kOwner);
    m_infoButton = widgetAt<engine::ui::Button>(m_root, "btn_info", kOwner);
    m_header = widgetAt<engine::ui::ImageView>(m_root, "img_troop_img", kOwner);
    m_resourcePanel = StartTroopChooseResourcePanel::create();
    m_soldierPanel = StartTroopChooseSoldierPanel::create();
    m_heroPanel = StartTroopChooseHeroPanel::create();
    m_errorPanel = StartTroopErrorPanel::create();
    if (!m_closeButton || !m_startButton || !resourceHolder || !soldierHolder || !heroHolder || !m_soldierLabel ||
        !m_foodLabel || !m_loadLabel || !m_timeLabel || !m_attackLabel || !m_defenceLabel || !m_woundLabel ||
        !m_addBufferButton || !m_infoButton || !m_header || !m_resourcePanel || !m_soldierPanel || !m_heroPanel ||
        !m_errorPanel) {
        engine::log("StartTroopDialog: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    for (engine::ui::Button* button : {m_closeButton, m_startButton, m_addBufferButton, m_infoButton})
        button->addTouchEventListener(this, &StartTroopDialog::onButtonClick);
    resourceHolder->addChild(m_resourcePanel);
    m_soldierPanel->setSize(soldierHolder->getSize());
    soldierHolder->addChild(m_soldierPanel);
    heroHolder->addChild(m_heroPanel);
    m_errorPanel->setPosition(engine::Point(0, 925));
    m_errorPanel->setVisible(false);
    addChild(m_errorPanel, 4);
    // A recomputation can run before the server has answered, so the locally held city resources
    // are copied as a first value. The info reply replaces them later.
    if (const MemCityResource* current = DataManager::getInstance()->getCityResource()) m_resource = *current;
    m_distance = 0.f;
    m_groundBuildLevel = 0;
    m_dakBuildLevel = 0;
    dealInfoBtn();
    m_infoButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.4f, 1.1f), engine::ScaleTo::create(0.4f, 0.95f))));
    return true;
}

void StartTroopDialog::onEnter() {
    SlideDialog::onEnter();
    // The timer member starts at 0 and not at its idle value, so the first recomputation follows
    // about 0.3 seconds after this without anyone asking for it.
    schedule(schedule_selector(StartTroopDialog::updateRefresh));
    GameController::getInstance()->getLogicMessageController()->regTrigger(ResponseTimeOut, this,
                                                                           &StartTroopDialog::onTriggerEvent);
}

void StartTroopDialog::onExit() {
    // The cast to const void* gives the address of the complete object, whatever base class the
    // pointer has. A warning opened by showWarning holds a callback into this dialog, so its
    // manager is told about the exit.
    WarningDialogManager::getInstance()->onTargetExit(dynamic_cast<const void*>(this));
    unschedule(schedule_selector(StartTroopDialog::updateRefresh));
    SlideDialog::onExit();
    // Takes back the trigger from onEnter and the listeners from request(). The test keeps
    // getInstance() from being called when there is no controller.
    if (GameController::hasInstance()) {
        GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
        GameController::getInstance()->removeResponseEventListener(this);
    }
}

void StartTroopDialog::prepareShowWith(const BundleData& args) {
    int order = args.getInt(DialogTypes::kStartTroopOrderKey);
    // The number comes from outside as a plain int, so it is checked against the first and last
    // order before the cast to the enum.
    if (order < StartTroopOrderTransfer || order > StartTroopOrderOccupy) {
        engine::log("StartTroopDialog: order %d is unknown; a transfer is shown", order);
        order = StartTroopOrderTransfer;
    }
    prepareShow(args.getInt(DialogTypes::kStartTroopSourceKey), static_cast<StartTroopOrder>(order),
                args.getInt(DialogTypes::kStartTroopTargetKey));
}

void StartTroopDialog::prepareShow(int sourceCityId, StartTroopOrder order, int targetCityId) {
    m_sourceCityId = sourceCityId;
    m_order = order;
    m_targetCityId = targetCityId;
    m_header->loadTexture(order == StartTroopOrderScout ? kScoutHeaderImage : kHeaderImage);
}

// Both flags are cleared before the requests go out, so the panels wait for two new replies. The
// city ids double as tile ids here: the distance and the target's x and y are both derived from
// them.
void StartTroopDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    m_distance = WorldIds::tileDistance(m_sourceCityId, m_targetCityId);
    m_infoArrived = false;
    m_targetArrived = false;
    request(std::make_shared<Protocol::School::GetStartTroopInfoRequest>(m_sourceCityId), "getStartTroopInfo");
    const TilePosition target = WorldIds::positionOfTileId(m_targetCityId);
    request(std::make_shared<Protocol::School::GetStartTroopIndoByXYRequest>(target.x, target.y),
            "getStartTroopInfoByXY");
}

// The listener is registered before the message is sent, so a quick reply already finds it. The
// action name matters later as well, because onResponse recognises a failed march by "startTroop".
void StartTroopDialog::request(std::shared_ptr<AppMessage> message, const char* action) {
    GameController::getInstance()->addResponseEventListener("Ground", action, this, &StartTroopDialog::onResponse,
                                                            true, kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::move(message));
}

// ---- filling ----

void StartTroopDialog::refresh() {
    ++m_fillCount;
    m_resourcePanel->prepareShow(&m_resource);
    // A scout order offers just the first entry with the scout id, while other orders offer the
    // whole list. The pointers lead into m_soldiers, so they become invalid as soon as a new reply
    // is assigned to that vector.
    std::vector<const MemSoldierOwned*> soldiers;
    for (const MemSoldierOwned& soldier : m_soldiers) {
        if (m_order != StartTroopOrderScout) {
            soldiers.push_back(&soldier);
        } else if (soldier.sid == StartTroopChooseSoldierPanel::kScoutSid) {
            soldiers.push_back(&soldier);
            break;
        }
    }
    m_soldierPanel->prepareShow(soldiers, m_technics, m_order);
    // Created on the first fill and reused on later ones. Without its holder in the layout the
    // pointer goes back to null, the dialog works on without this panel, and the next fill tries
    // again. Touches on it go to the handler of m_heroPanel, which manages the hero choice.
    if (!m_choosedHeroPanel) {
        engine::ui::Widget* holder = WidgetLookup::childAt(m_root, "pnl_hero_attr", kOwner);
        m_choosedHeroPanel = StartTroopChoosedHeroPanel::create();
        if (holder && m_choosedHeroPanel) {
            holder->addChild(m_choosedHeroPanel);
            m_choosedHeroPanel->setTouchEnabled(true);
            m_choosedHeroPanel->addTouchEventListener(m_heroPanel, &StartTroopChooseHeroPanel::onButtonClick);
        } else {
            m_choosedHeroPanel = nullptr;
        }
    }
    if (m_choosedHeroPanel) m_choosedHeroPanel->refresh(nullptr, m_order);
    std::vector<MemHero*> heroes;
    // The hero panel gets pointers into m_heroes, and startTroop reads the selected hero through
    // it, so m_heroes must not be changed without filling the panel again.
    for (MemHero& hero : m_heroes) heroes.push_back(&hero);
    m_heroPanel->prepareShow(heroes, nullptr, m_order, m_choosedHeroPanel);
}

void StartTroopDialog::showBufferLabels() {
    // An end time of 0 marks a buffer as not running. Types 5, 6 and 9 have a label; the others
    // are passed over. Type 9 shows +20%, the other two +10%.
    for (const MemBuffer& buffer : m_buffers) {
        if (buffer.endtime == 0) continue;
        engine::ui::Text* label = nullptr;
        const char* value = "+10%";
        switch (buffer.buftype) {
        case 5: label = m_attackLabel; break;
        case 6: label = m_defenceLabel; break;
        case 9:
            label = m_woundLabel;
            value = "+20%";
            break;
        default: break;
        }
        if (!label) continue;
        label->setText(value);
        label->setColor(kBufferColour);
    }
}

// Updates the labels without calling refresh(), because a new fill would set up the soldier,
// resource and hero panels again while the player is choosing.
void StartTroopDialog::refreshDoubleList(const std::vector<MemBuffer>& buffers, const std::vector<MemGood>& goods) {
    m_buffers = buffers;
    m_goodsValues = goods;
    showBufferLabels();
}

void StartTroopDialog::dealInfoBtn() {
    const bool hidden = LocalStoreManager::getInstance()->getBoolean("do_not_show_starttroop_tips", false);
    m_infoButton->setEnabled(!hidden);
}

// ---- recomputation ----

void StartTroopDialog::refreshTroopData() {
    // A negative timer means idle, and only then does the delay start. Changes reported while it
    // counts do not restart it, so a dragged slider leads to one run 0.3 seconds after the first
    // change, not after the last.
    if (m_refreshTimer < 0.f) m_refreshTimer = 0.f;
}

// With frames of 0.2 seconds the timer goes from 0 to 0.2 and returns, then to 0.4 and recomputes.
// It is set to -1 only after the recomputation, so a refreshTroopData() call made from inside it
// is ignored instead of starting an endless round.
void StartTroopDialog::updateRefresh(float dt) {
    if (m_refreshTimer < 0.f) return;
    if (m_refreshTimer < kRefreshDelay) {
        m_refreshTimer += dt;
        if (m_refreshTimer < kRefreshDelay) return;
    }
    refreshTroopDataReal();
    m_refreshTimer = -1.f;
}

namespace {

// The march's speed (with the post station's bonus for transfers and dispatches), its whole
// seconds and the food it eats.
struct March {
    int speed = 0;
    int seconds = 0;
    int food = 0;
};

// Each level in dakLevel adds half of the base speed for transfers and dispatches: speed 100 at
// level 2 becomes 200. The time is distance * 60000 / 5 / speed, rounded up, so distance 10 takes
// 1200 seconds at speed 100 and 600 at speed 200. The food depends on that time and is therefore
// computed last.
March marchOf(const StartTroopChooseSoldierPanel& soldiers, StartTroopOrder order, int dakLevel, float distance) {
    March march;
    march.speed = soldiers.getTroopSpeed();
    if (order == StartTroopOrderTransfer || order == StartTroopOrderDispatch) {
        const float boosted = static_cast<float>(march.speed) * (1.f + 0.5f * static_cast<float>(dakLevel));
        march.speed = engine::realToIntOr<int>(boosted, 0, "march speed");
    }
    // Without soldiers the speed can be 0; returning here avoids the division and leaves time and
    // food at 0.
    if (march.speed < 1) return march;
    const float seconds = std::ceil(distance * 60000.f / 5.f / static_cast<float>(march.speed));
    march.seconds = engine::realToIntOr<int>(seconds, 0, "march time");
    march.food = soldiers.getSpendFood(march.seconds);
    return march;
}

} // namespace

// Uses the same calculation as the delayed recomputation, so the resource panel reckons with the
// food that the labels will show afterwards.
void StartTroopDialog::setNeedFood() {
    m_resourcePanel->setSoldierNeedFood(marchOf(*m_soldierPanel, m_order, m_dakBuildLevel, m_distance).food);
}

// The order of the checks is a ranking, since onStartTouched shows just the first entry of
// m_errors. The hero check has to stay in front, because the look of the start button depends on
// it being first.
void StartTroopDialog::refreshTroopDataReal() {
    ++m_recomputeCount;
    m_errors.clear();
    const March march = marchOf(*m_soldierPanel, m_order, m_dakBuildLevel, m_distance);
    m_marchSeconds = march.seconds;
    m_marchFood = march.food;
    m_timeLabel->setText(TimeUtil::formatTimeSecondsToHMS(march.seconds));
    const long long food = march.food;
    const long long taken = m_resourcePanel->getTakeResource();
    const long long load = m_soldierPanel->getLoad();
    const long long count = m_soldierPanel->getSoldierCount();
    if (needsHero(m_order)) {
        if (!m_heroPanel->getSelectHero()) m_errors.push_back(StartTroopErrorMustTakeHero);
        if (m_soldierPanel->isChooseScout() && !m_soldierPanel->isChooseOtherSoldier())
            m_errors.push_back(m_order == StartTroopOrderOccupy ? StartTroopErrorOccupyOnlyScout
                                                                : StartTroopErrorPlunderOnlyScout);
    }
    if (m_order == StartTroopOrderScout) {
        if (!m_soldierPanel->isChooseScout()) m_errors.push_back(StartTroopErrorDetectNoScout);
        // When the food alone exceeds the load, the overload check below adds its entry too. This
        // one is added earlier, so it is the one the player sees.
        if (food > load) m_errors.push_back(StartTroopErrorDetectTooFar);
    }
    if (count < 1) m_errors.push_back(StartTroopErrorNoSoldierSelect);
    // The troop carries its own food besides the chosen resources. With 800 taken, 300 food and a
    // load of 1000, the sum of 1100 turns the label red and refuses the march.
    m_loadLabel->setText(ratio(taken + food, load));
    setRed(m_loadLabel, taken + food > load);
    if (taken + food > load) m_errors.push_back(StartTroopErrorOverload);
    // Widened before the multiplication so that a high level cannot overflow an int. Until the
    // info reply arrives the level is 0, and any soldier is over the limit.
    const long long limit = static_cast<long long>(m_groundBuildLevel) * kSoldiersPerGroundLevel;
    m_soldierLabel->setText(ratio(count, limit));
    setRed(m_soldierLabel, count > limit);
    if (count > limit) m_errors.push_back(StartTroopErrorSoldierLimited);
    m_foodLabel->setText(StringUtil::formatIntWithComma(food));
    // Needing exactly the stock is allowed; only a higher need counts as hungry.
    const bool hungry = static_cast<float>(food) > m_resource.food;
    setRed(m_foodLabel, hungry);
    if (hungry) m_errors.push_back(StartTroopErrorFoodNotEnough);
    if (m_order == StartTroopOrderTransfer && taken < 1) m_errors.push_back(StartTroopErrorTransportNoResource);
    // Only a missing hero dims the button. With other errors it stays bright, and even when dimmed
    // it still takes touches, as setBright changes the look and setStartTouchable the input.
    m_startButton->setBright(m_errors.empty() || m_errors.front() != StartTroopErrorMustTakeHero);
}

// ---- sending ----

void StartTroopDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_closeButton) {
        hideDialog();
    } else if (sender == m_startButton) {
        onStartTouched();
    } else if (sender == m_addBufferButton) {
        if (StartTroopAddBufferPanel* buffers = StartTroopAddBufferPanel::create()) {
            ViewController::getInstance()->showDialog(buffers);
            buffers->prepareShow(m_buffers, m_goodsValues);
        }
    } else if (sender == m_infoButton) {
        if (StartTroopsTipsDialog* tips = StartTroopsTipsDialog::create()) {
            tips->prepareShow();
            ViewController::getInstance()->showDialog(tips);
        }
    }
}

void StartTroopDialog::onStartTouched() {
    if (!m_errors.empty()) {
        // onShow comes first because refresh may undo it: for a missing hero it stops the
        // animation and hides the panel again.
        m_errorPanel->onShow();
        m_errorPanel->refresh(m_errors.front());
        return;
    }
    if (m_sending) return;
    const MemUser* user = DataManager::getInstance()->getUser();
    const int state = user ? user->state : 0;
    // A protected player is asked before scouting, pillaging or occupying a city tile, and before
    // a dispatch to a target whose flag is not 0. The user has a single state, so this warning and
    // the one below never apply to the same touch.
    const bool attacksCity = m_gridType == kGridCity && (m_order == StartTroopOrderScout || needsHero(m_order));
    const bool dispatchesAbroad = m_order == StartTroopOrderDispatch && m_targetInfo.flag != 0;
    if (state == kUserProtected && (attacksCity || dispatchesAbroad)) {
        showWarning("start_troop_under_protect_good_title", "start_troop_under_protect_good_content");
        return;
    }
    // Strength is count times value, summed in 64 bits. 400 soldiers of id 5 give 54000, below the
    // 60000 of a level 6 tile, so a shielded new player is warned; 445 of them give 60075 and
    // march at once.
    long long strength = 0;
    for (const auto& entry : m_soldierPanel->getChosenCounts())
        if (entry.second > 0) strength += static_cast<long long>(entry.second) * startTroopSoldierValue(entry.first);
    if (m_gridLevel > kStrongWildFromLevel && state == kUserNewPlayerShield && needsHero(m_order) &&
        strength < startTroopWildValue(m_gridLevel) && m_gridType != kGridCity) {
        showWarning("starttroop_wild_strong_title", "starttroop_wild_strong_content");
        return;
    }
    startTroop();
}

// Confirming goes straight to startTroop and not through onStartTouched, so the same question is
// not asked twice. Any other event sends nothing.
void StartTroopDialog::showWarning(const char* titleKey, const char* contentKey) {
    CommonWarningDialog* warning = CommonWarningDialog::create();
    if (!warning) return;
    warning->prepareShow(text(titleKey), text(contentKey), false, true);
    warning->setEventCallFunc(this, &StartTroopDialog::onWaringDialogEvent);
    ViewController::getInstance()->showDialog(warning);
}

void StartTroopDialog::onWaringDialogEvent(engine::Ref*, WarningDialogEventType event) {
    if (event == WarningDialogEventConfirm) startTroop();
}

void StartTroopDialog::setStartTouchable(bool touchable) { m_startButton->setTouchEnabled(touchable); }

void StartTroopDialog::startTroop() {
    // One march at a time: the button stays off until the reply or the time-out.
    if (m_sending) return;
    // Soldier types with a count of 0 are left out of the message, while resources are passed on
    // with whatever amount they have.
    std::map<int, int> soldiers;
    for (const auto& entry : m_soldierPanel->getChosenCounts())
        if (entry.second > 0) soldiers[entry.first] = entry.second;
    std::map<int, int> resources;
    for (const auto& entry : m_resourcePanel->getMapChoosedResource()) resources[entry.first] = entry.second;
    // Orders that do not need a hero may go without one; the message then carries hero id 0.
    const MemHero* hero = m_heroPanel->getSelectHero();
    m_sending = true;
    setStartTouchable(false);
    request(std::make_shared<Protocol::School::StartTroopRequest>(m_sourceCityId, m_targetCityId, hero ? hero->hid : 0,
                                                                  static_cast<int>(m_order), soldiers, resources, 0),
            "startTroop");
}

// ---- replies ----

void StartTroopDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (!message) return;
    // Only a failed march has something to restore. After a failed info request its arrival flag
    // stays false, so the panels are not filled from half of the data.
    if (isError) {
        if (message->getAction() == "startTroop") {
            m_sending = false;
            setStartTouchable(true);
        }
        return;
    }
    AppMessage* reply = message.get();
    if (auto* info = dynamic_cast<Protocol::School::GetStartTroopInfoRespons*>(reply)) {
        m_soldiers = info->soldierList;
        m_goods = info->goodsList;
        m_goodsValues = info->goodsList;
        m_heroes = info->heroList;
        m_technics.clear();
        // The map is emptied first so that technics of an earlier reply do not linger. If a tid
        // appears twice, the later entry wins.
        for (const MemStartTroopTechnic& technic : info->technics) m_technics[technic.tid] = technic;
        m_buffers = info->bufferList;
        showBufferLabels();
        m_resource = info->cityRes;
        m_groundBuildLevel = info->groundBuildLevel;
        m_dakBuildLevel = info->dakBuildLevel;
        m_infoArrived = true;
        if (m_targetArrived) refresh();
    } else if (auto* target = dynamic_cast<Protocol::School::GetStartTroopIndoByXYRespons*>(reply)) {
        // A tile without details gets a default record, so the flag of an earlier target cannot
        // influence the protection check.
        m_targetInfo = target->noGridInfo ? MemWorldCityInfo() : target->gridInfo;
        m_gridType = target->gridType;
        m_gridLevel = target->gridLevel;
        m_targetArrived = true;
        if (m_infoArrived) refresh();
    } else if (dynamic_cast<Protocol::School::StartTroopRespons*>(reply)) {
        m_sending = false;
        ServiceHooks::showToast(ServiceHooks::kSuccessToast, text("toast_message_start_troop_success"));
        hideDialog();
    }
}

void StartTroopDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    // The m_sending test means that a time-out while no march is on its way leaves the button as
    // it is.
    if (event == ResponseTimeOut && m_sending) {
        m_sending = false;
        setStartTouchable(true);
    }
}

// An unknown name gives nullptr. The argument itself must not be null, because a std::string is
// built from it.
engine::ui::Text* StartTroopDialog::getLabel(const char* which) const {
    const std::string name = which;
    if (name == "soldier") return m_soldierLabel;
    if (name == "food") return m_foodLabel;
    if (name == "load") return m_loadLabel;
    if (name == "time") return m_timeLabel;
    if (name == "atk") return m_attackLabel;
    if (name == "def") return m_defenceLabel;
    if (name == "wound") return m_woundLabel;
    return nullptr;
}

VH_REGISTER_DIALOG(StartTroopDialog, StartTroopDialog::kDialogType)
