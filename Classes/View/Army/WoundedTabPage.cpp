/*
 * Runs both soldier pages with one set of methods, steered by a Config that supplies layout,
 * texts, action names and request makers. prepareShow requests the list, and onResponse stores it,
 * shows the price and has refresh build the cards. The cure button sends its request at once,
 * dismissal waits for a confirmation, and success in either leads to showEmptied without a new
 * list request. Replies are matched by their action name, so the names in Config must agree with
 * those of the messages.
 */
#include "View/Army/WoundedTabPage.h"

#include <string>

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/SchoolMessages.h"
#include "Util/RowBound.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "View/Army/SchoolFliedArmyItem.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {
constexpr const char* kOwner = "WoundedTabPage";
constexpr float kEmptyPanelY = 358.f;
// A card's z-order is this value minus its sid: sid 3 gives 17 and sid 12 gives 8.
constexpr int kCardTopZOrder = 20;

// Gives each request class a plain function with the same signature, so that Config can hold it as
// a function pointer.
template <class Request> std::shared_ptr<AppMessage> make(int cityId) { return std::make_shared<Request>(cityId); }

// Fills the two outputs only when the message is of type Reply. On false they are unchanged, so
// the caller can try another type with the same variables.
template <class Reply> bool readList(AppMessage* message, int& gold, std::vector<MemWoundedSoldier>& list) {
    auto* reply = dynamic_cast<Reply*>(message);
    if (!reply) return false;
    gold = reply->goldNeed;
    list = reply->soldiers;
    return true;
}
} // namespace

using namespace Protocol::School;

// The values are matched to the Config fields by position. The first seven are all strings, so two
// swapped entries would still compile.
const WoundedTabPage::Config WoundedSoldierTabPage::kConfig = {
    "TarnholtUI/city_ground_dlg_wounded_pnl_wound_tab.json",
    "army_wounded_none_content",
    "getWoundedSoldier",
    "cureWoundedSoldier",
    "dismissWoundedSoldier",
    "warning_dissolve_wounded_soldier_title",
    "warning_dissolve_wounded_soldier_content",
    &make<GetWoundedSoldireRequest>,
    &make<CureWoundedSoldierRequest>,
    &make<DismissWoundedSoldierRequest>,
};

// The cure fields hold the call-back action and request here, so the shared cure button calls
// soldiers back on this page.
const WoundedTabPage::Config EscapedSoldierTabPage::kConfig = {
    "TarnholtUI/city_ground_dlg_wounded_pnl_escape_tab.json",
    "army_escaped_none_content",
    "getEscapeSoldier",
    "callbackEscapeSoldier",
    "dismissEscapeSoldier",
    "warning_dissolve_escaped_soldier_title",
    "warning_dissolve_escaped_soldier_content",
    &make<GetEscapeSoldierRequest>,
    &make<CallbackEscapeSoldierRequest>,
    &make<DismissEscapeSoldierRequest>,
};

bool WoundedTabPage::initWithConfig(const Config& config) {
    if (!Layout::init()) return false;
    // Only the address is kept, so the Config must outlive the page; both pages pass a static one.
    m_config = &config;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, config.layout)) return false;
    m_cure = widgetAt<engine::ui::Button>(this, "btn_cure");
    m_price = widgetAt<engine::ui::Text>(this, "btn_cure/img_money_back/lbl_money");
    m_dismiss = widgetAt<engine::ui::Button>(this, "btn_dismiss");
    m_container = childAt(this, "pnl_army_pos_0");
    m_empty = EmptyListViewPanel::create();
    if (!foundAll(kOwner, config.layout, {m_cure, m_price, m_dismiss, m_container, m_empty})) return false;
    m_cure->addTouchEventListener(this, &WoundedTabPage::onButtonClick);
    m_dismiss->addTouchEventListener(this, &WoundedTabPage::onButtonClick);
    m_empty->setEnabled(false);
    addChild(m_empty, m_container->getLocalZOrder());
    // Centres the panel horizontally by its left edge: a page 720 wide and a panel 400 wide give x
    // = 360 - 200 = 160.
    m_empty->setPosition(engine::Point(getSize().width * 0.5f - m_empty->getSize().width * 0.5f, kEmptyPanelY));
    m_empty->setStyle(EmptyListViewPanelStyleDark);
    m_empty->setContentOnly(text(config.emptyKey));
    // Both buttons stay off until a list reply brings a price above 0.
    setButtonsActive(false);
    return true;
}

void WoundedTabPage::onExit() {
    Layout::onExit();
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    // The page does not own the warning dialog, so the pointer is dropped; a later event then
    // fails the check in onWarningDialogEvent.
    m_warning = nullptr;
}

void WoundedTabPage::send(std::shared_ptr<AppMessage> request, const char* action) {
    GameController::getInstance()->addResponseEventListener("Ground", action, this, &WoundedTabPage::onResponse, true,
                                                            kReplyTimeoutMillis);
    // The namespace must be spelled out: inside the class, plain send finds the two-argument
    // member and hides this function.
    BuildingDialogUtil::send(std::move(request));
}

void WoundedTabPage::prepareShow() {
    send(m_config->listRequest(DataManager::getInstance()->getCurrentCityId()), m_config->listAction);
}

void WoundedTabPage::setWoundedList(const std::vector<MemWoundedSoldier>& list) { m_list = list; }

void WoundedTabPage::setButtonsActive(bool active) {
    for (engine::ui::Button* button : {m_cure, m_dismiss}) {
        button->setTouchEnabled(active);
        button->setBright(active);
    }
}

void WoundedTabPage::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    const std::string action = message->getAction();
    if (action == m_config->listAction) {
        int gold = 0;
        std::vector<MemWoundedSoldier> list;
        // The two pages have different reply types with the same two fields. Trying both keeps
        // this method free of any knowledge of which page it serves.
        if (!readList<GetWoundedSoldireResponse>(message.get(), gold, list) &&
            !readList<GetEscapeSoldierRespons>(message.get(), gold, list))
            return;
        setWoundedList(list);
        m_price->setText(StringUtil::formatIntWithComma(gold));
        // A price of 0 turns off dismissal as well as the cure.
        setButtonsActive(gold > 0);
        refresh();
    } else if (action == m_config->cureAction || action == m_config->dismissAction) {
        showEmptied();
    }
}

void WoundedTabPage::refresh() {
    // Old cards go first, so a repeated call does not stack a second set on top.
    m_container->removeAllChildren();
    m_empty->setEnabled(m_list.empty());
    // The limit must not exceed the list size, because the loop indexes m_list without a check.
    const std::size_t shown = RowBound::rowsShown(m_list.size(), "WoundedTabPage");
    for (std::size_t i = 0; i < shown; ++i) {
        SchoolFliedArmyItem* card = SchoolFliedArmyItem::create();
        // A failed card ends the loop; those already added stay.
        if (!card) return;
        const MemWoundedSoldier& group = m_list[i];
        card->prepareShow(group.sid, group.count);
        const int index = static_cast<int>(i);
        // Four cards fill a row and further rows go downwards. Index 5 is column 5 % 4 = 1 and row
        // 5 / 4 = 1, so x is one card width plus 41 and y is -180.
        card->setPosition(engine::Point((index % kCardsPerRow) * (card->getSize().width + kCardGapX),
                                        -(index / kCardsPerRow) * kRowHeight));
        // A larger kind lies below a smaller one where they overlap.
        m_container->addChild(card, SaturatingMath::subtract32(kCardTopZOrder, group.sid));
    }
}

// Changes only what is displayed: m_list and the cards in the container are not cleared.
void WoundedTabPage::showEmptied() {
    m_container->setEnabled(false);
    m_empty->setEnabled(true);
    m_price->setText("0");
    setButtonsActive(false);
}

void WoundedTabPage::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    const int cityId = DataManager::getInstance()->getCurrentCityId();
    if (sender == m_cure) {
        send(m_config->cureRequest(cityId), m_config->cureAction);
    } else if (sender == m_dismiss) {
        CommonWarningDialog* warning = CommonWarningDialog::create();
        if (!warning) return;
        ViewController::getInstance()->showDialog(warning);
        warning->prepareShow(text(m_config->warningTitleKey), text(m_config->warningContentKey), false, true);
        warning->setEventCallFunc(this, &WoundedTabPage::onWarningDialogEvent);
        // Remembered so that the confirmation can be matched to this very dialog.
        m_warning = warning;
    }
}

void WoundedTabPage::onWarningDialogEvent(engine::Ref* sender, WarningDialogEventType event) {
    // Accepts a confirmation only from the latest warning dialog. Clearing the pointer next means
    // that a second confirm event sends no second dismissal.
    if (event != WarningDialogEventConfirm || !m_warning || sender != m_warning) return;
    m_warning = nullptr;
    send(m_config->dismissRequest(DataManager::getInstance()->getCurrentCityId()), m_config->dismissAction);
}
