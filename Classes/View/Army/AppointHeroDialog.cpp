/*
 * Asks for a city's heroes, filters them into candidates and shows them under the current chief.
 * The chief comes either as a record, shown at once, or as an id that is looked up in the reply.
 * When the chief event arrives, the dialog runs prepareShow again for the same city, so label,
 * bonuses and candidates are all renewed.
 */
#include "View/Army/AppointHeroDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Net/AppMessage.h"
#include "Protocol/OfficeMessages.h"
#include "Service/HandlerHooks.h"
#include "Util/ResourceName.h"
#include "View/Army/AppointHeroItem.h"
#include "View/Army/ChiefBuffPanel.h"
#include "View/Army/HeroRowBase.h"
#include "View/Widget/ListRows.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/GeneralTitleBar.h"
#include "Core/Layout/UISoundButton.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {
constexpr float kBackHeight = 1060.f;
constexpr float kDialogY = 220.f;
} // namespace

bool AppointHeroDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kBackHeight), -1);
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    // The whole dialog moves up by this offset and its children move with it.
    setPositionY(kDialogY);
    m_titleBar = GeneralTitleBar::create();
    engine::ui::Widget* buffHolder = childAt(layout, "panel_buff_detail/panel_chief_info");
    engine::ui::Widget* holder = childAt(layout, "panel_heros");
    m_chiefLabel = widgetAt<engine::ui::Text>(layout, "panel_current_chief/label_current_chief_value");
    m_buff = ChiefBuffPanel::create();
    AppointHeroItem* model = AppointHeroItem::create();
    m_list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    // Ends init before any of these pointers is used if one of them is missing.
    if (!foundAll("AppointHeroDialog", kLayoutFile, {m_titleBar, buffHolder, holder, m_chiefLabel, m_buff, model, m_list}))
        return false;
    // Takes the dialog's own offset back out, so the bar stays where it would be without it: a bar
    // at 1000 is set to 780, and 220 + 780 is 1000 again.
    m_titleBar->setPositionY(m_titleBar->getPositionY() - kDialogY);
    m_titleBar->setText(text("recruithall_assign_txt_title"));
    m_titleBar->getButtonBack()->addTouchEventListener(this, &AppointHeroDialog::onButtonClick);
    addChild(m_titleBar, 2);
    buffHolder->addChild(m_buff);
    m_list->setSize(holder->getSize());
    // onItemShow expects rows of this model's type.
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &AppointHeroDialog::onItemShow);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyleDark);
        empty->setTitleContent(text("recruithall_hero_empty_title"), text("recruithall_hero_empty_content"));
    }
    holder->addChild(m_list);
    return true;
}

void AppointHeroDialog::onEnter() {
    SlideDialog::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(CityChiefSet, this,
                                                                           &AppointHeroDialog::onTriggerEvent);
}

void AppointHeroDialog::prepareShowWith(const BundleData& args) {
    // Must run before the id is stored, because prepareShow sets m_chiefHid to 0; in the other
    // order the id would be lost and the label would stay at "--".
    prepareShow(args.getInt("cityId"), nullptr, args.getInt("fromCitySummary") != 0);
    m_chiefHid = args.getInt("chiefHid");
}

// Null stands for no chief: the label shows dashes and the bonus panel gets the null as well.
void AppointHeroDialog::showChief(const MemHero* chief) {
    m_chiefLabel->setText(chief ? HeroRowBase::nameWithLevel(chief->name, chief->level) : "--");
    m_buff->showChief(chief);
}

void AppointHeroDialog::prepareShow(int cityId, const MemHero* chief, bool fromCitySummary) {
    m_cityId = cityId;
    m_fromCitySummary = fromCitySummary;
    // Clears an id left from an earlier opening, so the reply cannot replace the chief passed in
    // here.
    m_chiefHid = 0;
    showChief(chief);
    // Stays off while the request is out, so waiting does not look like an empty city.
    m_list->setEmptyPanelEnabled(false);
    GameController::getInstance()->addResponseEventListener("Office", "getHeroListWithLargessTime", this,
                                                            &AppointHeroDialog::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Office::GetHeroListWithLargessResquest>(cityId));
}

void AppointHeroDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    auto* reply = dynamic_cast<Protocol::Office::GetHeroListWithLargessRespons*>(message.get());
    if (!reply) return;
    m_list->setEmptyPanelEnabled(true);
    m_candidates.clear();
    for (const auto& hero : reply->heroList) {
        if (!hero) continue;
        // Tested before the state filter, so the chief is shown even if its state would keep it
        // out of the candidates. With id 7 the label fills when hero 7 comes by; with id 0 the
        // chief already on show stays.
        if (m_chiefHid != 0 && hero->hid == m_chiefHid) showChief(hero.get());
        // Copies the record, since the reply is not kept after this method.
        if (hero->state == HeroStateIdle || hero->state == HeroStateCityChief) m_candidates.push_back(*hero);
    }
    // Runs once the vector is complete, as the rows read their hero from it by index.
    ListRows::sync(m_list, static_cast<int>(m_candidates.size()));
    HandlerHooks::triggerGuideSignal(GuideSignal::OPEN_ASSIGN_DIALOG_COMPLETE);
}

void AppointHeroDialog::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    auto* row = dynamic_cast<AppointHeroItem*>(widget);
    // Skips a row whose index has no candidate behind it.
    if (!row || index < 0 || index >= static_cast<int>(m_candidates.size())) return;
    row->prepareShow(&m_candidates[index]);
}

void AppointHeroDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || sender != m_titleBar->getButtonBack()) return;
    // Coming from the city summary, going back opens that dialog again before this one slides
    // away; otherwise this one just closes.
    if (m_fromCitySummary) {
        BundleData none;
        ViewController::getInstance()->openDialog(DialogTypes::kCitySummaryInfo, none, "CitySummaryInfoDialog");
    }
    hideDialog();
}

void AppointHeroDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    // A null record in the event means the office is now empty, and prepareShow then shows dashes
    // while the new list is on its way.
    if (event == CityChiefSet) prepareShow(m_cityId, args.getPointer<MemHero>(0), m_fromCitySummary);
}

VH_REGISTER_DIALOG(AppointHeroDialog, AppointHeroDialog::kDialogType)
