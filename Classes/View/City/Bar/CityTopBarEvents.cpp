// The top bar's requests, their replies and the game events it follows.
#include "View/City/Bar/CityTopBar.h"

#include "Core/GameController.h"
#include "Service/RecruitUtil.h"
#include "Service/ServiceHooks.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemHero.h"
#include "Model/MemUser.h"
#include "Net/AppMessage.h"
#include "Protocol/EventMessages.h"
#include "Protocol/OfficeMessages.h"
#include "Protocol/ShopMessages.h"
#include "Util/TimeUtil.h"
#include "View/City/Bar/BarWidgets.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/HeroRecordView.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/Dialog/PopupDialog.h"
#include "Core/Dialog/ListenerCleanup.h"

using namespace BarWidgets;

namespace {

// Each request's listener is given 20 seconds (20000 ms).
constexpr int64_t kTimeoutMillis = 20000;

// Events the bar registers for in onEnter. A new case in onTriggerEvent also needs its event here,
// or the bar is not called for it.
const LogicTriggerEvent kEvents[] = {
    TroopQueueAdded, TroopQueueRemoved, TroopQueueChanged, AllQueuesRefreshed, AllTroopQueuesRefreshed,
    RealNobilityChanged, NobilityChanged, RankChanged, HeroDismissed, HeroPointsChanged, UserFaceChanged,
    UserNameChanged, OnlineRewardTaken, SignRewardTaken, LotterySpun, NewDay, TrickUsedOnPlayer,
    BufferDialogOpened, HeroLevelUp, NobilityRewardTaken, BuildingTagSwitched, UnionTroopCountChanged,
    TargetFinished, TargetRewardTaken,
};

// Adds the listener before sending, so it is in place when the reply comes. It is keyed by the
// request's type and action, the pair that onResponse compares.
void sendWithListener(CityTopBar* bar, std::shared_ptr<AppMessage> request, bool showRequesting) {
    GameController::getInstance()->addResponseEventListener(request->getType(), request->getAction(), bar,
                                                            &CityTopBar::onResponse, showRequesting, kTimeoutMillis);
    // The pointer is moved only now, because the lines above still read the type and action from
    // it.
    ServiceHooks::sendRequest(std::move(request));
}

} // namespace

void CityTopBar::onEnter() {
    UnvisitableWidget::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event : kEvents) bus->regTrigger(event, this, &CityTopBar::onTriggerEvent);
}

void CityTopBar::onExit() {
    UnvisitableWidget::onExit();
    // The cast to const void* gives the address of the whole object. With several base classes, a
    // pointer to one of them can differ from that address, and removal by it could miss the
    // listeners.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
}

void CityTopBar::askHeroDetail(int hid, bool showRequesting) {
    sendWithListener(this, std::make_shared<Protocol::Office::GetHeroDetailRequest>(hid), showRequesting);
}

void CityTopBar::askLoginShowInfo(bool showRequesting) {
    sendWithListener(this, std::make_shared<Protocol::Event::GetLoginShowInfoRequest>(), showRequesting);
}

void CityTopBar::askGoldShopExpireTime() {
    sendWithListener(this, std::make_shared<Protocol::Shop::GetGoldShopExpireTimeRequest>(), false);
}

// The refusal of a hero request is handled before the general error exit; otherwise the reminder
// button would stay blocked until the time-out. Errors of other requests leave the hero wait
// running.
void CityTopBar::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError && message && m_heroDetailPending && message->typeRef() == "Office" &&
        message->actionRef() == "getHeroDetail")
        endHeroDetailWait();
    if (isError || !message) return;
    const std::string& type = message->typeRef();
    const std::string& action = message->actionRef();
    if (type == "Office" && action == "getHeroDetail") {
        onHeroDetail(*message);
    } else if (type == "Event" && action == "getLoginShowInfo") {
        refreshShowLogin();
    } else if (type == "Shop" && action == "getGoldShopExpireTime") {
        // The time comes from the store and not from the reply, so the store must already hold the
        // new value when this runs.
        m_shopLeft = secondsUntil(DataManager::getInstance()->getGoldShopExpireTime());
        show(m_shopScalePanel, m_shopLeft > 0);
    }
}

// Serves both kinds of ask: each reply updates the reminder, but only one to a touch goes on to
// the popup.
void CityTopBar::onHeroDetail(const AppMessage& message) {
    const auto* reply = dynamic_cast<const Protocol::Office::GetHeroDetailResponse*>(&message);
    if (!reply) return;
    if (reply->hero.state == 0 || reply->hero.state == 1) {
        m_hero = reply->hero;
        // With the food reminder hidden, the hero reminder moves to x 430; with it shown, the
        // position stays as it is.
        if (m_heroBack && !isShown(m_foodBack)) m_heroBack->setPositionX(430.f);
        show(m_heroBack, true);
    } else {
        show(m_heroBack, false);
    }
    // The wait ends before the popup is made, so the button works again even if no popup can be
    // created.
    if (!m_heroDetailPending) return;
    endHeroDetailWait();
    // The type is shared with the city summary: the class name picks the hero popup.
    BaseDialog* dialog = DialogRegistry::create(DialogTypes::kHeroDetail, "HeroDetailDialog");
    // The same dialog is used through two types: HeroRecordView takes the hero and is required,
    // while PopupDialog only sets where the animation starts and may be missing.
    auto* heroView = dynamic_cast<HeroRecordView*>(dialog);
    if (!heroView) return;
    heroView->prepareShow(m_hero);
    auto* popup = dynamic_cast<PopupDialog*>(dialog);
    if (m_heroBack && popup) popup->setEnterAnimateOriginPosition(m_heroBack->getWorldPosition());
    ViewController::getInstance()->showDialog(dialog, nullptr);
}

void CityTopBar::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    // Troop events are offered to the shared troop handler first; those it takes never reach the
    // switch.
    if (onTroopEvent(event)) return;
    DataManager* data = DataManager::getInstance();
    switch (event) {
    case RealNobilityChanged:
    case NobilityChanged:
        refreshNobility();
        break;
    case RankChanged:
        refreshRank();
        break;
    case HeroDismissed:
        if (data->getPointHeroIdList().empty()) show(m_heroBack, false);
        break;
    case HeroPointsChanged: {
        const MemHero* hero = args.getPointer<MemHero>(0);
        // Goes on only when the hero has no free points left; while some remain, the reminder
        // stays as it is.
        if (!hero || RecruitUtil::getMaxFreePoints(*hero) != 0) break;
        // A reference to the store's own list, so the pop changes the store. With ids 7 and 9, 7
        // is removed and 9 is asked for; with 7 alone, the list becomes empty and the reminder
        // hides.
        std::list<int>& ids = data->getPointHeroIdList();
        if (!ids.empty()) ids.pop_front();
        if (!ids.empty()) {
            askHeroDetail(ids.front(), false);
        } else {
            show(m_heroBack, false);
        }
        break;
    }
    case UserFaceChanged:
        refreshUserFace();
        break;
    case UserNameChanged:
        refreshUserName();
        break;
    case OnlineRewardTaken:
        m_onlineStep = data->getOnlineStep();
        // At step -1 there is no next reward, so the time and its text are left alone. At step 2
        // with 30 seconds to go, the text shows them and the box stays shut; with 0 seconds it
        // opens at once.
        if (m_onlineStep != -1) {
            m_onlineLeft = secondsUntil(data->getNextOnlineRewardTime());
            setText(m_boxTime, TimeUtil::formatTimeSecondsToHMS(m_onlineLeft));
        }
        showOnlineBox();
        if (m_onlineStep != -1 && m_onlineLeft == 0) openBoxAnimation();
        break;
    // Updates the store and the bar's own copy together so that the two agree.
    case SignRewardTaken:
        data->setIsSignToday(true);
        m_signedToday = true;
        break;
    case LotterySpun:
        show(m_spinHolder, false);
        show(m_spinButton, false);
        break;
    case NewDay:
        askLoginShowInfo(true);
        break;
    // Trick 9 is matched by target player and trick 8 by city. Trick 8 on city 5 starts the glow
    // whenever 5 is the current city, whoever the target is.
    case TrickUsedOnPlayer: {
        const int trick = args.getInt(0);
        const int city = args.getInt(1);
        const int target = args.getInt(2);
        if ((trick == 9 && target == data->getUser()->uid) || (trick == 8 && city == data->getCurrentCityId()))
            startTrickGlow();
        break;
    }
    case BufferDialogOpened:
        stopTrickGlow();
        break;
    // Asks for the first hero in the store's list, which need not be the one that gained the
    // level.
    case HeroLevelUp:
        if (args.getInt(0) == data->getCurrentCityId() && !data->getPointHeroIdList().empty())
            askHeroDetail(data->getPointHeroIdList().front(), false);
        break;
    case NobilityRewardTaken:
        // Ends the banner's running actions first, then puts the button on its "budong" loop and
        // hides it.
        if (m_banner) m_banner->stopAllActions();
        play(skeletonOf(m_nobilityButton), 0, "budong", true);
        show(m_nobilityButton, false);
        break;
    // Only a first argument of 1 matters here. If the second is true the panel is hidden; if false
    // only the id is cleared, which makes onRecommendTask ignore touches.
    case BuildingTagSwitched:
        if (args.getInt(0) != 1) break;
        if (args.getBool(1)) {
            hideRecommendTaskPanel();
        } else {
            m_recommendTaskId = 0;
        }
        break;
    case UnionTroopCountChanged:
        setText(m_troopBlue, std::to_string(data->getTotalUnionTroopCount()));
        break;
    case TargetFinished:
        startTargetPulse();
        break;
    case TargetRewardTaken:
        stopTargetPulse();
        break;
    default:
        break;
    }
}
