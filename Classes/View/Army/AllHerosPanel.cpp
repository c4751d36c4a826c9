/*
 * Loads the current city's heroes, keeps them as sorted copies and shows one list row for each.
 * Row i always stands for m_heros[i], so a change to the order or length of the vector must reach
 * the list as well. After the first reply, hero events patch the stored copies in place instead of
 * asking for the list again. The chief's bonuses and the title are worked out from the same
 * vector, so they are refreshed after it has changed.
 */
#include "View/Army/AllHerosPanel.h"

#include "Base/BundleData.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/OfficeMessages.h"
#include "Service/HandlerHooks.h"
#include "Util/LocalizationManager.h"
#include "View/Army/ChiefBuffPanel.h"
#include "View/Army/HeroListOrder.h"
#include "View/Widget/ListRows.h"
#include "View/Army/ManageHeroItem.h"
#include "View/Army/ManageHeroPanel.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {
constexpr const char* kOwner = "AllHerosPanel";
constexpr float kBackHeight = 1055.f;
constexpr int kRecruitHallKind = 11;
} // namespace

bool AllHerosPanel::init() {
    if (!initWithBack(kLayoutFile, kBackHeight)) return false;
    m_title = WidgetLookup::widgetAt<engine::ui::Text>(this, "imageview_sep/text_manage_title", kOwner);
    m_assign = WidgetLookup::widgetAt<engine::ui::Button>(this, "panel_hero_manage/btn_assign_chief", kOwner);
    engine::ui::Widget* chiefHolder = WidgetLookup::childAt(this, "panel_hero_manage/panel_chief_info", kOwner);
    engine::ui::Widget* holder = WidgetLookup::childAt(this, "panel_heros", kOwner);
    m_chiefBuff = ChiefBuffPanel::create();
    ManageHeroItem* model = ManageHeroItem::create();
    m_list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    // All lookups and creations are checked together before the first one is used, so the lines
    // below dereference them without further tests.
    if (!foundAll(kOwner, kLayoutFile, {m_title, m_assign, chiefHolder, holder, m_chiefBuff, model, m_list}))
        return false;
    chiefHolder->addChild(m_chiefBuff);
    m_list->setSize(holder->getSize());
    // onItemShow casts its rows to the type of this model, so the two have to change together.
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &AllHerosPanel::onItemShow);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyleDark);
        empty->setTitleContent(text("recruithall_hero_empty_title"), text("recruithall_hero_empty_content"));
    }
    holder->addChild(m_list);
    m_assign->addTouchEventListener(this, &AllHerosPanel::onButtonClick);
    return true;
}

void AllHerosPanel::onEnter() {
    Layout::onEnter();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    // An event added here also needs a case in onTriggerEvent, whose default ignores it.
    for (LogicTriggerEvent event :
         {CityChiefSet, HeroExpAdded, HeroPointsChanged, HeroBufferChanged, HeroReleased, HeroDismissed, HeroSummoned})
        events->regTrigger(event, this, &AllHerosPanel::onTriggerEvent);
}

void AllHerosPanel::prepareShow() {
    // Off until the reply is in, so a list that is still loading does not claim that the city has
    // no heroes.
    m_list->setEmptyPanelEnabled(false);
    // The listener is registered before the request is sent, so the reply finds it in place.
    GameController::getInstance()->addResponseEventListener("Office", "getHeroListWithLargessTime", this,
                                                            &AllHerosPanel::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Office::GetHeroListWithLargessResquest>(
        DataManager::getInstance()->getCurrentCityId()));
}

void AllHerosPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    auto* reply = dynamic_cast<Protocol::Office::GetHeroListWithLargessRespons*>(message.get());
    if (!reply) return;
    // From here on, pointers into the old content, such as one kept from getChief, are no longer
    // valid.
    m_heros.clear();
    for (const auto& hero : reply->heroList)
        if (hero) m_heros.push_back(*hero);
    // Sorting comes before the sync, because rows look up their hero by index.
    HeroListOrder::sortByState(m_heros, HeroListOrder::HigherStateFirst);
    ListRows::sync(m_list, static_cast<int>(m_heros.size()));
    // The rows enable the empty panel as they show; a city without heroes has no row to do it.
    m_list->setEmptyPanelEnabled(true);
    refreshBuffView();
    refreshTitle();
    HandlerHooks::triggerGuideSignal(GuideSignal::SWITCH_TO_OFFICE_MANAGE_TAB_PAGE);
}

void AllHerosPanel::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* item) {
    m_list->setEmptyPanelEnabled(true);
    auto* row = dynamic_cast<ManageHeroItem*>(item);
    // Guards against an index that no longer has a hero behind it.
    if (!row || index < 0 || index >= static_cast<int>(m_heros.size())) return;
    row->prepareShow(&m_heros[index]);
    row->addViewHeroItemListener(this, &AllHerosPanel::onViewHero);
}

// Refreshes the rows without changing their number; the callers have already updated m_heros.
void AllHerosPanel::redrawRows() {
    for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
}

// The result points into m_heros, so use it at once: the next reply or an erase can leave it
// dangling.
const MemHero* AllHerosPanel::getChief() const {
    for (const MemHero& hero : m_heros)
        if (hero.state == HeroStateCityChief) return &hero;
    return nullptr;
}

int AllHerosPanel::indexOf(int hid) const {
    for (std::size_t i = 0; i < m_heros.size(); ++i)
        if (m_heros[i].hid == hid) return static_cast<int>(i);
    return -1;
}

// Updates the stored copy and its one row. A hero that is not listed is ignored, and the list is
// not sorted again, so the row keeps its place.
void AllHerosPanel::refreshHero(const MemHero* hero) {
    if (!hero) return;
    const int index = indexOf(hero->hid);
    if (index < 0) return;
    m_heros[index].refresh(*hero);
    m_list->forceRefreshItem(index);
}

void AllHerosPanel::refreshBuffView() { m_chiefBuff->showChief(getChief()); }

void AllHerosPanel::refreshTitle() {
    int count = 0;
    // Captives are listed but not counted: five heroes with two captured give 3.
    for (const MemHero& hero : m_heros) count += hero.state != HeroStateCaptured ? 1 : 0;
    // Without such a building the title shows level 0.
    const MemBuilding* hall = DataManager::getInstance()->getFirstBuildingInCity(kRecruitHallKind);
    m_title->setText(LocalizationManager::getInstance()->formatString(
        "recruithall_manage_title", {std::to_string(count), std::to_string(hall ? hall->level : 0)}));
}

void AllHerosPanel::onViewHero(ManageHeroItem*, MemHero* hero) {
    // Does nothing until setManageHeroPanel has supplied the panel.
    if (m_manage && hero) m_manage->scrollToHeroDetail(hero);
}

void AllHerosPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || sender != m_assign) return;
    HandlerHooks::triggerGuideSignal(GuideSignal::TOUCH_OUT_ASSIGN_BUTTON);
    BundleData args;
    args.addInt("cityId", DataManager::getInstance()->getCurrentCityId());
    const MemHero* chief = getChief();
    // An id of 0 tells the dialog that there is no chief.
    args.addInt("chiefHid", chief ? chief->hid : 0);
    args.addBool("fromCitySummary", false);
    ViewController::getInstance()->openDialog(DialogTypes::kAppointHero, args);
}

void AllHerosPanel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    switch (event) {
    case CityChiefSet: {
        const MemHero* chief = args.getPointer<MemHero>(0);
        // One pass moves the office over: if hero 3 was chief and the event names hero 7, 7
        // becomes chief and 3 idle. With a null record no id can match, so the former chief simply
        // turns idle.
        for (MemHero& hero : m_heros) {
            if (chief && hero.hid == chief->hid) {
                hero.state = HeroStateCityChief;
            } else if (hero.state == HeroStateCityChief) {
                hero.state = HeroStateIdle;
            }
        }
        // Both the old and the new chief's rows may have changed, so all are redrawn.
        redrawRows();
        refreshBuffView();
        break;
    }
    case HeroExpAdded:
    case HeroPointsChanged:
    case HeroBufferChanged:
        refreshHero(args.getPointer<MemHero>(0));
        refreshBuffView();
        break;
    case HeroSummoned:
        refreshHero(args.getPointer<MemHero>(0));
        // The refreshed state may move the hero into or out of the count, which skips captives.
        refreshTitle();
        break;
    case HeroReleased:
    case HeroDismissed: {
        // These two events carry the hero's id, not a record.
        const int index = indexOf(args.getInt(0));
        if (index < 0) return;
        // Vector and list drop the same index to stay in step. The later heroes move up, so after
        // removing index 2 the old row 3 must be drawn as row 2.
        m_heros.erase(m_heros.begin() + index);
        m_list->removeItemAt(index);
        redrawRows();
        refreshBuffView();
        refreshTitle();
        break;
    }
    default:
        break;
    }
}
