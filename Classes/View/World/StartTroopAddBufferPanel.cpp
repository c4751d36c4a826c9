/*
 * Lists a troop's buffers and slides in a detail panel with the goods that match the tapped one.
 * StartTroopAddBufferPanel owns the working copies of buffers and goods; rows and the detail get
 * copies of their own, so a change is made in the panel and the rows are then built again. A used
 * or bought good travels back from TroopBufferGoodItem to refreshBuffer or refreshGood, which
 * change the panel's copies, rebuild the list and pass the result to StartTroopDialog. Rows and
 * the detail reach the panel through ViewController at the moment of the tap instead of holding a
 * pointer to it.
 */
#include "View/World/StartTroopAddBufferPanel.h"

#include <algorithm>
#include <unordered_map>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/ViewController.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "Util/SaturatingMath.h"
#include "View/Widget/BufferIcon.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/StartTroopDialog.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace {
// One screen of sideways travel: the detail waits at x = 720 and comes to 0 while the list goes
// from 0 to -720, so the two pass as one strip.
constexpr float kScreenWidth = 720.f;
constexpr float kBackHeight = 1280.f;
constexpr float kDetailBackHeight = 1180.f;
constexpr int kDetailZ = 100;

// The result can be null when the panel is not open, so each caller tests it before use.
StartTroopAddBufferPanel* openPanel() {
    return ViewController::getInstance()->getDialogOf<StartTroopAddBufferPanel>(StartTroopAddBufferPanel::kDialogType);
}

// The pointers lead into the given vector and hold only while it lives and is not resized.
std::vector<MemGood*> pointersTo(std::vector<MemGood>& goods) {
    std::vector<MemGood*> pointers;
    for (MemGood& good : goods) pointers.push_back(&good);
    return pointers;
}

// Positions of the goods for each key, ascending.
using Positions = std::unordered_map<int, std::vector<std::size_t>>;

// The goods of a subtype or of a gid, in the goods' order and each once: the union of the two
// ascending position lists.
std::vector<MemGood> goodsFor(const std::vector<MemGood>& goods, const Positions& bySubType, const Positions& byGid,
                              const MemBuffer& buffer) {
    // Stands in for a key with no goods, so the merge below needs no special case; being static,
    // it outlives the references bound to it.
    static const std::vector<std::size_t> kNone;
    const auto sub = bySubType.find(buffer.buftype);
    const auto gid = byGid.find(buffer.gid);
    const std::vector<std::size_t>& a = sub == bySubType.end() ? kNone : sub->second;
    const std::vector<std::size_t>& b = gid == byGid.end() ? kNone : gid->second;
    // A row shows its first good and its detail at most the bound's rows: it keeps no more.
    std::vector<MemGood> granting;
    std::size_t i = 0;
    std::size_t j = 0;
    // Merges like the last step of a merge sort. With a = {0, 2, 5} and b = {2, 3} the positions
    // taken are 0, 2, 3, 5: at 2 both cursors move on, so a good that matches by subtype and by
    // gid comes once. Both lists must be ascending, or duplicates slip through.
    while ((i < a.size() || j < b.size()) && granting.size() < RowBound::kMostRows) {
        std::size_t next;
        // Testing j first keeps b[j] from being read past the end. In the else branch j is
        // therefore in range, and only i still needs its check.
        if (j == b.size() || (i < a.size() && a[i] < b[j])) {
            next = a[i++];
        } else {
            if (i < a.size() && a[i] == b[j]) ++i;
            next = b[j++];
        }
        granting.push_back(goods[next]);
    }
    return granting;
}
} // namespace

// ---- TroopBufferItem ----

bool TroopBufferItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    const char* owner = "TroopBufferItem";
    m_check = WidgetLookup::widgetAt<engine::ui::Button>(this, "btn_check", owner);
    if (!bindBufferWidgets(this, "lbl_intro", "img_icon", owner) || !m_check) return false;
    // The whole row and its check button share one handler, so a tap on either opens the detail.
    setTouchEnabled(true);
    addTouchEventListener(this, &TroopBufferItem::onButtonClick);
    m_check->setTouchEnabled(true);
    m_check->addTouchEventListener(this, &TroopBufferItem::onButtonClick);
    return true;
}

void TroopBufferItem::prepareShow(const std::vector<MemGood>& goods, const MemBuffer* buffer) {
    m_goods = goods;
    // A null buffer becomes a default record, so shownBuffer always has something to point to.
    m_buffer = buffer ? *buffer : MemBuffer();
    showBuffer(pointersTo(m_goods));
}

void TroopBufferItem::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    // Hands over the row's own copies, so the detail shows the goods as they were when the list
    // was last rebuilt.
    if (StartTroopAddBufferPanel* panel = openPanel()) panel->showDetail(m_buffer, m_goods);
}

// ---- TroopBufferGoodItem ----

void TroopBufferGoodItem::prepareShow(const MemGood& goods) {
    // The base row is given the address of the member, not of the argument, which may be gone once
    // this returns.
    m_copy = goods;
    BufferGoodRow::prepareShow(&m_copy);
}

// Fills in just the three fields that refreshBuffer and the detail's refresh read. Gid and subtype
// come from the good, because refreshBuffer finds both the used good and the buffers it renews by
// them.
void TroopBufferGoodItem::onGoodsUsed(const MemGood&, long long endtime) {
    StartTroopAddBufferPanel* panel = openPanel();
    if (!panel) return;
    MemBuffer renewed;
    renewed.gid = m_copy.gid;
    renewed.buftype = m_copy.subType;
    renewed.endtime = endtime;
    panel->refreshBuffer(renewed);
}

void TroopBufferGoodItem::onGoodsBought(const MemGood&) {
    if (StartTroopAddBufferPanel* panel = openPanel()) panel->refreshGood(m_copy);
}

// ---- TroopBufferDetailPanel ----

bool TroopBufferDetailPanel::init() {
    if (!Layout::init()) return false;
    // Depth -1 draws the background beneath the layout added next.
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kDetailBackHeight), -1);
    engine::ui::Widget* root = BaseDialog::loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    const char* owner = "TroopBufferDetailPanel";
    m_list = WidgetLookup::widgetAt<engine::ui::ListView>(root, "pnl_back/img_list_back/list_goods", owner);
    m_back = WidgetLookup::widgetAt<engine::ui::Button>(root, "pnl_back/btn_back", owner);
    if (!bindBufferWidgets(root, "pnl_back/lbl_intro", "pnl_back/img_icon", owner) || !m_list || !m_back) return false;
    m_back->addTouchEventListener(this, &TroopBufferDetailPanel::onButtonClick);
    return true;
}

void TroopBufferDetailPanel::prepareShow(const MemBuffer& buffer, const std::vector<MemGood>& goods) {
    m_buffer = buffer;
    // pointersTo wants goods it may hand out as mutable, and the parameter is const.
    std::vector<MemGood> copies = goods;
    showBuffer(pointersTo(copies));
    const std::size_t shown = RowBound::rowsShown(goods.size(), "TroopBufferDetailPanel");
    engine::ui::ListView::LayoutHold hold(m_list);
    // Counts the rows filled, which falls behind i when a row can't be created. Existing rows are
    // used again and the surplus is removed from the end: after 5 rows, a call with 3 goods
    // refills 0 to 2 and drops the last two.
    int index = 0;
    for (std::size_t i = 0; i < shown; ++i) {
        auto* row = dynamic_cast<TroopBufferGoodItem*>(m_list->getItem(index));
        if (!row) {
            row = TroopBufferGoodItem::create();
            if (!row) continue;
            m_list->pushBackCustomItem(row);
        }
        row->prepareShow(goods[i]);
        ++index;
    }
    while (static_cast<int>(m_list->getItems().size()) > index) m_list->removeLastItem();
}

void TroopBufferDetailPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || sender != m_back) return;
    // The panel slides the detail out before removing it; with no panel found, the detail removes
    // itself at once.
    if (StartTroopAddBufferPanel* panel = openPanel())
        panel->hideDetail(this);
    else
        hideCallBack();
}

// ---- StartTroopAddBufferPanel ----

bool StartTroopAddBufferPanel::init() {
    if (!initWithSlideDirection(SlideFromTop, kSlideSeconds)) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kBackHeight), -1);
    addChild(root);
    m_list = WidgetLookup::widgetAt<engine::ui::ListView>(root, "pnl_buffer", "StartTroopAddBufferPanel");
    m_titleBar = GeneralTitleBar::create();
    if (!m_list || !m_titleBar) return false;
    m_titleBar->toggleInAppPurchaseBtn(false);
    m_titleBar->setText(LocalizationManager::getInstance()->getString("buffer_dialog_title"));
    m_titleBar->getButtonBack()->addTouchEventListener(this, &StartTroopAddBufferPanel::onButtonClick);
    addChild(m_titleBar, 2);
    return true;
}

void StartTroopAddBufferPanel::prepareShow(const std::vector<MemBuffer>& buffers, const std::vector<MemGood>& goods) {
    m_buffers = buffers;
    m_goods = goods;
    rebuildRows();
}

// Throws the rows away and builds them from m_buffers and m_goods. The refresh methods reach this
// from a row of the detail panel, which lies outside m_list; called from a TroopBufferItem's
// handler, it would remove the row whose handler is still running.
void StartTroopAddBufferPanel::rebuildRows() {
    engine::ui::ListView::LayoutHold hold(m_list);
    m_list->removeAllItems();
    // Goods indexed once: a scan of every good per buffer would be quadratic.
    Positions bySubType;
    Positions byGid;
    // Positions are added in rising order, which the merge in goodsFor relies on.
    for (std::size_t i = 0; i < m_goods.size(); ++i) {
        bySubType[m_goods[i].subType].push_back(i);
        byGid[m_goods[i].gid].push_back(i);
    }
    const std::size_t shown = RowBound::rowsShown(m_buffers.size(), "StartTroopAddBufferPanel");
    for (std::size_t i = 0; i < shown; ++i) {
        const MemBuffer& buffer = m_buffers[i];
        TroopBufferItem* row = TroopBufferItem::create();
        if (!row) continue;
        row->prepareShow(goodsFor(m_goods, bySubType, byGid, buffer), &buffer);
        m_list->pushBackCustomItem(row);
    }
}

void StartTroopAddBufferPanel::showDetail(const MemBuffer& buffer, const std::vector<MemGood>& goods) {
    m_list->stopAllActions();
    TroopBufferDetailPanel* detail = TroopBufferDetailPanel::create();
    if (!detail) return;
    // Replaces an open detail at once, without a slide, and only after the new one was created, so
    // a failed creation leaves the old one in place.
    if (m_detail) m_detail->removeFromParent();
    m_detail = detail;
    detail->setPosition(engine::Point(kScreenWidth, 0));
    addChild(detail, kDetailZ);
    detail->prepareShow(buffer, goods);
    const float y = getPositionY();
    detail->runAction(engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideSeconds, engine::Point(0, y))));
    m_list->runAction(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideSeconds, engine::Point(-kScreenWidth, y))));
}

void StartTroopAddBufferPanel::hideDetail(TroopBufferDetailPanel* detail) {
    if (!detail) return;
    // Forgotten at the start of the slide, not at its end: refreshBuffer then no longer updates
    // the leaving panel, and a showDetail during the slide puts a new one beside it.
    if (detail == m_detail) m_detail = nullptr;
    // Ends a slide still running, so two moves don't pull at one position. After a second tap on
    // back it also drops the earlier removal, leaving one to come.
    detail->stopAllActions();
    m_list->stopAllActions();
    const float y = getPositionY();
    // The removal waits for the move to finish. The action runs on the detail itself, so the
    // captured pointer is used only while that panel runs its actions.
    detail->runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideSeconds, engine::Point(kScreenWidth, y))),
        engine::CallFunc::create([detail] { detail->hideCallBack(); })));
    m_list->runAction(engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideSeconds, engine::Point(0, y))));
}

// Does nothing while the dispatch dialog is closed.
void StartTroopAddBufferPanel::tellDispatch() {
    if (auto* dispatch = ViewController::getInstance()->getDialogOf<StartTroopDialog>(StartTroopDialog::kDialogType))
        dispatch->refreshDoubleList(m_buffers, m_goods);
}

// Takes one unit off the used good and gives the new end time to the buffers it renews.
void StartTroopAddBufferPanel::refreshBuffer(const MemBuffer& buffer) {
    for (MemGood& good : m_goods)
        if (good.gid == buffer.gid) good.count = SaturatingMath::subtract32(good.count, 1);
    // Matches on a shared subtype or on the gid. A good of subtype 3 and gid 41 renews the buffers
    // of type 3 and those with gid 41. Type 0 is left out of the first test, or one such good
    // would renew every buffer of type 0.
    for (MemBuffer& stored : m_buffers)
        if ((buffer.buftype != 0 && stored.buftype == buffer.buftype) || stored.gid == buffer.gid)
            stored.endtime = buffer.endtime;
    // Comes after both loops, since the rows copy the records while they are built.
    rebuildRows();
    tellDispatch();
    if (m_detail) m_detail->refresh(buffer);
}

// Adds one unit to the bought good. No end time changes, so an open detail is not told.
void StartTroopAddBufferPanel::refreshGood(const MemGood& goods) {
    for (MemGood& good : m_goods)
        if (good.gid == goods.gid) good.count = SaturatingMath::add32(good.count, 1);
    rebuildRows();
    tellDispatch();
}

void StartTroopAddBufferPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && sender == m_titleBar->getButtonBack()) hideDialog();
}

VH_REGISTER_DIALOG(StartTroopAddBufferPanel, StartTroopAddBufferPanel::kDialogType)
