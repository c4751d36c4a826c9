/*
 * Lets the player set how much of each of five city resources a march takes, in a drawer that
 * slides between a closed and an open position. Every change in a row ends in updateChooseCount,
 * which reports to the panel's setSelect; that stores the amount, rewrites the summary and has the
 * dispatch dialog refresh its troop data. The other way round, setSoldierNeedFood pushes a lower
 * food limit into the food row without such a report. The drawer's m_open flag changes only when a
 * slide has finished, and m_animating blocks taps in between.
 */
#include "View/World/StartTroopChooseResourcePanel.h"

#include <cstdint>
#include <string>

#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/StringUtil.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/StartTroopDialog.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kRowOwner = "ChooseResourceItem";
const char* const kPanelOwner = "StartTroopChooseResourcePanel";
constexpr float kDrawerDuration = 0.3f;
// The drawer moves only vertically, 678 units from 150 to 828; prepareShow and onHide share the
// closed point, so both leave it at the same place.
const engine::Point kClosedTop(360, 150);
const engine::Point kOpenTop(360, 828);

struct ResourceRowInfo {
    const char* nameKey;
    const char* icon;
};

// Indexed directly by resource type, so the entries must stay in the order of the types, as must
// the summary paths below. What is called stone here is named rock in the city data and in the
// layout.
const ResourceRowInfo kRowInfo[StartTroopChooseResourcePanel::kTypeCount] = {
    {"resource_name_gold", "TarnholtUI/resource_ui/resource_dlg_silver_icon.png"},
    {"resource_name_food", "TarnholtUI/resource_ui/resource_dlg_food_icon.png"},
    {"resource_name_wood", "TarnholtUI/resource_ui/resource_dlg_wood_icon.png"},
    {"resource_name_stone", "TarnholtUI/resource_ui/resource_dlg_stone_icon.png"},
    {"resource_name_iron", "TarnholtUI/resource_ui/resource_dlg_iron_icon.png"},
};

// Summary labels in the order of the types.
const char* const kSummaryPaths[StartTroopChooseResourcePanel::kTypeCount] = {
    "img_back/img_gold/lbl_gold", "img_back/img_food/lbl_food", "img_back/img_wood/lbl_wood",
    "img_back/img_rock/lbl_rock", "img_back/img_iron/lbl_iron"};

// Turns a type into the matching field of the city record. An unknown type yields 0, so a row for
// it could offer nothing.
float cityAmount(const MemCityResource& r, int type) {
    switch (type) {
    case GoodsResourceGold: return r.gold;
    case GoodsResourceFood: return r.food;
    case GoodsResourceWood: return r.wood;
    case GoodsResourceStone: return r.rock;
    case GoodsResourceIron: return r.iron;
    default: return 0.f;
    }
}

// The negated comparison also catches NaN, which a plain test for amount <= 0 would let through;
// negative amounts become 0 as well.
int wholeUnits(float amount) {
    if (!(amount > 0.f)) return 0;
    return engine::realToIntOr<int>(amount, 0, "city resource");
}

} // namespace

// ---- row ----

bool ChooseResourceItem::init() {
    if (!Layout::init()) return false;
    engine::ui::Widget* root = MyGUIReader::shareReader()->widgetFromJsonFile(kLayoutFile);
    if (!root) return false;
    addChild(root);
    setSize(root->getSize());
    m_icon = widgetAt<engine::ui::ImageView>(root, "img_avatar", kRowOwner);
    m_maxLabel = widgetAt<engine::ui::Text>(root, "img_seek_bar_back/lbl_value_max", kRowOwner);
    m_name = widgetAt<engine::ui::Text>(root, "img_seek_bar_back/lbl_soldier_name", kRowOwner);
    engine::ui::Widget* title = WidgetLookup::childAt(root, "img_seek_bar_back/lvl_count_title", kRowOwner);
    // Ten characters are enough for the largest int, 2147483647. bindControls comes first in the
    // condition, so the slider and the input field exist whenever init succeeds and the other
    // methods use the slider unchecked.
    if (!bindControls(root, 10, kRowOwner) || !m_icon || !m_maxLabel || !m_name || !title) return false;
    // Puts the maximum 5 units to the right of the title, measured from the title's own width, so
    // a longer or shorter title does not overlap it.
    m_maxLabel->setPositionX(title->getPositionX() + title->getSize().width + 5.f);
    return true;
}

int ChooseResourceItem::getTotalCountByType(GoodsResourceType type) const {
    return m_resources ? wholeUnits(cityAmount(*m_resources, type)) : 0;
}

// Starts the row over at 0 of the city's whole amount. The resource record is kept by pointer, so
// it must stay alive while the row uses it.
void ChooseResourceItem::prepareShow(GoodsResourceType type, const MemCityResource* resources,
                                     StartTroopChooseResourcePanel* panel) {
    m_type = type;
    m_resources = resources;
    m_panel = panel;
    m_maximum = getTotalCountByType(type);
    m_chosen = 0;
    m_maxLabel->setText(std::to_string(m_maximum));
    showChosen();
    m_slider->setPercent(percentOf(m_chosen, m_maximum));
    // The type indexes kRowInfo, so one outside the table keeps the former name and icon instead
    // of reading past the array.
    if (type >= 0 && type < StartTroopChooseResourcePanel::kTypeCount) {
        m_name->setText(LocalizationManager::getInstance()->getString(kRowInfo[type].nameKey));
        m_icon->loadTexture(kRowInfo[type].icon);
    }
    // Reports the zero to the panel as well, which clears an amount left there from an earlier
    // showing.
    updateChooseCount();
}

// Leaves out updateChooseCount on purpose of its callers: the panel has already stored the amount,
// and a report would run setSelect and another refresh of the dialog.
void ChooseResourceItem::forceRefresh(int chosen, int maximum) {
    m_chosen = chosen;
    m_maximum = maximum;
    m_maxLabel->setText(std::to_string(m_maximum));
    showChosen();
    m_slider->setPercent(percentOf(m_chosen, m_maximum));
}

void ChooseResourceItem::updateChooseCount() {
    if (m_panel) m_panel->setSelect(m_type, m_chosen);
    showChosen();
}

// ---- panel ----

bool StartTroopChooseResourcePanel::init() {
    if (!Layout::init()) return false;
    engine::ui::Widget* root = MyGUIReader::shareReader()->widgetFromJsonFile(kLayoutFile);
    if (!root) return false;
    addChild(root);
    setSize(root->getSize());
    m_top = WidgetLookup::childAt(root, "img_top", kPanelOwner);
    m_showButton = widgetAt<engine::ui::Button>(root, "img_top/btn_show", kPanelOwner);
    m_back = WidgetLookup::childAt(root, "img_top/pnl_back", kPanelOwner);
    m_resourceSummary = WidgetLookup::childAt(root, "img_resource", kPanelOwner);
    auto* title = widgetAt<engine::ui::Text>(root, "img_top/lbl_choose_title", kPanelOwner);
    // A missing widget makes init fail here, before listeners are attached, so the later methods
    // can use these pointers without checks.
    if (!m_top || !m_showButton || !m_back || !m_resourceSummary || !title) return false;
    for (int type = 0; type < kTypeCount; ++type) {
        m_summary[type] = widgetAt<engine::ui::Text>(m_resourceSummary, kSummaryPaths[type], kPanelOwner);
        if (!m_summary[type]) return false;
    }
    title->setFontStyle(3);
    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, m_back->getSize().height)) {
        // The order of -1 draws the background behind the rows, which prepareShow adds to the same
        // parent with the default order.
        m_back->addChild(back, -1);
    }
    m_showButton->addTouchEventListener(this, &StartTroopChooseResourcePanel::onButtonClick);
    m_top->setTouchEnabled(true);
    m_top->addTouchEventListener(this, &StartTroopChooseResourcePanel::onButtonClick);
    m_resourceSummary->setTouchEnabled(true);
    m_resourceSummary->addTouchEventListener(this, &StartTroopChooseResourcePanel::onButtonClick);
    return true;
}

// Puts the drawer at its closed position and resets the rows. Each row reports its zero through
// setSelect, so m_chosen is cleared by the rows and not directly here.
void StartTroopChooseResourcePanel::prepareShow(const MemCityResource* resources) {
    m_resources = resources;
    m_top->setPosition(kClosedTop);
    m_back->setVisible(false);
    for (int type = 0; type < kTypeCount; ++type) {
        // Rows are built on the first call and reused afterwards. One that cannot be created stays
        // null and is tried again next time, so users of m_rows must check for null.
        if (!m_rows[type]) {
            m_rows[type] = ChooseResourceItem::create();
            if (!m_rows[type]) continue;
            m_back->addChild(m_rows[type]);
        }
        // Each type sits 160 units below the one before: gold at 638, food at 478, wood at 318,
        // stone at 158 and iron at -2.
        m_rows[type]->setPosition(engine::Point(0, 638.f - 160.f * type));
        m_rows[type]->prepareShow(static_cast<GoodsResourceType>(type), resources, this);
    }
    writeSummary();
}

void StartTroopChooseResourcePanel::writeSummary() {
    for (int type = 0; type < kTypeCount; ++type)
        if (m_summary[type]) m_summary[type]->setText(StringUtil::intToFormatString(m_chosen[type], 1));
}

// Where the rows report their amounts. The amount is stored before the dialog refreshes, so a
// refresh that asks this panel sees the new value.
void StartTroopChooseResourcePanel::setSelect(GoodsResourceType type, int amount) {
    if (type < 0 || type >= kTypeCount) return;
    m_chosen[type] = amount;
    writeSummary();
    if (auto* dialog = ViewController::getInstance()->getDialogOf<StartTroopDialog>(StartTroopDialog::kDialogType))
        dialog->refreshTroopData();
}

// Sums in 64 bits because five large int amounts can exceed an int, then caps the total at
// INT32_MAX.
int StartTroopChooseResourcePanel::getTakeResource() const {
    int64_t sum = 0;
    for (int amount : m_chosen) sum += amount;
    return sum > INT32_MAX ? INT32_MAX : static_cast<int>(sum);
}

std::unordered_map<int, int> StartTroopChooseResourcePanel::getMapChoosedResource() const {
    // The 100 is a bucket count, not a number of entries. The map gets all five types as keys,
    // including those with an amount of 0.
    std::unordered_map<int, int> chosen(100);
    for (int type = 0; type < kTypeCount; ++type) chosen[type] = m_chosen[type];
    return chosen;
}

// Reserves the march's own food. With 1000 food in the city and 300 needed the limit is 700: a
// chosen 800 drops to 700, while 500 stays. If the need exceeds the stock, wholeUnits makes the
// limit 0 and so the chosen food too.
void StartTroopChooseResourcePanel::setSoldierNeedFood(int food) {
    const float cityFood = m_resources ? m_resources->food : 0.f;
    const int limit = wholeUnits(cityFood - static_cast<float>(food));
    // A reference, so lowering it changes the stored amount that getTakeResource and the map
    // report.
    int& chosenFood = m_chosen[GoodsResourceFood];
    if (chosenFood >= limit) chosenFood = limit;
    if (ChooseResourceItem* row = m_rows[GoodsResourceFood]) row->forceRefresh(chosenFood, limit);
}

// ---- drawer ----

void StartTroopChooseResourcePanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Taps during a slide are dropped, because m_open still holds the state before the slide and
    // would start the wrong direction.
    if (type != engine::ui::TouchEventType::ENDED || m_animating) return;
    if (sender != m_showButton && sender != m_top && sender != m_resourceSummary) return;
    if (m_open) {
        onHide();
    } else {
        onShow();
    }
}

void StartTroopChooseResourcePanel::onShow() {
    m_top->stopAllActions();
    m_resourceSummary->stopAllActions();
    // onShowEnd is the last step of this sequence. Stopping the actions of m_top also drops that
    // call, and m_animating would then stay true and block taps unless a new slide is started.
    m_top->runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kDrawerDuration, kOpenTop)),
        engine::CallFunc::create([this]() { onShowEnd(); })));
    m_resourceSummary->runAction(engine::FadeOut::create(kDrawerDuration));
    m_animating = true;
    // The rows appear at once so that they are seen sliding, while the fading summary stops taking
    // touches.
    m_back->setVisible(true);
    m_resourceSummary->setTouchEnabled(false);
}

void StartTroopChooseResourcePanel::onShowEnd() {
    m_animating = false;
    m_open = true;
    m_showButton->loadTextureNormal("TarnholtUI/troop_ui/troop_ui_resource_btn_down.png");
    // Hidden only now, since hiding it at the start would cut off the fade.
    m_resourceSummary->setVisible(false);
}

void StartTroopChooseResourcePanel::onHide() {
    m_top->stopAllActions();
    m_resourceSummary->stopAllActions();
    m_top->runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kDrawerDuration, kClosedTop)),
        engine::CallFunc::create([this]() { onHideEnd(); })));
    // Made visible before the fade-in, which could not be seen on a hidden widget. The rows stay
    // visible until onHideEnd, so they slide away with the drawer.
    m_resourceSummary->setVisible(true);
    m_resourceSummary->runAction(engine::FadeIn::create(kDrawerDuration));
    m_animating = true;
}

void StartTroopChooseResourcePanel::onHideEnd() {
    m_animating = false;
    m_open = false;
    m_showButton->loadTextureNormal("TarnholtUI/troop_ui/troop_ui_resource_btn_up.png");
    m_back->setVisible(false);
    // Undoes the disabling in onShow, so the summary can open the drawer again.
    m_resourceSummary->setTouchEnabled(true);
}
