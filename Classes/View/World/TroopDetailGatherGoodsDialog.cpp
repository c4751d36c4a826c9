/*
 * Estimates what a gathering troop has earned and shows it as two list rows, one for the resource
 * and one for experience. prepareShow stores the inputs, and unless the troop started less than an
 * hour ago it computes once, adds the rows and starts a one second timer. Each tick recomputes
 * from the clock and refreshes the rows, which read m_resource and m_yield through onItemShow.
 */
#include "View/World/TroopDetailGatherGoodsDialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Log.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/GetGoodsItem.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"

namespace {
constexpr const char* kOwner = "TroopDetailGatherGoodsDialog";
constexpr int64_t kDaySeconds = 86400;
constexpr double kMaxExpRate = 30000.0;

struct FieldYield {
    int tileType;
    int resourceType;
    float r;
};
// Tile types 4, 6 and 7 share resource type 1 but differ in r. A tile type not listed leaves both
// results at 0.
constexpr FieldYield kFields[] = {
    {2, 3, 0.045f}, {3, 2, 0.09f}, {4, 1, 0.07f}, {5, 4, 0.035f}, {6, 1, 0.09f}, {7, 1, 0.08f},
};

float experienceFactor(int resourceType) {
    if (resourceType == 3) return 0.2f;
    if (resourceType == 4) return 0.25f;
    return 0.1f;
}

// A cut to int that never sees NaN or a value outside the range.
int cutToInt(double value) {
    if (!std::isfinite(value)) {
        engine::log("TroopDetailGatherGoodsDialog: an estimate is not a number; shown as 0");
        return 0;
    }
    // Limits are tested before the cast because converting an out of range double to int is
    // undefined in C++. The cast itself drops the fraction, so 465.46 becomes 465.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int64_t nowSeconds() { return static_cast<int64_t>(GameController::getInstance()->getCurrentTimeSeconds()); }
} // namespace

// The steps build on one another, so their order matters. Example: tile type 3, level 2, fooduse
// 1000, nothing stored, 7200 seconds since both start and settled. Then r is 0.09, rate is 180 +
// 52.73 = 232.73 and count is 465. With f at 0.1, a is about 129.17 and e about 7.01, so expRate
// is about 231.3 and experience is 462.
void GatherYield::compute(int64_t now) {
    resourceType = 0;
    r = 0.f;
    for (const FieldYield& field : kFields)
        if (field.tileType == tileType) {
            resourceType = field.resourceType;
            r = field.r;
        }
    f = experienceFactor(resourceType);
    // Time counts from the last settlement but stops one day after the start. With start 0,
    // settled 50000 and now 100000, 36400 seconds count instead of 50000.
    const int64_t dt = std::min(now - settled, kDaySeconds + start - settled);
    // This product is made in float and widened afterwards. Doing it in double could shift a
    // result across a whole number before the cut.
    const float singlePart = static_cast<float>(fooduse) * static_cast<float>(level) * r;
    rate = static_cast<double>(singlePart) + 20.0 * level * std::pow(static_cast<double>(fooduse), 0.04);
    const int gained = cutToInt(rate * static_cast<double>(dt) / 3600.0);
    // The sum is made in double, so a large stored amount ends at the int limit instead of
    // overflowing.
    count = cutToInt(static_cast<double>(stored) + gained);
    gatherSeconds = std::min(now - start, kDaySeconds);
    // Without a level, a gathering time or a rate there is nothing to divide by.
    if (level > 0 && gatherSeconds > 0 && r > 0.f)
        a = static_cast<float>(count) * f * 3600.f / static_cast<float>(level) / static_cast<float>(gatherSeconds) / r;
    else
        a = 0.f;
    e = std::log(static_cast<double>(a)) / std::log(2.0);
    // When a is 0 the logarithm is minus infinity. The negated test catches that and NaN too,
    // which a plain e < 1.0 would let through.
    if (!(e >= 1.0)) e = 1.0;
    // A negative level is raised to 0 because a negative base with a fractional power gives NaN.
    expRate = std::min(25.0 * std::pow(static_cast<double>(std::max(level, 0)), 0.4) * e, kMaxExpRate);
    experience = cutToInt(expRate * static_cast<double>(gatherSeconds) / 3600.0);
}

bool TroopDetailGatherGoodsDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(root, "panel/btn_close", kOwner);
    m_confirm = WidgetLookup::widgetAt<engine::ui::Button>(root, "panel/btn_confirm", kOwner);
    m_empty = WidgetLookup::childAt(root, "txt_empty", kOwner);
    m_notFull = WidgetLookup::childAt(root, "txt_not_full", kOwner);
    engine::ui::Widget* content = WidgetLookup::childAt(root, "panel/list_bg/panel_content", kOwner);
    GetGoodsItem* model = GetGoodsItem::create();
    m_list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    if (!m_close || !m_confirm || !m_empty || !m_notFull || !content || !model || !m_list) return false;
    m_list->setSize(content->getSize());
    // The model and the listener are set here, before prepareShow adds any row.
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &TroopDetailGatherGoodsDialog::onItemShow);
    content->addChild(m_list);
    m_close->addTouchEventListener(this, &TroopDetailGatherGoodsDialog::onButtonClick);
    m_confirm->addTouchEventListener(this, &TroopDetailGatherGoodsDialog::onButtonClick);
    return true;
}

void TroopDetailGatherGoodsDialog::prepareShow(int tileType, int gatherLevel, int storedAmount,
                                               long long gatherStartTime, long long gatherSecondTime, int fooduse) {
    m_yield.tileType = tileType;
    m_yield.level = gatherLevel;
    m_yield.stored = storedAmount;
    m_yield.start = gatherStartTime;
    m_yield.settled = gatherSecondTime;
    m_yield.fooduse = fooduse;
    // Exactly 3600 seconds is no longer early. An early troop gets the empty text, no rows and no
    // timer from this call.
    const bool early = nowSeconds() - gatherStartTime < kMinGatherSeconds;
    m_empty->setVisible(early);
    m_notFull->setVisible(!early);
    if (early) {
        m_list->removeAllItems();
        return;
    }
    // The results must exist before the rows are added, since onItemShow reads them.
    updateResourceCount();
    m_list->pushBackItem();
    m_list->pushBackItem();
    schedule(schedule_selector(TroopDetailGatherGoodsDialog::updateResPerSecond), 1.0f);
}

void TroopDetailGatherGoodsDialog::updateResourceCount() {
    m_yield.compute(nowSeconds());
    m_resource.type = m_yield.resourceType;
    m_resource.count = m_yield.count;
}

// The tick length is ignored: the estimate comes from the clock each time, so a late tick causes
// no drift.
void TroopDetailGatherGoodsDialog::updateResPerSecond(float) {
    updateResourceCount();
    for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
}

void TroopDetailGatherGoodsDialog::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* row) {
    auto* item = dynamic_cast<GetGoodsItem*>(row);
    if (!item) return;
    // Row 0 receives the address of m_resource, a member that stays valid as long as the dialog
    // does.
    if (index == 0)
        item->prepareShow(0, &m_resource);
    else
        item->prepareShow(1, m_yield.experience);
}

void TroopDetailGatherGoodsDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && (sender == m_close || sender == m_confirm)) hideDialog();
}

VH_REGISTER_DIALOG(TroopDetailGatherGoodsDialog, TroopDetailGatherGoodsDialog::kDialogType)
