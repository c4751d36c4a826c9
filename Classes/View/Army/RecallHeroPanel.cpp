/*
 * Asks the server for the heroes that can be called back and shows one list row for each.
 * prepareShow sends the request, onResponse fills and sorts m_heros and adds the same number of
 * blank rows, and the list then calls onItemShow to fill a row from the hero at its index. Row i
 * therefore stands for m_heros[i], so the vector and the list have to change together. Game events
 * that name a hero end in removeIndexAt, which shortens both.
 */
#include "View/Army/RecallHeroPanel.h"

#include <algorithm>

#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Protocol/OfficeMessages.h"
#include "Util/ResourceName.h"
#include "View/Army/HeroListOrder.h"
#include "View/Army/RecallHeroIntroductionDialog.h"
#include "View/Army/RecallHeroItem.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"

using namespace BuildingDialogUtil;

namespace {
constexpr const char* kOwner = "RecallHeroPanel";
constexpr float kPanelWidth = 720.f;
constexpr float kPanelHeight = 1060.f;
} // namespace

bool RecallHeroPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    setSize(engine::Size(kPanelWidth, kPanelHeight));
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kPanelHeight), -1);
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_sepBack = WidgetLookup::childAt(this, "img_sep_back", kOwner);
    m_info = WidgetLookup::widgetAt<engine::ui::Button>(this, "img_sep_back/btn_info", kOwner);
    engine::ui::Widget* holder = WidgetLookup::childAt(this, "pnl_heros", kOwner);
    RecallHeroItem* model = RecallHeroItem::create();
    // Created with zero size, because the real size comes from the holder, which is checked just
    // below.
    m_list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    // Nothing above this check uses the looked-up widgets. The methods below rely on it and use
    // m_list and m_info without testing them.
    if (!foundAll(kOwner, kLayoutFile, {m_sepBack, m_info, holder, model, m_list})) return false;
    m_list->setSize(holder->getSize());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &RecallHeroPanel::onItemShow);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyleLight);
        empty->setTitleContent(text("recruithall_hero_empty_title"), text("recruithall_recall_hero_empty_content"));
    }
    holder->addChild(m_list);
    m_info->addTouchEventListener(this, &RecallHeroPanel::onButtonClick);
    return true;
}

void RecallHeroPanel::onEnter() {
    BuildingTabPanel::onEnter();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    events->regTrigger(HeroRecalled, this, &RecallHeroPanel::onTriggerEvent);
    events->regTrigger(HeroFleeEnded, this, &RecallHeroPanel::onTriggerEvent);
}

void RecallHeroPanel::prepareShow(int buildingId) {
    m_buildingId = buildingId;
    // Off until a reply arrives, so that a list still waiting for its data does not claim that
    // there are no heroes.
    m_list->setEmptyPanelEnabled(false);
    // Registered before the request is sent, so that the listener is in place when the reply
    // comes.
    GameController::getInstance()->addResponseEventListener("Office", "getCallbackHeroList", this,
                                                            &RecallHeroPanel::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Office::GetCallbackHeroListRequest>());
}

void RecallHeroPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // On a failed reply the rows stay as they were and the empty panel stays off.
    if (isError || !message) return;
    auto* reply = dynamic_cast<Protocol::Office::GetCallbackHeroListResponse*>(message.get());
    if (!reply) return;
    // Each reply replaces the old content; appending would show a hero twice after a second
    // request.
    m_heros.clear();
    m_list->removeAllItems();
    for (const auto& hero : reply->callbackHeroList)
        if (hero) m_heros.push_back(*hero);
    // Sorting has to come before the rows are added, since a row finds its hero by index alone.
    HeroListOrder::sortByState(m_heros, HeroListOrder::LowerStateFirst);
    for (std::size_t i = 0; i < m_heros.size(); ++i) m_list->pushBackItem();
    m_list->setEmptyPanelEnabled(true);
}

void RecallHeroPanel::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* item) {
    auto* row = dynamic_cast<RecallHeroItem*>(item);
    if (!row || index < 0 || index >= static_cast<int>(m_heros.size())) return;
    // The pointer leads into m_heros and holds only until the vector is changed.
    row->prepareShow(&m_heros[index], index);
}

// With heroes A, B, C and index 1, B goes and C moves from 2 to 1. The refresh fills the rows
// again, as C's row would otherwise keep index 2, which is now out of range.
void RecallHeroPanel::removeIndexAt(int index) {
    if (index < 0 || index >= static_cast<int>(m_heros.size())) return;
    m_heros.erase(m_heros.begin() + index);
    m_list->removeItemAt(index);
    for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
}

void RecallHeroPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || sender != m_info) return;
    RecallHeroIntroductionDialog* dialog = RecallHeroIntroductionDialog::create();
    if (!dialog) return;
    // The button's position is relative to its parent m_sepBack, so the parent has to do the
    // conversion to world coordinates.
    dialog->setEnterAnimateOriginPosition(m_sepBack->convertToWorldSpace(m_info->getPosition()));
    ViewController::getInstance()->showDialog(dialog);
}

// Serves both registered events. The hero is matched by hid and not by address, because m_heros
// holds copies. A hero that is not listed changes nothing.
void RecallHeroPanel::onTriggerEvent(LogicTriggerEvent, int, const TriggerArgs& args) {
    const MemHero* hero = args.getPointer<MemHero>(0);
    if (!hero) return;
    const int hid = hero->hid;
    const auto found = std::find_if(m_heros.begin(), m_heros.end(), [hid](const MemHero& h) { return h.hid == hid; });
    if (found != m_heros.end()) removeIndexAt(static_cast<int>(found - m_heros.begin()));
}
