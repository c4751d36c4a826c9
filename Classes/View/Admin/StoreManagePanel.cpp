/*
 * Lets the player divide a warehouse's capacity among food, wood, rock and iron. refresh takes the
 * store information into m_info, refreshView writes the totals and the rows from it, and a change
 * in a row comes back through onStoreRateChangeEvent, which edits m_info and redraws. Nothing is
 * sent while the player edits: onExit sends the four rates in one request. The stock labels run
 * separately, on a timer that reads the city's data.
 */
#include "View/Admin/StoreManagePanel.h"

#include <string>

#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/StoreMessages.h"
#include "Util/ReceivedRange.h"
#include "Util/ResourceName.h"
#include "Util/StringUtil.h"
#include "View/Admin/ModifyStoreRateItem.h"
#include "View/Admin/WarehouseDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/WidgetLookup.h"
#include "base/RealToInt.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "StoreManagePanel";
// Same order as the amounts in updateResourceCount, which pairs the two by index.
const char* const kResourcePaths[4] = {
    "panel_detail/imageview_resource_back/text_food_count", "panel_detail/imageview_resource_back/text_wood_count",
    "panel_detail/imageview_resource_back/text_rock_count", "panel_detail/imageview_resource_back/text_iron_count"};

int truncated(float value, const char* what) {
    return engine::realToIntOr<int>(value, 0, what);
}

// A received rate belongs in the range a typed one keeps to.
int receivedRate(int rate) {
    // Static, so one flag is shared by all four rates and by every panel for as long as the
    // program runs.
    static bool logged = false;
    return ReceivedRange::clamp(rate, 0, ModifyStoreRateItem::kMaxRate, "store: rate", logged);
}

} // namespace

bool StoreManagePanel::init() {
    if (!BuildingTabPanel::init()) return false;
    // The background goes below the layout, at order -1; the panel still works if it can't be
    // created.
    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kBackHeight))
        addChild(back, -1);
    engine::ui::Widget* root = MyGUIReader::shareReader()->widgetFromJsonFile(kLayoutFile);
    if (!root) return false;
    addChild(root);
    for (int i = 0; i < 4; ++i) m_resourceLabels[i] = widgetAt<engine::ui::Text>(root, kResourcePaths[i], kOwner);
    m_countLabel = widgetAt<engine::ui::Text>(root, "panel_detail/text_warehouse_count", kOwner);
    m_capacityLabel = widgetAt<engine::ui::Text>(root, "panel_detail/text_warehouse_totalcapacity", kOwner);
    m_leftCapacityLabel = widgetAt<engine::ui::Text>(root, "panel_resource/text_left_capacity", kOwner);
    m_leftRateLabel = widgetAt<engine::ui::Text>(root, "panel_resource/text_left_rate", kOwner);
    auto* holder = widgetAt<engine::ui::Widget>(root, "panel_resource/panel_list_items", kOwner);
    m_list = DynamicAnimateVListView::create();
    ModifyStoreRateItem* model = ModifyStoreRateItem::create();
    // Every widget used later is checked here, because the timer, refreshView and the row events
    // use them without a null test.
    if (!m_countLabel || !m_capacityLabel || !m_leftCapacityLabel || !m_leftRateLabel || !holder || !m_list || !model)
        return false;
    for (engine::ui::Text* label : m_resourceLabels)
        if (!label) return false;
    // The model is set before refreshView pushes the first row.
    m_list->setItemModel(model);
    m_list->setSize(holder->getSize());
    m_list->setEmptyPanelEnabled(true);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyleLight);
    m_list->addItemShowEventListener(this, &StoreManagePanel::onItemShowEvent);
    holder->addChild(m_list);
    // Starts only after the label checks, since each tick writes to all four labels.
    schedule(schedule_selector(StoreManagePanel::updateResourceCount), 1.0f);
    return true;
}

void StoreManagePanel::prepareShow(int buildingId) {
    m_buildingId = buildingId;
    // Fills the labels at once instead of leaving them until the first tick a second later.
    updateResourceCount(0);
}

void StoreManagePanel::onButtonClick(engine::Ref*, engine::ui::TouchEventType) {}

void StoreManagePanel::updateResourceCount(float) {
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    // Without city data the labels keep their last text.
    if (!city) return;
    const float amounts[4] = {city->food, city->wood, city->rock, city->iron};
    for (int i = 0; i < 4; ++i)
        m_resourceLabels[i]->setText(StringUtil::intToFormatString(truncated(amounts[i], "store resource"), 1));
}

void StoreManagePanel::refresh(const MemStoreInfo* info) {
    if (!info) return;
    m_info = *info;
    // Each rate is clamped on its own, before the flag is set and the view is drawn from it.
    for (int* rate : {&m_info.foodRate, &m_info.woodRate, &m_info.rockRate, &m_info.ironRate}) *rate = receivedRate(*rate);
    // Lets onExit send: until a reply has come, m_info holds no rates from the server that could
    // be sent back.
    m_received = true;
    refreshView();
}

void StoreManagePanel::refreshView() {
    m_countLabel->setText(std::to_string(m_info.storageCount));
    // A capacity of 10000 with a tech factor of 1.5 shows as 15000.
    const float total = static_cast<float>(m_info.totalCapacity) * m_info.storageTechFactor;
    m_capacityLabel->setText(std::to_string(engine::realToIntOr<long long>(total, 0, "store capacity")));
    // The share given to no resource: rates of 20, 30, 10 and 15 leave 25. With capacity 10000 and
    // factor 1.5, the free capacity below is then 3750.
    const int freeRate = 100 - m_info.foodRate - m_info.woodRate - m_info.ironRate - m_info.rockRate;
    m_leftRateLabel->setText(std::to_string(freeRate));
    const float left =
        static_cast<float>(freeRate) * m_info.storageTechFactor * 0.01f * static_cast<float>(m_info.totalCapacity);
    m_leftCapacityLabel->setText(
        StringUtil::intToFormatString(engine::realToIntOr<long long>(left, 0, "store free capacity"), 1));
    // On the first call the list is empty and the loop after this one adds the four rows; later
    // calls find them there and only refresh them.
    for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
    while (m_list->getItemCount() < kRowCount) m_list->pushBackItem();
}

void StoreManagePanel::onItemShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget) {
    auto* row = dynamic_cast<ModifyStoreRateItem*>(widget);
    // The index is tested before it reaches the rates array, and a widget that isn't a rate row is
    // ignored.
    if (list != m_list || !row || index < 0 || index >= kRowCount) return;
    // Row order is food, wood, rock, iron; the row is told index + 1, so food is 1 and iron is 4,
    // as in ResourceType.
    const int rates[kRowCount] = {m_info.foodRate, m_info.woodRate, m_info.rockRate, m_info.ironRate};
    const int capacity = engine::realToIntOr<int>(static_cast<double>(m_info.totalCapacity), 0, "store capacity");
    row->prepareShow(index + 1, rates[index], m_info.storageTechFactor, capacity);
    row->addStoreRateChangedEventListener(this, &StoreManagePanel::onStoreRateChangeEvent);
}

// Exactly 100 is allowed; it means that no capacity is left free.
bool StoreManagePanel::isRateExceeds() const {
    return m_info.foodRate + m_info.woodRate + m_info.ironRate + m_info.rockRate > 100;
}

// Keeps the proportions of the other three. With changed = 60 and others of 30, 20 and 10, the sum
// is 60 and the room 40, which gives 20, 13 and 6. The total is then 99: truncation leaves a point
// free instead of passing 100.
void StoreManagePanel::adjustRates(int changed, int& other1, int& other2, int& other3) {
    // Taken before the loop, which overwrites the values it is made of. A sum of zero returns
    // early, as there is nothing to scale and the division would be by zero.
    const int sumOfOthers = other1 + other2 + other3;
    if (sumOfOthers <= 0) return;
    const float room = static_cast<float>(100 - changed);
    for (int* other : {&other1, &other2, &other3})
        *other = truncated(static_cast<float>(*other) / static_cast<float>(sumOfOthers) * room, "store rate");
}

// The rate just changed keeps its new value and the other three give way, but only when the sum
// passes 100. Lowering a rate therefore leaves the others alone and raises the free share.
void StoreManagePanel::onStoreRateChangeEvent(ModifyStoreRateItem*, int resource, int rate) {
    switch (resource) {
    case ModifyStoreRateItem::kFood:
        m_info.foodRate = rate;
        if (isRateExceeds()) adjustRates(rate, m_info.woodRate, m_info.rockRate, m_info.ironRate);
        break;
    case ModifyStoreRateItem::kWood:
        m_info.woodRate = rate;
        if (isRateExceeds()) adjustRates(rate, m_info.foodRate, m_info.rockRate, m_info.ironRate);
        break;
    case ModifyStoreRateItem::kRock:
        m_info.rockRate = rate;
        if (isRateExceeds()) adjustRates(rate, m_info.foodRate, m_info.woodRate, m_info.ironRate);
        break;
    case ModifyStoreRateItem::kIron:
        m_info.ironRate = rate;
        if (isRateExceeds()) adjustRates(rate, m_info.foodRate, m_info.woodRate, m_info.rockRate);
        break;
    default: break;
    }
    // All rows are redrawn, not just the sender's, because adjustRates may have changed the other
    // three.
    refreshView();
}

void StoreManagePanel::onExit() {
    const MemBuilding* building = DataManager::getInstance()->getBuilding(m_buildingId);
    // Needs both a received reply and a building that still exists, since the request names the
    // building by city and position. The rates are sent even when the player changed none.
    if (m_received && building) {
        BuildingDialogUtil::send(std::make_shared<Protocol::Store::ModifyStoreRateRequest>(
            building->cid, building->x, building->y, m_info.foodRate, m_info.woodRate, m_info.rockRate,
            m_info.ironRate));
        auto* dialog = ViewController::getInstance()->getDialogOf<WarehouseDialog>(WarehouseDialog::kDialogType);
        // An open warehouse dialog that already holds store information is given the new rates
        // directly, without waiting for a reply.
        if (dialog && dialog->hasStoreInfo()) dialog->refreshStoreInfo(m_info);
    }
    BuildingTabPanel::onExit();
}
