/*
 * Keeps how many soldiers of each kind go on a march and derives speed, food, load and head count
 * from that. The list shows one row per kind; when a row comes into view, onListShowEvent fills it
 * from m_chosen, and the row reports its count back through setSelect. That stores the count and
 * has the dispatch dialog renew its food need and troop data. The derived values are worked out on
 * each call from m_chosen, the soldier configuration and the march technics, so nothing has to be
 * kept in step.
 */
#include "View/World/StartTroopChooseSoldierPanel.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Core/ViewController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "View/Widget/ArmyAvatar.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/StartTroopDialog.h"
#include "base/RealToInt.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kRowOwner = "ChooseSoldierItem";

// Clamps to the range 0 to the largest int, so a huge sum shows as the maximum instead of wrapping
// to a negative number.
int saturate(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < 0) return 0;
    return static_cast<int>(value);
}

// Decides which speed technic applies. Ids up to 6 count, except the scout's 3, which takes the
// other technic together with the ids from 7 up.
bool isFootSoldier(const MemSoldierInfo& info) {
    return info.sid <= 6 && info.sid != StartTroopChooseSoldierPanel::kScoutSid;
}

// A chosen kind whose configuration is missing adds nothing to speed, food or load.
const MemSoldierInfo* infoOf(int sid) { return DataManager::getInstance()->getSoldierInfo(sid); }

} // namespace

// ---- row ----

bool ChooseSoldierItem::init() {
    if (!Layout::init()) return false;
    engine::ui::Widget* root = MyGUIReader::shareReader()->widgetFromJsonFile(kLayoutFile);
    if (!root) return false;
    addChild(root);
    setSize(root->getSize());
    m_name = widgetAt<engine::ui::Text>(root, "img_seek_bar_back/lbl_soldier_name", kRowOwner);
    m_count = widgetAt<engine::ui::Text>(root, "lbl_count", kRowOwner);
    engine::ui::Widget* avatarHolder = WidgetLookup::childAt(root, "pnl_avatar", kRowOwner);
    if (!bindControls(root, 100, kRowOwner) || !m_name || !m_count || !avatarHolder) return false;
    m_avatar = ArmyAvatar::create();
    if (!m_avatar) return false;
    const float avatarWidth = m_avatar->getContentSize().width;
    // Fits the avatar to the width of its holder: a holder 80 wide and an avatar 160 wide give a
    // scale of 0.5. The check avoids dividing by a zero width.
    if (avatarWidth > 0) m_avatar->setScale(avatarHolder->getSize().width / avatarWidth);
    avatarHolder->addChild(m_avatar);
    return true;
}

void ChooseSoldierItem::prepareShow(const MemSoldierOwned* soldier, int chosen, StartTroopChooseSoldierPanel* panel) {
    m_soldier = soldier;
    m_panel = panel;
    // With no soldier the row keeps its previous id, count and texts, and nothing is reported to
    // the panel.
    if (!soldier) return;
    m_sid = soldier->sid;
    m_maximum = soldier->count > 0 ? soldier->count : 0;
    const MemSoldierInfo* info = infoOf(m_sid);
    m_name->setText(info ? info->name : std::string());
    m_count->setText(StringUtil::formatIntWithComma(m_maximum));
    // Brings the remembered choice into the range 0 to m_maximum, for the city may now have fewer.
    // With 500 owned, 800 becomes 500, and a negative choice becomes 0.
    m_chosen = chosen < m_maximum ? (chosen > 0 ? chosen : 0) : m_maximum;
    m_slider->setPercent(percentOf(m_chosen, m_maximum));
    // Reports the clamped count, so the panel does not keep a choice larger than the stock once
    // the row has been shown.
    updateChooseCount();
    m_avatar->prepareShow(m_sid, 2, false, false);
}

void ChooseSoldierItem::updateChooseCount() {
    showChosen();
    if (m_panel) m_panel->setSelect(m_sid, m_chosen);
}

// ---- panel ----

bool StartTroopChooseSoldierPanel::init() {
    if (!Layout::init()) return false;
    m_list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    ChooseSoldierItem* model = ChooseSoldierItem::create();
    if (!m_list || !model) return false;
    m_list->setItemModel(model);
    // Off until prepareShow supplies the soldiers, so the empty message does not appear before
    // there is data to judge by.
    m_list->setEmptyPanelEnabled(false);
    m_list->addItemShowEventListener(this, &StartTroopChooseSoldierPanel::onListShowEvent);
    addChild(m_list);
    return true;
}

void StartTroopChooseSoldierPanel::setSize(const engine::Size& size) {
    Layout::setSize(size);
    // The list is null until init has created it, and a size may be set earlier.
    if (m_list) m_list->setSize(size);
}

// Rebuilds the rows but leaves m_chosen alone, so counts chosen earlier come back when their rows
// are shown.
void StartTroopChooseSoldierPanel::prepareShow(const std::vector<const MemSoldierOwned*>& soldiers,
                                               const StartTroopTechnics& technics, StartTroopOrder order) {
    m_soldiers.clear();
    m_list->removeAllItems();
    m_list->setEmptyPanelEnabled(true);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyleLight);
        empty->setContentOnly(LocalizationManager::getInstance()->getString(
            order == StartTroopOrderScout ? "start_troop_choose_soldier_no_scout" : "start_troop_choose_soldier_no_soldier"));
    }
    for (const MemSoldierOwned* soldier : soldiers) {
        if (!soldier || soldier->count <= 0) continue;
        // Row and soldier share one index: the soldier is stored before its item is pushed, so a
        // show event finds it, and skipped kinds get neither.
        m_soldiers.push_back(soldier);
        m_list->pushBackItem();
    }
    // Merged entry by entry, so a technic missing from the new map keeps the level it had before.
    for (const auto& entry : technics) m_technics[entry.first] = entry.second;
}

void StartTroopChooseSoldierPanel::onListShowEvent(DynamicAnimateVListView*, int index, engine::ui::Widget* row) {
    auto* item = dynamic_cast<ChooseSoldierItem*>(row);
    if (!item || index < 0 || index >= static_cast<int>(m_soldiers.size())) return;
    const MemSoldierOwned* soldier = m_soldiers[index];
    item->prepareShow(soldier, getChoseSoldierCountBySid(soldier->sid), this);
}

int StartTroopChooseSoldierPanel::getChoseSoldierCountBySid(int sid) const {
    auto found = m_chosen.find(sid);
    return found == m_chosen.end() ? 0 : found->second;
}

// A kind not yet in the map is stored even with count 0, and a stored kind set to 0 is erased.
// Setting 0 twice thus adds an entry and then removes it, so code that reads m_chosen must skip
// counts of 0 or less.
void StartTroopChooseSoldierPanel::setSelect(int sid, int count) {
    auto found = m_chosen.find(sid);
    if (found == m_chosen.end()) {
        m_chosen[sid] = count;
    } else if (count > 0) {
        found->second = count;
    } else {
        m_chosen.erase(found);
    }
    if (auto* dialog = ViewController::getInstance()->getDialogOf<StartTroopDialog>(StartTroopDialog::kDialogType)) {
        // The food need is renewed first, so the troop data refresh runs after it.
        dialog->setNeedFood();
        dialog->refreshTroopData();
    }
}

bool StartTroopChooseSoldierPanel::isChooseScout() const { return getChoseSoldierCountBySid(kScoutSid) > 0; }

bool StartTroopChooseSoldierPanel::isChooseOtherSoldier() const {
    for (const auto& entry : m_chosen)
        if (entry.first != kScoutSid && entry.second > 0) return true;
    return false;
}

int StartTroopChooseSoldierPanel::technicLevel(int tid) const {
    auto found = m_technics.find(tid);
    return found == m_technics.end() ? 0 : found->second.level;
}

// The troop moves at the speed of its slowest kind. A foot kind of speed 100 with technic level 3
// gets 10% per level, about 130; another kind of speed 100 with level 4 gets 5% per level, about
// 120, so the troop's speed is 120. With nothing chosen it is 0.
int StartTroopChooseSoldierPanel::getTroopSpeed() const {
    bool any = false;
    int slowest = 0;
    for (const auto& entry : m_chosen) {
        if (entry.second <= 0) continue;
        const MemSoldierInfo* info = infoOf(entry.first);
        if (!info) continue;
        const bool foot = isFootSoldier(*info);
        const int level = technicLevel(foot ? kFootSpeedTechnic : kSpeedTechnic);
        const float factor = foot ? 0.1f : 0.05f;
        const float speed = static_cast<float>(info->speed) * (1.f + static_cast<float>(level) * factor);
        const int kindSpeed = engine::realToIntOr<int>(speed, 0, "troop speed");
        // The flag marks the first kind counted; testing slowest against 0 instead would mistake a
        // real speed of 0 for an unset one.
        if (!any || kindSpeed < slowest) slowest = kindSpeed;
        any = true;
    }
    return slowest;
}

// Each kind uses count times foodUse times 2 per hour. For 100 soldiers with a foodUse of 1 that
// is 200 per hour, so 60 seconds need about 3.33, rounded up to 4. Rounding happens once, after
// all kinds are summed, so small shares are not rounded up one by one.
int StartTroopChooseSoldierPanel::getSpendFood(int seconds) const {
    if (seconds < 1) return 0;
    float perSecond = 0.f;
    for (const auto& entry : m_chosen) {
        if (entry.second <= 0) continue;
        const MemSoldierInfo* info = infoOf(entry.first);
        if (!info) continue;
        // Widened before multiplying, as a large count times its food use could overflow an int.
        const int64_t perHour = static_cast<int64_t>(entry.second) * info->foodUse * 2;
        perSecond += static_cast<float>(perHour) / 3600.f;
    }
    const float food = std::ceil(perSecond * static_cast<float>(seconds));
    return saturate(engine::realToIntOr<int64_t>(food, 0, "march food"));
}

int StartTroopChooseSoldierPanel::getLoad() const {
    int64_t sum = 0;
    for (const auto& entry : m_chosen) {
        if (entry.second <= 0) continue;
        if (const MemSoldierInfo* info = infoOf(entry.first))
            sum = SaturatingMath::add(sum, SaturatingMath::multiply(entry.second, info->carry));
    }
    auto found = m_technics.find(kLoadTechnic);
    // Without the technic the integer sum is returned directly, which avoids the loss of precision
    // a float has for large sums.
    if (found == m_technics.end()) return saturate(sum);
    // Each level adds 10%: a sum of 1000 at level 3 becomes about 1300.
    const float load = static_cast<float>(sum) * (1.f + static_cast<float>(found->second.level) * 0.1f);
    return saturate(engine::realToIntOr<int64_t>(load, 0, "troop load"));
}

int StartTroopChooseSoldierPanel::getSoldierCount() const {
    int64_t sum = 0;
    for (const auto& entry : m_chosen)
        if (entry.second > 0) sum += entry.second;
    return saturate(sum);
}
