/*
 * Shows the city's soldiers in a grid and collects a target tile for sending troops. prepareShow
 * requests the soldiers, and the reply leads to refresh, which reads them from DataManager. The
 * target comes from typed text or from a favourite chosen in another dialog; both go through the
 * two inputs, whose change events set m_x and m_y. An order button then packs the source city, the
 * order number and the target id into the arguments of the troop dialog.
 */
#include "View/Army/ArmyPanel.h"

#include <vector>

#include "Base/BundleData.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/CityMessages.h"
#include "Protocol/SchoolMessages.h"
#include "View/Army/SchoolFliedArmyItem.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/DialogTypes.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

using namespace BuildingDialogUtil;

namespace {
constexpr const char* kOwner = "ArmyPanel";
constexpr float kPanelWidth = 720.f;
constexpr float kPanelHeight = 1060.f;
constexpr float kItemGapX = 41.f;
constexpr float kItemGapY = 17.f;
constexpr int kPerRow = 4;
constexpr int kMaxCoordinate = 999;
constexpr int kCoordinateLength = 3;
// The inner container at or above this stands at the bottom: the inputs are in view.
constexpr float kInputsInViewY = -10.f;

// The position in this list is the order number passed to the troop dialog, from 0 for transport
// to 4 for occupy. Reordering the paths would change which order each button sends.
const char* const kOrderPaths[ArmyPanel::kOrderButtons] = {
    "scr_back/img_troop_back/btn_transport", "scr_back/img_troop_back/btn_dispatch",
    "scr_back/img_troop_back/btn_scout",     "scr_back/img_troop_back/btn_pillage",
    "scr_back/img_troop_back/btn_occupy",
};

// Gives null when the holder is not a layout or the input cannot be created; init then fails, so
// later code can use both inputs without checks.
EditText* makeInput(engine::ui::Widget* holder, float fontSize) {
    auto* layout = dynamic_cast<engine::ui::Layout*>(holder);
    EditText* input = layout ? EditText::create() : nullptr;
    if (!input) return nullptr;
    input->setParentRect(layout);
    input->setAttr(1, 1, false, kCoordinateLength, 2, EditTextIMEOptionSend);
    input->setFontSize(fontSize);
    return input;
}
} // namespace

bool ArmyPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    setSize(engine::Size(kPanelWidth, kPanelHeight));
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_scroll = widgetAt<engine::ui::ScrollView>(this, "scr_back");
    engine::ui::Widget* origin = childAt(this, "scr_back/army_pos");
    m_favorite = widgetAt<engine::ui::Button>(this, "scr_back/img_troop_back/btn_favor");
    engine::ui::Widget* holderX = childAt(this, "scr_back/img_troop_back/img_x_back/pnl_target_x_size");
    engine::ui::Widget* holderY = childAt(this, "scr_back/img_troop_back/img_y_back/pnl_target_y_size");
    m_touchX = childAt(this, "scr_back/img_troop_back/pnl_x_touch");
    m_touchY = childAt(this, "scr_back/img_troop_back/pnl_y_touch");
    for (int i = 0; i < kOrderButtons; ++i) m_orders[i] = widgetAt<engine::ui::Button>(this, kOrderPaths[i]);
    // Everything found above is checked in one go, before the first of these pointers is used. A
    // new order button has to be added to this list as well.
    if (!foundAll(kOwner, kLayoutFile,
                  {m_scroll, origin, m_favorite, holderX, holderY, m_touchX, m_touchY, m_orders[0], m_orders[1],
                   m_orders[2], m_orders[3], m_orders[4]}))
        return false;
    // The placeholder's position is where the first soldier item goes; refresh lays out the grid
    // from it.
    m_gridOrigin = origin->getPosition();
    m_inputX = makeInput(holderX, 34.f);
    m_inputY = makeInput(holderY, 32.f);
    if (!m_inputX || !m_inputY) return false;
    m_inputX->addTextChangedEvent(this, &ArmyPanel::onTextEditEvent);
    m_inputY->addTextChangedEvent(this, &ArmyPanel::onTextEditEvent);
    m_favorite->addTouchEventListener(this, &ArmyPanel::onButtonClick);
    m_touchX->setTouchEnabled(true);
    m_touchY->setTouchEnabled(true);
    m_touchX->addTouchEventListener(this, &ArmyPanel::onButtonClick);
    m_touchY->addTouchEventListener(this, &ArmyPanel::onButtonClick);
    for (engine::ui::Button* order : m_orders) order->addTouchEventListener(this, &ArmyPanel::onButtonClick);
    return true;
}

void ArmyPanel::onEnter() {
    BuildingTabPanel::onEnter();
    // A favourite picked in the other dialog comes back through this trigger, not as a result of
    // openDialog.
    GameController::getInstance()->getLogicMessageController()->regTrigger(FavouriteTargetChosen, this,
                                                                           &ArmyPanel::onTriggerEvent);
}

void ArmyPanel::prepareShow(int buildingId) {
    m_buildingId = buildingId;
    // The listener is in place before the request is sent, so the reply cannot arrive without a
    // receiver.
    GameController::getInstance()->addResponseEventListener("City", "getCitySoldier", this, &ArmyPanel::onResponse,
                                                            true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::City::GetCitySoldierRequest>(DataManager::getInstance()->getCurrentCityId()));
}

void ArmyPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    // The handler has already stored the soldiers.
    refresh();
}

// Items are created on the first call and reused afterwards, so later calls only change what they
// show. Slot i stands for soldier kind i + 1.
void ArmyPanel::refresh() {
    std::vector<MemSoldierOwned*> owned;
    DataManager::getInstance()->getSolders(owned);
    for (int i = 0; i < kSoldierKindCount; ++i) {
        const int kind = i + 1;
        SchoolFliedArmyItem*& item = m_items[i];
        if (!item) {
            item = SchoolFliedArmyItem::create();
            if (!item) continue;
            // Earlier items get the higher draw order: with twelve kinds the first has 19 and the
            // last 8. An item therefore lies above those after it where they overlap.
            m_scroll->addChild(item, kSoldierKindCount + 7 - i);
            const engine::Size size = item->getSize();
            // Four items fill a row, and rows go downwards, hence the minus for y. Index 5 is
            // column 1 of row 1: one item width plus 41 to the right of the origin and one height
            // plus 17 below it.
            item->setPosition(engine::Point(m_gridOrigin.x + (i % kPerRow) * (size.width + kItemGapX),
                                            m_gridOrigin.y - (i / kPerRow) * (size.height + kItemGapY)));
        }
        const MemSoldierOwned* record = nullptr;
        for (const MemSoldierOwned* soldier : owned)
            if (soldier && soldier->sid == kind) {
                record = soldier;
                break;
            }
        // A kind the city has no record of keeps its place in the grid and is shown with the count
        // 0.
        if (record) item->prepareShow(record);
        else item->prepareShow(kind, 0);
    }
}

// Tile 123045 puts 45 into the x input and 123 into the y input. Only the texts are written here;
// m_x and m_y are assigned in onTextEditEvent.
void ArmyPanel::setTarget(int tileId) {
    m_inputX->setText(std::to_string(tileId % 1000), true);
    m_inputY->setText(std::to_string(tileId / 1000), true);
}

// The numbers are taken over on every event, not only at the end of editing, so an order button
// uses what has been typed so far. The limit of 999 matches getTargetId, where an x of 1000 or
// more would run into the digits of y.
void ArmyPanel::onTextEditEvent(EditText* field, EditTextEventType type) {
    if (field == m_inputX) m_x = field->getNumberValue(kMaxCoordinate);
    else if (field == m_inputY) m_y = field->getNumberValue(kMaxCoordinate);
    if (type == EditTextEventEditEnded && (field == m_inputX || field == m_inputY))
        m_scroll->scrollToBottom(kScrollSeconds, true);
}

void ArmyPanel::onTriggerEvent(LogicTriggerEvent, int, const TriggerArgs& args) {
    // The first trigger argument is the tile id of the chosen favourite.
    setTarget(args.getInt(0));
}

// Opens the editor at once when the inputs are already in view. Otherwise it scrolls down first
// and opens the editor after a delay as long as the scroll.
void ArmyPanel::openEditorAfterScroll(EditText* input) {
    if (m_scroll->getInnerContainer()->getPosition().y >= kInputsInViewY) {
        input->showEdit();
        return;
    }
    // A touch on the other field during the scroll replaces this value. The first delayed call
    // then opens the field touched last, and the second finds nothing pending.
    m_pending = input;
    m_scroll->scrollToBottom(kScrollSeconds, true);
    runAction(engine::Sequence::create(engine::DelayTime::create(kScrollSeconds),
                                       engine::CallFunc::create([this] { openPendingEditor(); }), nullptr));
}

void ArmyPanel::openPendingEditor() {
    EditText* input = m_pending;
    // Cleared before the editor opens, so that one request opens it only once.
    m_pending = nullptr;
    if (input) input->showEdit();
}

void ArmyPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_touchX) {
        openEditorAfterScroll(m_inputX);
    } else if (sender == m_touchY) {
        openEditorAfterScroll(m_inputY);
    } else if (sender == m_favorite) {
        // Brings the coordinate inputs into view before the favourites open, since the choice will
        // be written into them.
        m_scroll->jumpToBottom();
        BundleData args;
        args.addInt(DialogTypes::kFavoriteChooseModeKey, 1);
        ViewController::getInstance()->openDialog(DialogTypes::kFavorite, args);
    } else {
        for (int order = 0; order < kOrderButtons; ++order) {
            if (sender != m_orders[order]) continue;
            const MemBuilding* building = DataManager::getInstance()->getBuilding(m_buildingId);
            // Troops start from the city this building belongs to; the current city is used only
            // when the building is not found.
            const int source = building ? building->cid : DataManager::getInstance()->getCurrentCityId();
            BundleData args;
            args.addInt(DialogTypes::kStartTroopSourceKey, source);
            args.addInt(DialogTypes::kStartTroopOrderKey, order);
            args.addInt(DialogTypes::kStartTroopTargetKey, getTargetId());
            // The dispatch road of StartTroopManager::startTroop: shown first, filled after.
            ViewController::getInstance()->openDialogThenPrepare(DialogTypes::kStartTroop, args);
            return;
        }
    }
}

// Gives null for a number outside 0 to 4 instead of reading past the array.
engine::ui::Button* ArmyPanel::getOrderButton(int order) const {
    return order >= 0 && order < kOrderButtons ? m_orders[order] : nullptr;
}

SchoolFliedArmyItem* ArmyPanel::getItem(int index) const {
    return index >= 0 && index < kSoldierKindCount ? m_items[index] : nullptr;
}
