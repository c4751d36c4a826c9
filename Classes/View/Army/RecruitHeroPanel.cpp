/*
 * Lists the heroes handed to it and counts down to the time of the next free renewal. The
 * three-argument refresh only stores its data until dialogShowEnded has marked the panel as shown;
 * from then on each new set of heroes rebuilds the list at once. A rebuild ends by hiding all
 * rows, and a keyed timer then shows them one at a time. Meanwhile the per-frame update redraws
 * the countdown and, once the time has passed, asks the hotel dialog for new data a single time.
 * The next rebuild clears that mark, so the cycle can start again.
 */
#include "View/Army/RecruitHeroPanel.h"

#include <algorithm>

#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Service/HandlerHooks.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Army/HeroAttrHelpDialog.h"
#include "View/Army/HeroLabels.h"
#include "View/Army/HotelDialog.h"
#include "View/Army/HotelUseRefreshGoodDialog.h"
#include "View/Army/RecruitHeroItem.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace {

constexpr const char* kOwner = "RecruitHeroPanel";
constexpr const char* kRevealKey = "recruit_hero_reveal";
constexpr float kBackHeight = 1060.f;

long long nowSeconds() { return static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds()); }

} // namespace

bool RecruitHeroPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kBackHeight), -1);
    using WidgetLookup::widgetAt;
    m_list = widgetAt<engine::ui::ListView>(this, "listview_recruit_hero", kOwner);
    m_refresh = widgetAt<engine::ui::Button>(this, "panel_refresh/btn_refresh", kOwner);
    m_help = widgetAt<engine::ui::Button>(this, "btn_help", kOwner);
    m_countdown = widgetAt<engine::ui::Text>(this, "panel_refresh/label_refresh_cooldown", kOwner);
    engine::ui::Widget* freeTitle = WidgetLookup::childAt(this, "panel_refresh/lbl_free_title", kOwner);
    // The other methods use these widgets without checking them, so a layout that lacks one must
    // fail here.
    if (!m_list || !m_refresh || !m_help || !m_countdown || !freeTitle) return false;
    m_countdown->setPositionY(freeTitle->getPositionY());
    HeroLabels::placeRightOf(m_countdown, freeTitle, kCountdownGap);
    m_refresh->addTouchEventListener(this, &RecruitHeroPanel::onButtonClick);
    m_help->addTouchEventListener(this, &RecruitHeroPanel::onButtonClick);

    m_empty = EmptyListViewPanel::create();
    if (!m_empty) return false;
    m_empty->setContentOnly(BuildingDialogUtil::text("hotel_empty_no_hero"));
    m_empty->setStyle(EmptyListViewPanelStyleDark);
    m_empty->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size listSize = m_list->getSize();
    // Finds the middle of the list whatever its anchor is. With x 100, width 400 and anchor 0.25
    // the centre is 100 + 400 * 0.25 = 200.
    m_empty->setPosition(engine::Point(m_list->getPositionX() + listSize.width * (0.5f - m_list->getAnchorPoint().x),
                                       m_list->getPositionY() + listSize.height * (0.5f - m_list->getAnchorPoint().y)));
    m_empty->setTouchEnabled(false);
    m_empty->setVisible(false);
    // The notice is a sibling of the list, not an item in it, so the row reuse and removal in
    // refresh never touch it.
    m_list->getParent()->addChild(m_empty);

    m_asked = false;
    m_shown = false;
    scheduleUpdate();
    return true;
}

void RecruitHeroPanel::onEnter() {
    BuildingTabPanel::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(ScrollListToTop, this,
                                                                            &RecruitHeroPanel::onTriggerEvent);
}

void RecruitHeroPanel::prepareShow(int buildingId) { m_buildingId = buildingId; }

void RecruitHeroPanel::refresh(long long lastTime, long long unitTime, const std::vector<MemHotelHero*>& heroes) {
    // Copies the pointers, not the records, so the records must outlive their use in the next
    // rebuild.
    m_heroes = heroes;
    // A last renewal at 1000 with a period of 3600 gives 4600 as the next free time.
    m_nextFreeTime = SaturatingMath::add(lastTime, unitTime);
    if (m_shown) refresh();
}

void RecruitHeroPanel::dialogShowEnded() {
    // Only the first call draws; later ones find the flag set and leave the list alone.
    if (!m_shown) {
        m_shown = true;
        refresh();
    }
}

void RecruitHeroPanel::refresh() {
    m_empty->setVisible(m_heroes.empty());
    m_countdown->setText(TimeUtil::getDurationStringSeconds(SaturatingMath::add(m_nextFreeTime, -nowSeconds())));
    const std::size_t shown = RowBound::rowsShown(m_heroes.size(), "RecruitHeroPanel");
    engine::ui::ListView::LayoutHold hold(m_list);
    int index = 0;
    for (std::size_t i = 0; i < shown; ++i) {
        // Rows already in the list are reused in order and new ones are made only past its end.
        // Going from five heroes to three refills three rows and the loop below drops the last
        // two. If a row cannot be made, index stays at the number of filled rows.
        auto* row = dynamic_cast<RecruitHeroItem*>(m_list->getItem(index));
        if (!row) {
            row = RecruitHeroItem::create();
            if (!row) break;
            m_list->pushBackCustomItem(row);
        }
        row->prepareShow(m_heroes[i]);
        ++index;
    }
    while (static_cast<int>(m_list->getItems().size()) > index) m_list->removeLastItem();
    // New data has been drawn, so update may ask again when the new time passes.
    m_asked = false;
    refreshShowItems();
    HandlerHooks::triggerGuideSignal(GuideSignal::SWITCH_TO_HOTEL_RECRUIT_TAB_PAGE);
}

void RecruitHeroPanel::refreshShowItems() {
    m_revealIndex = -1;
    m_list->jumpToTop();
    // Reused rows are still visible from the previous reveal and have to be hidden as well.
    for (engine::ui::Widget* row : m_list->getItems()) row->setVisible(false);
    // Stops a reveal that is still running, so that the new one starts with a full interval under
    // the same key.
    unschedule(kRevealKey);
    schedule([this](float dt) { updateShowItems(dt); }, kRevealKey, kRevealInterval);
}

void RecruitHeroPanel::updateShowItems(float) {
    // The first tick only moves the index from -1 to 0. With an interval of 0.1 s, three rows
    // appear at about 0.2, 0.3 and 0.4 s, and the tick after that stops the timer.
    if (m_revealIndex < 0) {
        ++m_revealIndex;
        return;
    }
    const auto& rows = m_list->getItems();
    if (m_revealIndex >= static_cast<int>(rows.size())) {
        unschedule(kRevealKey);
        return;
    }
    rows[m_revealIndex]->setVisible(true);
    ++m_revealIndex;
}

void RecruitHeroPanel::update(float) {
    const long long now = nowSeconds();
    // Once the time has passed the label stays at zero instead of counting below it.
    const long long left = std::max<long long>(0, SaturatingMath::add(m_nextFreeTime, -now));
    m_countdown->setText(TimeUtil::formatTimeSecondsToHMS(SaturatingMath::to32(left)));
    // The comparison is strict and in whole seconds: with a free time of 4600 the label shows zero
    // at 4600, but the request goes out at 4601.
    if (m_nextFreeTime >= now || m_asked || !m_hotelDialog) return;
    const MemBuilding* building = DataManager::getInstance()->getBuilding(m_buildingId);
    // Leaves before m_asked is set, so the check is repeated on the next frame.
    if (!building || building->level <= 0) return;
    // Without this mark the request would be repeated every frame until the reply. It is set
    // before the call, so a refresh that ran inside the call would still leave it cleared.
    m_asked = true;
    m_hotelDialog->prepareShow(m_buildingId, true);
}

void RecruitHeroPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    ViewController* view = ViewController::getInstance();
    if (sender == m_refresh) {
        HotelUseRefreshGoodDialog* dialog = HotelUseRefreshGoodDialog::create();
        if (!dialog) return;
        view->showDialog(dialog);
        dialog->prepareShow();
    } else if (sender == m_help) {
        HeroAttrHelpDialog* help = HeroAttrHelpDialog::create();
        if (!help) return;
        // The button's position is relative to its parent, so the parent converts it to the world
        // point the help dialog opens from.
        help->setEnterAnimateOriginPosition(m_help->getParent()->convertToWorldSpace(m_help->getPosition()));
        view->showDialog(help);
    }
}

void RecruitHeroPanel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == ScrollListToTop) m_list->scrollToTop(kScrollTopTime, true);
}
