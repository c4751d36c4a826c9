/*
 * Builds the top bar of the city from its layout and keeps texts, buttons and glows in step with
 * DataManager. init looks the widgets up once, adds the skeletal buttons over their holders and
 * starts two ticks a second apart, updatePerSecond and updateEvent. prepareShow fills the bar at
 * each showing; refreshShowLogin, called from there unless a new day has begun, sets m_loginShown,
 * which opens the login part of both ticks, and schedules updateTime for the online box and the
 * shop. Labels and buttons may be null, so updates go through the null-safe steps of BarWidgets or
 * test first.
 */
#include "View/City/Bar/CityTopBar.h"

#include <algorithm>

#include "Base/AudioManager.h"
#include "Core/GameController.h"
#include "Base/LocalStoreManager.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Model/MemCity.h"
#include "Model/MemTroop.h"
#include "Model/MemUser.h"
#include "Model/TaskRecords.h"
#include "Service/EventUtil.h"
#include "Service/TaskUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/MarkupEscape.h"
#include "Util/ResourceUtil.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "View/City/Bar/BarTimeText.h"
#include "View/City/Bar/BarWidgets.h"
#include "View/City/Bar/EnemyInfoEntryPanel.h"
#include "View/City/Bar/GuideScaleEffect.h"
#include "View/City/Bar/ScrollNewsTopBar.h"
#include "View/Guide/GuideManager.h"
#include "View/Widget/ChangeBrightnessAction.h"
#include "Core/Layout/MyGUIReader.h"
#include "View/Widget/SpineButton.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "base/RealToInt.h"
#include "spine/SkeletonAnimation.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using engine::Point;
using engine::Size;
using engine::ui::Widget;
using namespace BarWidgets;

namespace {

// Marks the pulse on the goal button's renderer, so that startTargetPulse and stopTargetPulse can
// remove just that action.
constexpr int kTargetPulseTag = 0x746770;
constexpr float kGuideEffectSeconds = 3.f;
const char* const kTroopAlarmSound = "music/battle_alarm.ogg";

// The array has kGuideButtonCount places. More paths than that do not compile; fewer leave null
// pointers at the end, which gatherGuideEffectButtons would turn into a std::string, and that is
// undefined. Change the constant together with the list.
const char* const kGuideWidgetPaths[CityTopBar::kGuideButtonCount] = {
    "pnl_shop_scale_pnl", "pnl_sign_scale_pnl", "pnl_trick_scale_pnl", "pnl_troop_scale_pnl",
    "pnl_back_scale_pnl", "pnl_spin_scale_pnl", "btn_task", "btn_activity",
    "btn_union", "btn_bind_benefit", "btn_union_help", "btn_goal",
};

} // namespace

// ---------------------------------------------------------------- building

bool CityTopBar::init() {
    if (!UnvisitableWidget::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) {
        engine::log("CityTopBar: layout %s cannot be read", kLayoutFile);
        return false;
    }
    // Has to come after the layout is read and before the steps below, which use the holders it
    // finds.
    if (!findWidgets()) return false;
    setLocalZOrder(0);
    if (m_banner) m_banner->setColor(engine::Color3B(180, 180, 180));
    // The cast on the task count is needed because a braced list in a range-for must have a single
    // element type. What is hidden here is shown later by refreshShowLogin, the ticks or the
    // recommended-task panel, once there is data for it.
    for (Widget* hidden : {m_unionButton, m_unionHelpButton, m_bindButton, m_recommendBack,
                           static_cast<Widget*>(m_taskCompleteCount), m_heroBack, m_foodBack, m_overBack,
                           m_enemyHolder, m_spinHolder, m_shopScalePanel})
        show(hidden, false);

    m_scrollNews = ScrollNewsTopBar::create();
    if (m_scrollNews) {
        m_scrollNews->setPosition(Point(0, 820));
        addChild(m_scrollNews);
    }
    addAnimatedButtons();
    m_enemyPanel = EnemyInfoEntryPanel::create();
    if (m_enemyPanel && m_enemyHolder) m_enemyHolder->addChild(m_enemyPanel);
    buildButtonTable();
    // Both ticks run from init on, so they can fire before refreshShowLogin has been called; what
    // depends on login data is therefore held back by m_loginShown.
    schedule(schedule_selector(CityTopBar::updatePerSecond), 1.f);
    schedule(schedule_selector(CityTopBar::updateEvent), 1.f);
    startBlinkAndPulse();
    gatherGuideEffectButtons();
    return true;
}

// Paths start at the bar itself, with a slash between parent and child, as in
// "btn_task/text_task_complete_count".
Widget* CityTopBar::getWidget(const std::string& path) const {
    return MyGUIReader::shareReader()->getChildByPath(const_cast<CityTopBar*>(this), path);
}

bool CityTopBar::findWidgets() {
    auto widget = [this](const char* path) { return getWidget(path); };
    // The cast makes a widget of another type count as missing, so the member stays null and
    // setText skips it.
    auto text = [this](const char* path) { return dynamic_cast<engine::ui::Text*>(getWidget(path)); };
    auto image = [this](const char* path) { return dynamic_cast<engine::ui::ImageView*>(getWidget(path)); };
    m_root = widget("imageview_top");
    m_cityButton = widget("btn_switchcity");
    m_cityName = text("btn_switchcity/text_cityname");
    m_cityLocation = text("btn_switchcity/text_citylocation");
    m_rankButton = widget("btn_rankinfo");
    m_rankNo = text("btn_rankinfo/text_rank_no");
    m_userName = text("btn_rankinfo/text_username");
    m_rankName = text("text_rank_name");
    m_rankIcon = image("imageview_rank_icon");
    m_purchaseButton = widget("btn_purchase");
    m_moneyCount = text("btn_purchase/text_money_count");
    m_avatar = image("imageview_avatar");
    m_resourcePanel = widget("panel_resource_detail");
    m_resWood = text("panel_resource_detail/lbl_res_wood");
    m_resIron = text("panel_resource_detail/lbl_res_iron");
    m_resFood = text("panel_resource_detail/lbl_res_food");
    m_resStone = text("panel_resource_detail/lbl_res_stone");
    m_resGold = text("panel_resource_detail/lbl_res_gold");
    m_troopRed = text("pnl_troop_scale_pnl/img_red/lbl_red");
    m_troopGreen = text("pnl_troop_scale_pnl/img_green/lbl_green");
    m_troopBlue = text("pnl_troop_scale_pnl/img_blue/lbl_blue");
    m_taskButton = widget("btn_task");
    m_taskCompleteCount = text("btn_task/text_task_complete_count");
    m_recommendBack = widget("btn_task/img_recommend_back");
    m_recommendContent = text("btn_task/img_recommend_back/lbl_content");
    m_activityButton = widget("btn_activity");
    m_activityTime = text("btn_activity/lbl_time");
    m_goalButton = widget("btn_goal");
    m_unionButton = widget("btn_union");
    m_unionHelpButton = widget("btn_union_help");
    m_helpCount = text("btn_union_help/lbl_help_count");
    m_bindButton = widget("btn_bind_benefit");
    m_banner = widget("btn_banner");
    m_heroBack = widget("img_hero_back");
    m_heroRemindButton = widget("img_hero_back/btn_remind_hero");
    m_heroRemindIcon = widget("img_hero_back/img_remind_hero");
    m_foodBack = widget("img_resource_back");
    m_foodRemindButton = widget("img_resource_back/btn_remind_food");
    m_foodRemindIcon = widget("img_resource_back/img_remind_food");
    m_overBack = widget("img_remind_back");
    m_overRemindButton = widget("img_remind_back/btn_remind_over");
    m_overRemindIcon = widget("img_remind_back/img_remind_over");
    m_enemyHolder = widget("pnl_enemy");
    m_signHolder = widget("pnl_sign_scale_pnl/pnl_sign");
    m_trickHolder = widget("pnl_trick_scale_pnl/pnl_trick");
    m_troopHolder = widget("pnl_troop_scale_pnl/pnl_troop");
    m_shopHolder = widget("pnl_shop_scale_pnl/pnl_shop");
    m_spinScalePanel = widget("pnl_spin_scale_pnl");
    m_spinHolder = widget("pnl_spin_scale_pnl/pnl_spin");
    m_spinFree = text("pnl_spin_scale_pnl/pnl_spin/lbl_free");
    m_backScalePanel = widget("pnl_back_scale_pnl");
    m_shopScalePanel = widget("pnl_shop_scale_pnl");
    m_shopTime = text("pnl_shop_scale_pnl/pnl_shop/lbl_time");
    m_boxTime = text("pnl_back_scale_pnl/lbl_time");
    // With markup on, text put into this label must be escaped first, as showRecommendTaskPanel
    // does.
    if (m_recommendContent) m_recommendContent->setHtmlEnabled(true);
    // The bar cannot work without its holders; the labels it can do without.
    if (!m_signHolder || !m_trickHolder || !m_troopHolder || !m_shopHolder || !m_spinHolder || !m_backScalePanel ||
        !m_enemyHolder) {
        // addAnimatedButtons uses the sign, trick, troop, shop and spin holders and the back panel
        // without a null test, so init has to stop here when one is absent.
        engine::log("CityTopBar: layout %s lacks a button holder", kLayoutFile);
        return false;
    }
    return true;
}

void CityTopBar::addAnimatedButtons() {
    // Makes a button from the .json and .atlas pair of that name, "box" giving Animation/box.json
    // and Animation/box.atlas, and returns it already added to its parent, which must not be null.
    // When it fails the member stays null and the rest of the bar is still built; skeletonOf and
    // show accept that null later.
    auto make = [](const char* name, Widget* parent, int z) -> SpineButton* {
        SpineButton* button = SpineButton::create(std::string("Animation/") + name + ".json",
                                                  std::string("Animation/") + name + ".atlas", 1.f);
        if (!button) {
            engine::log("CityTopBar: the %s button cannot be made", name);
            return nullptr;
        }
        button->setTouchEnabled(true);
        parent->addChild(button, z);
        return button;
    };
    const Point centre(0.5f, 0.5f);
    // Above everything the layout put into its holder.
    constexpr int kOnTop = 1000;

    if ((m_signButton = make("qiandao", m_signHolder, kOnTop))) {
        m_signButton->setPosition(Point(55, 55));
        m_signButton->setScale(0.85f);
        m_signButton->setWidgetsize(m_signHolder->getSize());
        // Leaves the button still; refreshShowLogin starts its animation if the player has not
        // signed today.
        resetPose(skeletonOf(m_signButton));
    }
    if ((m_trickButton = make("qingbao", m_trickHolder, 10000))) {
        if (auto* skeleton = skeletonOf(m_trickButton)) skeleton->setSkin("default");
        m_trickButton->setAnchorPoint(centre);
        m_trickButton->setPosition(Point(45, 45));
        m_trickButton->setWidgetsize(m_trickHolder->getSize());
    }
    if ((m_troopButton = make("xingjun", m_troopHolder, 10000))) {
        m_troopButton->setAnchorPoint(centre);
        m_troopButton->setPosition(Point(45, 45));
        m_troopButton->setWidgetsize(m_troopHolder->getSize());
    }
    if ((m_shopButton = make("huodong", m_shopHolder, 500))) {
        m_shopButton->setAnchorPoint(centre);
        m_shopButton->setPosition(Point(45, 45));
        m_shopButton->setWidgetsize(m_shopHolder->getSize());
        play(skeletonOf(m_shopButton), 0, "animation", true);
    }
    // This button is a child of the scale panel and not of m_spinHolder, which is why its position
    // is counted from the holder's. Hiding the holder does not hide the button, so
    // refreshShowLogin switches both.
    if (m_spinScalePanel && (m_spinButton = make("chouma", m_spinScalePanel, kOnTop))) {
        if (auto* skeleton = skeletonOf(m_spinButton)) skeleton->setSkin("default");
        m_spinButton->setScale(0.51f);
        m_spinButton->setAnchorPoint(centre);
        m_spinButton->setPosition(m_spinHolder->getPosition() + Point(65, 35));
        m_spinButton->setWidgetsize(Size(130, 200));
        play(skeletonOf(m_spinButton), 0, "animation", true);
        m_spinButton->setVisible(false);
    }
    if (m_spinFree) m_spinFree->setFontStyle(2);
    // Sits directly on the bar, and stays hidden until refreshShowLogin finds a nobility reward to
    // collect.
    if ((m_nobilityButton = make("juewei", this, 10))) {
        m_nobilityButton->setAnchorPoint(Point(0, 0));
        m_nobilityButton->setPosition(Point(0, 816));
        m_nobilityButton->setWidgetsize(Size(122, 92));
        if (auto* skeleton = skeletonOf(m_nobilityButton)) skeleton->setToSetupPose();
        m_nobilityButton->setVisible(false);
    }
    if ((m_boxButton = make("box", m_backScalePanel, 0))) {
        if (auto* skeleton = skeletonOf(m_boxButton)) skeleton->setSkin("default");
        play(skeletonOf(m_boxButton), 0, "box", true);
        m_boxButton->setAnchorPoint(centre);
        m_boxButton->setWidgetsize(Size(100, 100));
        m_boxButton->setVisible(false);
    }
    if (m_boxTime) {
        m_boxTime->setFontStyle(2);
        m_boxTime->setVisible(false);
    }
    // The sparks sit on the bar, over their holders.
    auto spark = [this](Widget* holder) -> engine::Node* {
        engine::SkeletonAnimation* node =
            engine::SkeletonAnimation::createWithFile("Animation/troopspark.json", "Animation/troopspark.atlas", 1.f);
        if (!node) return nullptr;
        // The holder's position is in its parent's space while the spark is a child of the bar, so
        // the point goes through world space. It is worked out once, here: a holder moved
        // afterwards does not take its spark along.
        const Point world = holder->getParent()->convertToWorldSpace(holder->getPosition() + Point(45, 45));
        node->setPosition(convertToNodeSpace(world));
        addNode(node, 20000);
        return node;
    };
    m_trickSpark = spark(m_trickHolder);
    m_troopSpark = spark(m_troopHolder);
    // Nothing glows yet; the two stop calls are used to set the resting state, with the flags
    // false and the "animation" loop running on each button.
    stopTrickGlow();
    stopGlowTroopInfo();
}

// Starts endless actions on the three reminders: the icons swing between opacity 110 and 255, 5/3
// seconds for a full cycle, and the buttons between scale 0.8 and 1 in one second. They are
// started once; later code only shows or hides the panels around them.
void CityTopBar::startBlinkAndPulse() {
    for (Widget* icon : {m_foodRemindIcon, m_heroRemindIcon, m_overRemindIcon}) {
        if (!icon) continue;
        icon->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeTo::create(5.f / 6.f, 110), engine::FadeTo::create(5.f / 6.f, 255))));
    }
    for (Widget* button : {m_foodRemindButton, m_heroRemindButton, m_overRemindButton}) {
        if (!button) continue;
        button->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(0.5f, 0.8f), engine::ScaleTo::create(0.5f, 1.f))));
    }
}

// Keeps just the widgets the layout really has, so hideGuideEffectButtons and
// showGuideEffectButtons can walk the list without null tests. Clearing first keeps a second call
// from adding duplicates.
void CityTopBar::gatherGuideEffectButtons() {
    m_guideWidgets.clear();
    for (const char* path : kGuideWidgetPaths) {
        if (Widget* widget = getWidget(path)) m_guideWidgets.push_back(widget);
    }
}

// ---------------------------------------------------------------- showing

void CityTopBar::prepareShow() {
    DataManager* data = DataManager::getInstance();
    glowOnShow();
    if (!data->getPointHeroIdList().empty()) askHeroDetail(data->getPointHeroIdList().front(), false);
    if (const MemCityResource* resource = data->getCityResource()) showResources(*resource);
    if (const MemCity* city = data->getCity()) {
        setText(m_cityName, city->name);
        // The city id packs both coordinates as y * 1000 + x: 345678 is shown as (678, 345).
        setText(m_cityLocation, "(" + std::to_string(city->cid % 1000) + ", " + std::to_string(city->cid / 1000) + ")");
    }
    if (m_scrollNews) m_scrollNews->showNextScrollNews();
    // On a new day the login data is asked for and refreshShowLogin is not called from here, so
    // the parts behind m_loginShown wait for it at a first showing.
    if (data->getIsNewDay()) {
        askLoginShowInfo(false);
    } else {
        const int expire = data->getGoldShopExpireTime();
        // An expiry of 0 is left alone; any other time that has already passed is asked for anew.
        if (expire != 0 && expire < now()) askGoldShopExpireTime();
        refreshShowLogin();
    }
    refreshRank();
    refreshNobility();
    refreshUserFace();
    refreshUserName();
    raiseRatingEvents();
}

// Raises a rating prompt when the first building of type 6 is at exactly level 3 or exactly level
// 5. Nothing is stored here, so the event is raised again at each showing at that level until its
// flag is set elsewhere.
void CityTopBar::raiseRatingEvents() {
    const MemBuilding* government = DataManager::getInstance()->getFirstBuildingInCity(6);
    if (!government) return;
    LocalStoreManager* store = LocalStoreManager::getInstance();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    if (government->level == 3 && !store->getBoolean("score_first_step", false)) bus->trigger(RatePromptFirstStep);
    // The defaults differ on purpose of the test: an absent "score_first_step_value" reads as true
    // and blocks the second prompt, so it needs a stored false, while an absent
    // "score_second_step" lets it through.
    if (government->level == 5 && !store->getBoolean("score_first_step_value", true) &&
        !store->getBoolean("score_second_step", false))
        bus->trigger(RatePromptSecondStep);
}

void CityTopBar::refreshShowLogin() {
    DataManager* data = DataManager::getInstance();
    refreshTroopItem();
    // From here on updatePerSecond also places the union, bind and shop widgets, and updateEvent
    // writes the activity time.
    m_loginShown = true;

    // Both counters are set before updateTime is scheduled, since that tick skips a counter that
    // is 0. An online time already reached gives 0 and opens the box at once.
    m_onlineLeft = secondsUntil(data->getNextOnlineRewardTime());
    setText(m_boxTime, TimeUtil::formatTimeSecondsToHMS(m_onlineLeft));
    if (m_onlineLeft == 0) openBoxAnimation();

    m_shopLeft = secondsUntil(data->getGoldShopExpireTime());
    schedule(schedule_selector(CityTopBar::updateTime), 1.f);
    m_timeScheduled = true;

    if (data->getCouldGetNobilityReward()) {
        if (m_banner) {
            // Stopping first keeps a second refresh from running two tints on the banner at the
            // same time.
            m_banner->stopAllActions();
            m_banner->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::TintTo::create(1.f, 255, 255, 255), engine::TintTo::create(1.f, 105, 105, 105))));
        }
        show(m_nobilityButton, true);
        play(skeletonOf(m_nobilityButton), 0, "animation", true);
    } else {
        if (m_banner) m_banner->stopAllActions();
        show(m_nobilityButton, false);
        play(skeletonOf(m_nobilityButton), 0, "budong", true);
    }

    if (m_enemyPanel) m_enemyPanel->prepareShow();
    // This only ever shows the holder; hiding it again when the alarm is over is left to
    // updatePerSecond.
    if (data->getIsWar() || data->getEnemyAlarm() > 0) show(m_enemyHolder, true);

    m_signedToday = data->getIsSignToday();
    if (!m_signedToday) play(skeletonOf(m_signButton), 0, "animation", true);

    const bool spin = data->getTurnPlayFree();
    show(m_spinHolder, spin);
    show(m_spinButton, spin);
    setText(m_troopBlue, std::to_string(data->getTotalUnionTroopCount()));
    if (data->getIsAllTargetFinish()) startTargetPulse();

    // showOnlineBox comes last because it reads both m_onlineStep and m_onlineLeft. A step of -1
    // hides the box and its timer.
    m_onlineStep = data->getOnlineStep();
    showOnlineBox();
}

// The box shows while online rewards are left; its timer only while the box is still shut.
void CityTopBar::showOnlineBox() {
    const bool boxShown = m_onlineStep != -1;
    show(m_boxButton, boxShown);
    show(m_boxTime, boxShown && m_onlineLeft > 0);
}

void CityTopBar::openBoxAnimation() {
    play(skeletonOf(m_boxButton), 0, "boxani", true);
    if (m_boxButton) m_boxButton->setWidgetsize(Size(100, 100));
    show(m_boxTime, false);
}

// Runs on the button's renderer and not on the button, so the stopAllActions of the guide effect,
// which also covers btn_goal, leaves the pulse alone. Removing the tagged action first keeps
// repeated calls from stacking pulses.
void CityTopBar::startTargetPulse() {
    engine::Node* renderer = m_goalButton ? m_goalButton->getVirtualRenderer() : nullptr;
    if (!renderer) return;
    renderer->stopActionByTag(kTargetPulseTag);
    engine::Action* pulse = brightnessPulse(0.8f, 1.f, 2.f);
    pulse->setTag(kTargetPulseTag);
    renderer->runAction(pulse);
}

void CityTopBar::stopTargetPulse() {
    engine::Node* renderer = m_goalButton ? m_goalButton->getVirtualRenderer() : nullptr;
    if (!renderer) return;
    renderer->stopActionByTag(kTargetPulseTag);
    // The pulse can be cut off anywhere between brightness 1 and 2, so the normal value has to be
    // put back by hand.
    renderer->setBrightness(1.f);
}

void CityTopBar::refreshRank() {
    const int rank = DataManager::getInstance()->getUser()->rank;
    // Rank 0 stands for no rank and is shown as "--".
    setText(m_rankNo, rank == 0 ? std::string("--") : std::to_string(rank));
}

void CityTopBar::refreshNobility() {
    DataManager* data = DataManager::getInstance();
    const MemNobilityInfo* nobility = data->getNobilityInfo();
    // Without both records the old rank name and icon stay as they are.
    if (!nobility || !data->getRealNobilityInfo()) return;
    setText(m_rankName, nobility->name);
    if (m_rankIcon) m_rankIcon->loadTexture(ResourceUtil::getPrestigeRankIcon(nobility->id));
}

void CityTopBar::refreshUserFace() {
    if (m_avatar) m_avatar->loadTexture(ResourceUtil::getAvatarIcon(DataManager::getInstance()->getUser()->face));
}

void CityTopBar::refreshUserName() { setText(m_userName, DataManager::getInstance()->getUser()->name); }

// The amounts are real numbers; the saturating conversion keeps one too large for long long at the
// limit, where a plain cast would be undefined. Amounts above 999 are shortened with one decimal,
// 12345 to "12.3k".
void CityTopBar::showResources(const MemCityResource& resource) {
    setText(m_resWood, StringUtil::intToFormatString(engine::realToIntSaturated<long long>(resource.wood), 1));
    setText(m_resIron, StringUtil::intToFormatString(engine::realToIntSaturated<long long>(resource.iron), 1));
    setText(m_resFood, StringUtil::intToFormatString(engine::realToIntSaturated<long long>(resource.food), 1));
    setText(m_resStone, StringUtil::intToFormatString(engine::realToIntSaturated<long long>(resource.rock), 1));
    setText(m_resGold, StringUtil::intToFormatString(engine::realToIntSaturated<long long>(resource.gold), 1));
}

// Sorts the player's troop queue by state: 4 counts as green, any other state as red. Entries with
// states 4, 1 and 2 give green 1 and red 2. The blue number does not come from this table but from
// the union troop count.
void CityTopBar::refreshTroopItem() {
    DataManager* data = DataManager::getInstance();
    int away = 0;
    int back = 0;
    for (const auto& entry : data->getTroopQueueTable()) {
        if (entry.second->troop.state == 4) {
            ++back;
        } else {
            ++away;
        }
    }
    setText(m_troopRed, std::to_string(away));
    setText(m_troopGreen, std::to_string(back));
    setText(m_troopBlue, std::to_string(data->getTotalUnionTroopCount()));
}

// ---------------------------------------------------------------- glows

void CityTopBar::startGlowTroopInfo() {
    m_troopGlow = true;
    // Must come before startRedTroop: resetPose clears the tracks and would wipe out the red loop.
    // It is needed because the resting loop plays on track 1 and the red one on track 0, so
    // starting red alone would leave both running.
    resetPose(skeletonOf(m_troopButton));
    startSparkTroop();
    startRedTroop();
    // The alarm sound is left out while the guide is running; the glow is shown all the same.
    if (!GuideManager::getInstance()->isGuideState())
        AudioManager::getInstance()->playEffect(kTroopAlarmSound, 1.f, 1.f);
}

void CityTopBar::startSparkTroop() {
    // Plays once, without a loop. The member is a plain Node, and if the spark was not made the
    // cast gives null, which play ignores.
    play(dynamic_cast<engine::SkeletonAnimation*>(m_troopSpark), 0, "animation", false);
}

void CityTopBar::startRedTroop() {
    engine::SkeletonAnimation* skeleton = skeletonOf(m_troopButton);
    if (!skeleton) return;
    skeleton->setSkin("red");
    skeleton->setAnimation(0, "red", true);
}

void CityTopBar::stopGlowTroopInfo() {
    m_troopGlow = false;
    engine::SkeletonAnimation* skeleton = skeletonOf(m_troopButton);
    resetPose(skeleton);
    play(skeleton, 1, "animation", true);
}

// The same order as for the troop button: clear the resting loop on track 1, then play red on
// track 0. Here there is neither a skin change nor a sound.
void CityTopBar::startTrickGlow() {
    m_trickGlow = true;
    engine::SkeletonAnimation* skeleton = skeletonOf(m_trickButton);
    resetPose(skeleton);
    play(skeleton, 0, "red", true);
    play(dynamic_cast<engine::SkeletonAnimation*>(m_trickSpark), 0, "animation", false);
}

void CityTopBar::stopTrickGlow() {
    m_trickGlow = false;
    engine::SkeletonAnimation* skeleton = skeletonOf(m_trickButton);
    resetPose(skeleton);
    play(skeleton, 1, "animation", true);
}

// ---------------------------------------------------------------- recommended task

MemTaskItemInfo CityTopBar::getRecommendTaskItem() const { return TaskUtil::getRecommendTaskItem(); }

void CityTopBar::showRecommendTaskPanel(const MemTaskItemInfo& task) {
    // A stored true keeps the panel hidden; with nothing stored the value is false and the panel
    // shows.
    show(m_recommendBack, !LocalStoreManager::getInstance()->getBoolean("is_show_tasktag", false));
    // Server text in a markup label.
    setText(m_recommendContent, MarkupEscape::escape(task.summary));
    // Remembered so that updatePerSecond fills the panel only when the recommended task changes,
    // not every second.
    m_recommendTaskId = task.tid;
}

void CityTopBar::hideRecommendTaskPanel() { show(m_recommendBack, false); }

// ---------------------------------------------------------------- timers

void CityTopBar::updatePerSecond(float) {
    DataManager* data = DataManager::getInstance();
    show(m_enemyHolder, data->getEnemyAlarm() > 0 || data->getIsWar());
    // Reads the visibility set on the line above, so the order matters: with the enemy holder
    // shown the help button sits 90 lower.
    if (m_unionHelpButton) m_unionHelpButton->setPositionY(isShown(m_enemyHolder) ? 496.f : 586.f);

    if (m_loginShown) {
        // The union and bind buttons move up by 100 while the spin holder is hidden. With it
        // hidden, union stands at 350 and bind at 250; if the union button is hidden too, bind
        // takes over 350.
        const float d = isShown(m_spinHolder) ? 0.f : 100.f;
        const bool unionShown = !data->getHasUnionOnce();
        if (m_unionButton) {
            m_unionButton->setPositionY(d + 250.f);
            m_unionButton->setVisible(unionShown);
        }
        const MemAccountBinding* binding = data->getAccountBinding();
        // Missing binding data counts as not bound, so the button is shown.
        const bool bound = binding && (binding->emailBound || binding->facebookBound);
        if (m_bindButton) {
            // The union button's visibility must already be set for this tick, as it decides which
            // place is free.
            m_bindButton->setPositionY(isShown(m_unionButton) ? d + 150.f : d + 250.f);
            m_bindButton->setVisible(!bound);
        }
        if (m_signedToday) resetPose(skeletonOf(m_signButton));
        show(m_shopScalePanel, m_shopLeft > 0);
    }

    if (const MemCityResource* resource = data->getCityResource()) {
        // Compares what is produced with what the army eats: 500 against 620 gives -120 and shows
        // the reminder, while an even balance does not.
        const bool foodFalling = resource->foodAdd - resource->foodArmyUse < 0;
        show(m_foodBack, foodFalling);
        if (foodFalling && m_heroBack) m_heroBack->setPositionX(366.f);
        // One resource above its limit is enough; a store that is exactly full does not count.
        show(m_overBack, resource->food > resource->foodMax || resource->iron > resource->ironMax ||
                             resource->rock > resource->rockMax || resource->wood > resource->woodMax ||
                             resource->gold > resource->goldMax);
        showResources(*resource);
    }

    const int finished = data->getTaskCompleteCount();
    show(m_taskCompleteCount, finished >= 1);
    if (finished >= 1) setText(m_taskCompleteCount, std::to_string(finished));
    setText(m_moneyCount, std::to_string(data->getUser()->money));
    if (const MemCity* city = data->getCity()) setText(m_cityName, city->name);

    const MemTaskItemInfo task = getRecommendTaskItem();
    if (task.tid == 0 || task.state == 1) {
        hideRecommendTaskPanel();
        // Forgetting the id lets the same task open the panel again if it is recommended later.
        m_recommendTaskId = 0;
    } else if (task.tid != m_recommendTaskId) {
        showRecommendTaskPanel(task);
    }

    const int helpCount = data->getHelpQueueCount();
    // The help button needs both a union and at least one request. The label stops at
    // kMaxHelpCount, however many there are.
    if (data->getUser()->unionId < 1 || helpCount < 1) {
        show(m_unionHelpButton, false);
    } else {
        show(m_unionHelpButton, true);
        setText(m_helpCount, std::to_string(std::min(helpCount, kMaxHelpCount)));
    }
}

void CityTopBar::updateEvent(float) {
    if (!m_loginShown) return;
    // The first value picks the text; the second is used only in case 0, as the time being counted
    // down to. Any other first value leaves the old text standing.
    const std::pair<int, int> event = EventUtil::getMainEventShow();
    LocalizationManager* strings = LocalizationManager::getInstance();
    switch (event.first) {
    case 0:
        setText(m_activityTime, BarTimeText::countdown(engine::realToIntSaturated<long long>(event.second - now())));
        break;
    case 1:
        setText(m_activityTime, strings->getString("main_ui_event_time_event_will_start"));
        break;
    case 2:
        setText(m_activityTime, strings->getString("main_ui_event_time_event_ended"));
        break;
    case 3:
        setText(m_activityTime, strings->getString("main_ui_event_time_no_event"));
        break;
    default:
        break;
    }
}

void CityTopBar::updateTime(float) {
    DataManager* data = DataManager::getInstance();
    // Both counters are worked out again from the target time and not counted down by one, so late
    // ticks add no error. Each part falls silent once its counter is 0.
    if (m_onlineLeft > 0) {
        m_onlineLeft = secondsUntil(data->getNextOnlineRewardTime());
        setText(m_boxTime, TimeUtil::formatTimeSecondsToHMS(m_onlineLeft));
        engine::SkeletonAnimation* box = skeletonOf(m_boxButton);
        resetPose(box);
        play(box, 0, "box", true);
        if (m_boxButton) m_boxButton->setWidgetsize(Size(100, 100));
        // Runs in the one tick in which the counter reaches 0; "boxani" takes the place of the
        // "box" loop just started on the same track.
        if (m_onlineLeft == 0) {
            play(box, 0, "boxani", true);
            if (m_boxButton) {
                m_boxButton->setAnchorPoint(Point(0.5f, 0.25f));
                m_boxButton->setWidgetsize(Size(100, 100));
            }
            show(m_boxTime, false);
        } else {
            show(m_boxTime, true);
        }
    }
    if (m_shopLeft > 0) {
        const int expire = data->getGoldShopExpireTime();
        m_shopLeft = secondsUntil(expire);
        if (m_shopLeft > 0) {
            setText(m_shopTime, BarTimeText::countdown(m_shopLeft));
        } else if (now() >= expire) {
            // m_shopLeft is 0 now, so this part is not entered again and the request goes out
            // once, until a new time sets the counter. With 0.4 seconds to go the whole seconds
            // are also 0, but the time is not reached, and the last branch keeps the tick alive.
            askGoldShopExpireTime();
        } else {
            // Not quite there: look again next second.
            m_shopLeft = 1;
        }
    }
}

// ---------------------------------------------------------------- guide

void CityTopBar::hideGuideEffectButtons() {
    m_guideButtonsShown = false;
    // Scale 0 hides the widgets without touching their visible flag, which refreshShowLogin and
    // updatePerSecond go on setting for some of them.
    for (Widget* widget : m_guideWidgets) widget->setScale(0.f);
}

void CityTopBar::showGuideEffectButtons() {
    m_guideButtonsShown = true;
    for (Widget* widget : m_guideWidgets) showGuideEffectButtonsCallBack(widget);
}

// Lets a widget pop in with three actions side by side, each after the same 1/15 second. Opacity
// is full after 0.3 seconds, just as the scale peaks at 1.1 and the brightness at 1.5; both are
// back at 1 after about 0.47 seconds.
void CityTopBar::showGuideEffectButtonsCallBack(Widget* widget) {
    const float delay = 1.f / 15.f;
    const float grow = 7.f / 30.f;
    const float settle = 1.f / 6.f;
    widget->setScale(0.f);
    widget->setOpacity(0);
    // Has to stand before the three new actions, or it would cancel them. It also ends an earlier
    // run that is still going.
    widget->stopAllActions();
    widget->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::ScaleTo::create(grow, 1.1f),
                                               engine::ScaleTo::create(settle, 1.f)));
    widget->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(grow)));
    widget->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                               ChangeBrightnessAction::create(grow, 1.f, 1.5f),
                                               ChangeBrightnessAction::create(settle, 1.5f, 1.f)));
    GuideScaleEffect* effect = GuideScaleEffect::create();
    Widget* parent = dynamic_cast<Widget*>(widget->getParent());
    // Without an effect or a widget parent only the flash is left out; the pop-in above is already
    // running.
    if (!effect || !parent) return;
    effect->setPosition(widget->getPosition());
    // Added beside the widget and not inside it, so the effect does not take on the widget's
    // growing scale; one z step higher puts it in front.
    parent->addChild(effect, widget->getLocalZOrder() + 1);
    effect->playOnce(kGuideEffectSeconds);
}
