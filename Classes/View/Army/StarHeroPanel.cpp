/*
 * Fetches a star hero offer from the server, shows it and sends the hire request. Requests go out
 * from getHero() and onButtonClick(), and both replies come back to onResponse(), which stores the
 * hero and its countdown and leads, directly or through the success dialog, to refresh(). update()
 * counts the offer down and calls getHero() again when the time is up. init() must have succeeded
 * before the rest runs, because the other methods use the widgets it finds without checking them.
 */
#include "View/Army/StarHeroPanel.h"

#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/HotelMessages.h"
#include "Service/RecruitUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/MarkupEscape.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Army/HeroLabels.h"
#include "View/Army/RecruitNeeds.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/RecruitHeroBufInfo.h"
#include "View/Widget/THNeedPanel.h"
#include "View/Widget/WidgetLookup.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {

constexpr const char* kOwner = "StarHeroPanel";
constexpr float kBackHeight = 1060.f;

// Whole seconds of a countdown that is above 0.
long long wholeSeconds(float countdown) { return engine::realToInt<long long>(countdown).value_or(0); }

} // namespace

bool StarHeroPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kBackHeight), -1);
    using WidgetLookup::widgetAt;
    using engine::ui::Text;
    m_info = WidgetLookup::childAt(this, "panel_refresh/pnl_info", kOwner);
    m_name = widgetAt<Text>(m_info, "lbl_name", kOwner);
    m_level = widgetAt<Text>(m_info, "lbl_level", kOwner);
    m_salary = widgetAt<Text>(m_info, "img_salary_back/lbl_salary", kOwner);
    Text* leaveTitle = widgetAt<Text>(m_info, "lbl_leave_time_title", kOwner);
    m_leaveTime = widgetAt<Text>(m_info, "lbl_leave_time", kOwner);
    m_intro = widgetAt<Text>(m_info, "lbl_intro", kOwner);
    m_affairs = widgetAt<Text>(m_info, "lbl_affair", kOwner);
    m_leadership = widgetAt<Text>(m_info, "lbl_leadership", kOwner);
    m_bravery = widgetAt<Text>(m_info, "lbl_bravery", kOwner);
    m_wisdom = widgetAt<Text>(m_info, "lbl_wisdom", kOwner);
    m_avatar = WidgetLookup::childAt(m_info, "pnl_avatar", kOwner);
    m_recruit = widgetAt<engine::ui::Button>(this, "btn_recruit", kOwner);
    m_cost = widgetAt<Text>(this, "btn_recruit/img_cost_back/lbl_cost", kOwner);
    m_needHolder = WidgetLookup::childAt(this, "pnl_need", kOwner);
    engine::ui::Widget* bufHolder = WidgetLookup::childAt(this, "pnl_buf", kOwner);
    // A layout that lacks one of these widgets fails the whole init, so later code can use these
    // members without null checks.
    if (!m_name || !m_level || !m_salary || !leaveTitle || !m_leaveTime || !m_intro || !m_affairs || !m_leadership ||
        !m_bravery || !m_wisdom || !m_avatar || !m_recruit || !m_cost || !m_needHolder || !bufHolder)
        return false;
    HeroLabels::placeRightOf(m_leaveTime, leaveTitle);
    m_face = HeroFace::create();
    m_buf = RecruitHeroBufInfo::create();
    if (!m_face || !m_buf) return false;
    m_avatar->addChild(m_face);
    m_avatar->setSize(m_face->getSize());
    bufHolder->addChild(m_buf);
    bufHolder->setSize(m_buf->getSize());
    m_recruit->addTouchEventListener(this, &StarHeroPanel::onButtonClick);
    // Negative means no offer is running, so update(), scheduled next, stays idle until a reply
    // sets a countdown.
    m_countdown = -1.f;
    scheduleUpdate();
    return true;
}

engine::ui::Text* StarHeroPanel::getLabel(const char* path) const {
    return dynamic_cast<engine::ui::Text*>(MyGUIReader::shareReader()->getChildByPath(m_info, path));
}

void StarHeroPanel::prepareShow(int buildingId) {
    m_buildingId = buildingId;
    // Until dialogShowEnded() has run, only the id is stored; that method sends the first request,
    // and later calls here ask for a fresh offer.
    if (m_shownEnded) getHero();
}

void StarHeroPanel::dialogShowEnded() {
    if (m_shownEnded) return;
    m_shownEnded = true;
    getHero();
}

void StarHeroPanel::getHero() {
    // Stopping the countdown first keeps update() from sending another request each frame while
    // the reply is pending.
    m_countdown = -1.f;
    GameController::getInstance()->addResponseEventListener("Hotel", "getStarHero", this, &StarHeroPanel::onResponse,
                                                            true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Hotel::GetStarHeroRequest>(DataManager::getInstance()->getCurrentCityId()));
}

void StarHeroPanel::update(float dt) {
    // A negative value waits for a reply, while exactly 0 goes on to the request below. With 0.4
    // left and a dt of 0.5 the value becomes -0.1 and the next offer is asked for; a reply with 0
    // seconds leads to a new request on the next update.
    if (m_countdown < 0) return;
    if (m_countdown > 0) m_countdown -= dt;
    if (m_countdown > 0) {
        m_leaveTime->setText(TimeUtil::formatTimeSecondsToHMS(SaturatingMath::to32(wholeSeconds(m_countdown))));
    } else {
        getHero();
    }
}

void StarHeroPanel::refresh() {
    m_face->refresh(m_hero.face, m_hero.star, m_avatar->getSize());
    HeroLabels::showNameAndLevel(m_name, m_level, m_hero.name, m_hero.level);
    const int affairs = RecruitUtil::sumAffairs(m_hero);
    const int bravery = RecruitUtil::sumBravery(m_hero);
    const int wisdom = RecruitUtil::sumWisdom(m_hero);
    m_salary->setText(HeroLabels::salaryText(m_hero.level, affairs, bravery, wisdom));
    m_leaveTime->setText(TimeUtil::getDurationStringSeconds(m_countdown > 0 ? wholeSeconds(m_countdown) : 0));
    HeroLabels::showSums(m_hero, m_affairs, m_leadership, m_bravery, m_wisdom);
    // The pointer is to the member, so it stays valid as long as the panel, though a later reply
    // overwrites the hero behind it.
    m_buf->prepareShow(&m_hero);

    // The rows depend on the offer and on the user's money, so the old panel is removed and a new
    // one built; otherwise panels would pile up in the holder.
    if (m_needs) m_needHolder->removeChild(m_needs, true);
    m_needs = RecruitNeeds::addPanel(m_needHolder, false);
    const int freeSlots = RecruitUtil::getFreeHeroSlots();
    const MemUser* user = DataManager::getInstance()->getUser();
    const int money = user ? user->money : 0;
    RecruitNeeds::addSlotRow(m_needs, freeSlots);
    RecruitNeeds::addPriceRow(m_needs, "resource_name_money", m_hero.moneyNeed, money, THNeedBuyNow);

    m_cost->setText(std::to_string(m_hero.moneyNeed));
    // Both needs must hold, and an exact amount is enough: with one free slot and a price of 500,
    // 500 lights the button and 499 does not.
    setLit(m_recruit, freeSlots > 0 && money >= m_hero.moneyNeed);
    m_intro->setText(m_hero.introduce);
}

void StarHeroPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || sender != m_recruit) return;
    GameController::getInstance()->addResponseEventListener("Hotel", "recruitStarHero", this,
                                                            &StarHeroPanel::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Hotel::RecruitStarHeroRequest>(DataManager::getInstance()->getCurrentCityId(),
                                                                   m_hero.id));
}

void StarHeroPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // An error leaves the state as it is: after getHero() the countdown stays at -1 and update()
    // stays idle, while after a hire attempt it goes on running.
    if (isError || !message) return;
    if (auto* offer = dynamic_cast<Protocol::Hotel::GetStarHeroRespons*>(message.get())) {
        m_hero = offer->hero;
        m_countdown = static_cast<float>(offer->freshTime);
        refresh();
    } else if (auto* hired = dynamic_cast<Protocol::Hotel::RecruitStarHeroRespons*>(message.get())) {
        DataManager::getInstance()->getUser()->refresh(hired->user);
        const std::string hiredName = m_hero.name;
        if (CommonWarningDialog* success = CommonWarningDialog::create()) {
            LocalizationManager* strings = LocalizationManager::getInstance();
            success->prepareShow(strings->getString("starhero_recruit_success_title"),
                                 strings->getFormattedString("starhero_recruit_success_content",
                                                             {MarkupEscape::escape(hiredName)}),
                                 false, false);
            success->setDialogNormal();
            success->setEventCallFunc(this, &StarHeroPanel::onSuccessDialogEvent);
            ViewController::getInstance()->showDialog(success);
        }
        // The hire reply already carries the next offer. It is stored after the dialog text has
        // taken the old name, and the hero's labels change when the dialog's event calls
        // refresh().
        m_hero = hired->hero;
        m_countdown = static_cast<float>(hired->freshTime);
    }
}

void StarHeroPanel::onSuccessDialogEvent(engine::Ref*, WarningDialogEventType) { refresh(); }
