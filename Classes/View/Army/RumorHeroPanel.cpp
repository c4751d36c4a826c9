/*
 * Fills the rumour tab and runs its three requests through one reply handler. prepareShow asks for
 * the list; refresh turns the reply into rows and triggers RumorHeroChosen for the first one;
 * onTriggerEvent marks the chosen row and asks for its detail; onResponse stores that detail and
 * refreshDetail draws it. The ask button sends askDetail, whose reply adds one sighting to the
 * stored ones and draws the detail again. Apart from this, update animates the two marker rings on
 * each frame from the single phase m_pulse.
 */
#include "View/Army/RumorHeroPanel.h"

#include <algorithm>
#include <cmath>

#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Protocol/HotelMessages.h"
#include "Service/RecruitUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "View/Army/HeroLabels.h"
#include "View/Army/RumorCompass.h"
#include "View/Army/RumorHeroItem.h"
#include "View/Army/RumorHistoryItem.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/RecruitHeroBufInfo.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {

constexpr const char* kOwner = "RumorHeroPanel";
constexpr float kBackHeight = 1060.f;
// Half of kPulsePeriod (0.8), so one ring is halfway through its growth when the other starts
// anew. If the period changes, this has to change with it.
constexpr float kSecondRingOffset = 0.4f;

int currentCityId() { return DataManager::getInstance()->getCurrentCityId(); }

} // namespace

// Fails as a whole when a widget is missing, so the other methods use the members without null
// checks.
bool RumorHeroPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kBackHeight), -1);
    using WidgetLookup::widgetAt;
    using engine::ui::Text;
    m_list = widgetAt<engine::ui::ListView>(this, "panel_refresh/img_back/list_hero", kOwner);
    m_info = WidgetLookup::childAt(this, "pnl_info", kOwner);
    m_name = widgetAt<Text>(m_info, "lbl_name", kOwner);
    m_intro = widgetAt<Text>(m_info, "lbl_intro", kOwner);
    m_affairs = widgetAt<Text>(m_info, "lbl_affair", kOwner);
    m_leadership = widgetAt<Text>(m_info, "lbl_leadership", kOwner);
    m_bravery = widgetAt<Text>(m_info, "lbl_bravery", kOwner);
    m_wisdom = widgetAt<Text>(m_info, "lbl_wisdom", kOwner);
    m_salary = widgetAt<Text>(m_info, "img_salary_back/lbl_salary", kOwner);
    m_avatar = WidgetLookup::childAt(m_info, "pnl_avatar", kOwner);
    m_level = widgetAt<Text>(m_info, "lbl_level", kOwner);
    engine::ui::Widget* bufHolder = WidgetLookup::childAt(m_info, "pnl_buf_back", kOwner);
    m_ask = widgetAt<engine::ui::Button>(this, "img_rumor_option_back/btn_rumor", kOwner);
    m_price = widgetAt<Text>(this, "img_rumor_option_back/btn_rumor/img_money_back/lbl_money", kOwner);
    m_description = widgetAt<Text>(this, "img_rumor_option_back/lbl_rumor_des", kOwner);
    m_lastRumor = widgetAt<Text>(this, "img_rumor_option_back/lbl_last_rumor", kOwner);
    m_marker = WidgetLookup::childAt(this, "img_rumor_option_back/img_map/pnl_pos", kOwner);
    m_rings[0] = WidgetLookup::childAt(m_marker, "img_pos_bottom_1", kOwner);
    m_rings[1] = WidgetLookup::childAt(m_marker, "img_pos_bottom_2", kOwner);
    // bufHolder is checked here although it is no member: the buff display is added to it below.
    if (!m_list || !m_name || !m_intro || !m_affairs || !m_leadership || !m_bravery || !m_wisdom || !m_salary ||
        !m_avatar || !m_level || !bufHolder || !m_ask || !m_price || !m_description || !m_lastRumor || !m_marker ||
        !m_rings[0] || !m_rings[1])
        return false;
    m_face = HeroFace::create();
    m_buf = RecruitHeroBufInfo::create();
    m_history = RumorHistoryItem::create();
    if (!m_face || !m_buf || !m_history) return false;
    m_avatar->addChild(m_face);
    bufHolder->addChild(m_buf);
    // The sighting row takes the same place and parent as the "no history" label. refreshDetail
    // shows exactly one of the two, so they never overlap.
    m_history->setPosition(m_lastRumor->getPosition());
    m_history->setVisible(false);
    m_lastRumor->getParent()->addChild(m_history);
    m_ask->addTouchEventListener(this, &RumorHeroPanel::onButtonClick);
    // Comes after all checks because update uses both rings without testing them.
    scheduleUpdate();
    return true;
}

// Listens for the choice of a row, whether it comes from a touch on a row or from refresh choosing
// the first one.
void RumorHeroPanel::onEnter() {
    BuildingTabPanel::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(RumorHeroChosen, this,
                                                                            &RumorHeroPanel::onTriggerEvent);
}

// The path is relative to the hero's info panel, not to the whole tab. The result is null when the
// widget found is not a Text.
engine::ui::Text* RumorHeroPanel::getLabel(const char* path) const {
    return dynamic_cast<engine::ui::Text*>(MyGUIReader::shareReader()->getChildByPath(m_info, path));
}

void RumorHeroPanel::prepareShow(int buildingId) {
    m_buildingId = buildingId;
    // The listener is registered before the request goes out, so that the reply finds a receiver.
    // The other two requests keep the same order.
    GameController::getInstance()->addResponseEventListener("Hotel", "getRumorList", this,
                                                            &RumorHeroPanel::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Hotel::GetRumorListRequest>(currentCityId()));
}

// Reuses the rows already in the list and creates only those lacking. With 5 rows and 3 rumours,
// rows 0 to 2 are filled again and rows 4 and 3 are removed from the end; with 2 rows and 3
// rumours one row is added.
void RumorHeroPanel::refresh(const std::vector<MemRumorHeroInfo>& rumors) {
    const std::size_t shown = RowBound::rowsShown(rumors.size(), "RumorHeroPanel");
    engine::ui::ListView::LayoutHold hold(m_list);
    // Counts the rows really filled. If a row can't be created the loop stops, and the trimming
    // below uses this count rather than the number of rumours.
    int index = 0;
    for (std::size_t i = 0; i < shown; ++i) {
        auto* row = dynamic_cast<RumorHeroItem*>(m_list->getItem(index));
        if (!row) {
            row = RumorHeroItem::create();
            if (!row) break;
            m_list->pushBackCustomItem(row);
        }
        row->prepareShow(rumors[i]);
        ++index;
    }
    while (static_cast<int>(m_list->getItems().size()) > index) m_list->removeLastItem();
    // The first row is chosen through the same event as a touch, so marking the row and asking its
    // detail happen in one place, onTriggerEvent. An empty list triggers nothing and leaves the
    // old detail on screen.
    if (auto* first = dynamic_cast<RumorHeroItem*>(m_list->getItem(0)))
        GameController::getInstance()->getLogicMessageController()->trigger(RumorHeroChosen,
                                                                             {first->getRumor().id, first});
}

// Argument 0 is the rumour's id and argument 1 the chosen row; every sender of RumorHeroChosen has
// to keep this order.
void RumorHeroPanel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event != RumorHeroChosen) return;
    const auto* chosen = args.getPointer<RumorHeroItem>(1);
    // Rows are compared by address, so one pass marks the chosen row and clears the others. A null
    // pointer would clear them all.
    for (engine::ui::Widget* widget : m_list->getItems())
        if (auto* row = dynamic_cast<RumorHeroItem*>(widget)) row->setChooseState(row == chosen);
    GameController::getInstance()->addResponseEventListener("Hotel", "getRumor", this, &RumorHeroPanel::onResponse,
                                                            true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Hotel::GetRumorRequest>(args.getInt(0)));
}

// The type of the message tells which request it answers. An error or an empty message changes
// nothing, so the tab keeps what it showed.
void RumorHeroPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    if (auto* list = dynamic_cast<Protocol::Hotel::GetRumorListRespons*>(message.get())) {
        refresh(list->rumors);
    } else if (auto* detail = dynamic_cast<Protocol::Hotel::GetRumorRespons*>(message.get())) {
        // The whole detail is replaced before refreshDetail runs, since the drawing mixes values
        // of the rumour, its target, the sightings and the direction.
        m_rumor = detail->rumor;
        m_target = detail->rumorTarget;
        m_sightings = detail->askTimeList;
        std::stable_sort(m_sightings.begin(), m_sightings.end(), &MemAskTimeInfo::sort);
        m_direction = detail->info;
        refreshDetail();
    } else if (auto* ask = dynamic_cast<Protocol::Hotel::AskDetailRespons*>(message.get())) {
        // The player may have chosen another rumour meanwhile.
        if (ask->rumor.id != m_rumor.id) return;
        // The reply carries only the new sighting, so it is added to the known ones and the list
        // sorted again: refreshDetail shows the front entry, which must be the one
        // MemAskTimeInfo::sort puts first.
        m_sightings.push_back(ask->askTime);
        std::stable_sort(m_sightings.begin(), m_sightings.end(), &MemAskTimeInfo::sort);
        refreshDetail();
    }
}

// Acts only when the touch ends on the ask button. The request names m_rumor, the rumour whose
// detail arrived last, not the row marked in the list.
void RumorHeroPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || sender != m_ask) return;
    GameController::getInstance()->addResponseEventListener("Hotel", "askDetail", this, &RumorHeroPanel::onResponse,
                                                            true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Hotel::AskDetailRequest>(currentCityId(), m_rumor.id));
}

// Draws everything from the stored members and asks nothing, so it can run again after each reply.
// The price and the rumour's name come from m_rumor, the hero's values from m_target.
void RumorHeroPanel::refreshDetail() {
    HeroLabels::showNameAndLevel(m_name, m_level, m_target.name, m_target.level);
    m_intro->setText(m_target.introduce);
    HeroLabels::showSums(m_target, m_affairs, m_leadership, m_bravery, m_wisdom);
    m_face->refresh(m_target.face, m_target.star, m_avatar->getSize());
    m_price->setText(std::to_string(m_rumor.price));
    const int affairs = RecruitUtil::sumAffairs(m_target);
    const int bravery = RecruitUtil::sumBravery(m_target);
    const int wisdom = RecruitUtil::sumWisdom(m_target);
    // Takes bravery first, while salaryText below takes affairs first. All are int, so a swapped
    // order would compile without a warning.
    m_buf->prepareShow(bravery, affairs, wisdom);
    m_salary->setText(HeroLabels::salaryText(m_target.level, affairs, bravery, wisdom));

    const bool sighted = !m_sightings.empty();
    m_lastRumor->setVisible(!sighted);
    m_history->setVisible(sighted);
    if (sighted) {
        m_history->prepareShow(m_sightings.front().time, m_sightings.front().cid);
    } else {
        m_lastRumor->setText(text("starhero_rumor_no_history"));
    }

    // The marker lies on a circle of radius 40. At angle 0 a marker 20 wide gets x = 40 - 10 = 30
    // and y = 0; half the width is taken off so that its middle, not its left edge, meets the
    // circle.
    const float angle = RumorCompass::markerAngle(m_direction);
    m_marker->setPosition(engine::Point(kCompassRadius * std::cos(angle) - m_marker->getSize().width / 2,
                                        kCompassRadius * std::sin(angle)));
    LocalizationManager* strings = LocalizationManager::getInstance();
    // The direction becomes a sector, the sector a text key and the key a word, which fills the
    // second place of the sentence after the rumour's name.
    m_description->setText(strings->getFormattedString(
        "starhero_rumor_direction",
        {m_rumor.name, strings->getString(RumorCompass::sectorKey(RumorCompass::sector(m_direction)))}));
}

// The ring grows while it fades: phase 0 gives scale 0 and opacity 255, phase 0.4 scale 0.5 and
// opacity 127, phase 0.8 scale 1 and opacity 0.
void RumorHeroPanel::pulse(engine::ui::Widget* ring, float phase) {
    ring->setScale(phase / kPulsePeriod);
    const float opacity = 255.f * (kPulsePeriod - phase) / kPulsePeriod;
    // The clamp matters because converting a float outside the range of uint8_t is undefined; a
    // phase just above the period would give a negative opacity.
    ring->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.f, 255.f)));
}

// Draws first and advances afterwards, so the first frame shows phase 0.
void RumorHeroPanel::update(float dt) {
    pulse(m_rings[0], m_pulse);
    float second = m_pulse + kSecondRingOffset;
    // Wraps the second ring's phase: at m_pulse 0.6 the sum is 1.0, which becomes 0.2.
    if (second >= kPulsePeriod) second -= kPulsePeriod;
    pulse(m_rings[1], second);
    m_pulse += dt;
    // Starts again at 0 instead of carrying the rest over, so even a very long frame can't leave a
    // phase beyond the period.
    if (m_pulse > kPulsePeriod) m_pulse = 0.f;
}
