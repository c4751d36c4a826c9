/*
 * Owns the buffer and goods records of the buffers tab and shows them as grouped rows. prepareShow
 * sends the request, onResponse replaces the records and refresh rebuilds the rows from them.
 * Opening a detail slides the whole panel one screen width to the left, and closing it slides the
 * panel back. Rows and detail keep raw pointers into the records, so replacing the records,
 * closing the detail and refilling the rows must stay together.
 */
#include "View/Army/BufferPanel.h"

#include <set>
#include <unordered_map>

#include "Core/GameController.h"
#include "Protocol/BufferMessages.h"
#include "Util/RowBound.h"
#include "View/Army/BufferItem.h"
#include "View/Widget/WidgetLookup.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "ui/ListView.h"

namespace {
constexpr float kScreenWidth = 720.f;
constexpr int kDetailZ = 100;
// Marks a detail that is sliding out, so that removeLeavingDetails can find it among the children.
constexpr int kLeavingDetailTag = 0x4255464c;
constexpr float kScrollTopSpeed = 0.3f;
} // namespace

bool BufferPanel::init() {
    if (!initWithLayout(kLayoutFile)) return false;
    m_list = WidgetLookup::widgetAt<engine::ui::ListView>(this, "list_buffer", "BufferPanel");
    return m_list != nullptr;
}

void BufferPanel::onEnter() {
    Layout::onEnter();
    // Registered on each entry because BufferTabPanel::onExit drops all of the panel's triggers.
    GameController::getInstance()->getLogicMessageController()->regTrigger(ScrollListToTop, this,
                                                                           &BufferPanel::onTriggerEvent);
}

void BufferPanel::prepareShow() {
    ask("Buffer", "getUserBuffer", std::make_shared<Protocol::Buffer::GetUserBufferRequest>());
}

void BufferPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    auto* reply = dynamic_cast<Protocol::Buffer::GetUserBufferResponse*>(message.get());
    if (!reply) return;
    // An open detail points into the records that are about to go.
    if (m_detail) {
        // The panel may be shifted left or still moving; the slide is stopped and x reset to 0 so
        // that the list is back on screen once the detail is gone.
        stopAllActions();
        m_detail->removeFromParent();
        m_detail = nullptr;
        setPositionX(0);
    }
    clearList();
    // Records are copied out of the reply. If two share a goods id, the first one is kept.
    for (const auto& buffer : reply->bufferList)
        if (buffer && !m_buffers.count(buffer->gid)) m_buffers[buffer->gid] = std::make_unique<MemBuffer>(*buffer);
    for (const auto& good : reply->goodsList)
        if (good) m_goods.push_back(std::make_unique<MemGood>(*good));
    refresh();
}

void BufferPanel::clearList() {
    // Rows and the detail point into the records; they are refilled before they draw again.
    m_buffers.clear();
    m_goods.clear();
}

void BufferPanel::refresh() {
    // Goods without a subtype stand alone; the others join the group of their subtype, placed
    // where that subtype first appears.
    std::vector<std::vector<MemGood*>> groups;
    // Maps a subtype to its index in groups. Goods A, B, C, D with subtypes 3, 0, 5, 3 give the
    // groups {A, D}, {B}, {C}.
    std::unordered_map<int, std::size_t> groupOfSubType;
    for (const auto& owned : m_goods) {
        MemGood* good = owned.get();
        if (good->subType == 0) {
            groups.push_back({good});
            continue;
        }
        // For a new subtype the stored index is that of the group added on the next line; for a
        // known one emplace changes nothing and returns the earlier index.
        auto placed = groupOfSubType.emplace(good->subType, groups.size());
        if (placed.second) groups.emplace_back();
        groups[placed.first->second].push_back(good);
    }
    groups.resize(RowBound::rowsShown(groups.size(), "BufferPanel"));
    engine::ui::ListView::LayoutHold hold(m_list);
    // Old rows are refilled by position, missing ones are created and surplus ones are removed
    // from the end.
    for (size_t i = 0; i < groups.size(); ++i)
        addItem(groups[i], dynamic_cast<BufferItem*>(m_list->getItem(static_cast<int>(i))));
    while (m_list->getItems().size() > groups.size()) m_list->removeLastItem();
}

void BufferPanel::addItem(const std::vector<MemGood*>& goods, BufferItem* row) {
    if (!row) {
        row = BufferItem::create();
        if (!row) return;
        m_list->pushBackCustomItem(row);
    }
    MemBuffer* buffer = nullptr;
    // Stops at the first goods with a buffer; if none has one, buffer ends as null and the row is
    // shown without it.
    for (MemGood* good : goods)
        if ((buffer = findBufferByGoodsId(good->gid))) break;
    row->prepareShow(goods, buffer);
}

MemBuffer* BufferPanel::findBufferByGoodsId(int gid) {
    auto found = m_buffers.find(gid);
    return found == m_buffers.end() ? nullptr : found->second.get();
}

MemBuffer* BufferPanel::findBufferBySubType(int subType) {
    std::set<int> gids;
    for (const auto& good : m_goods)
        if (good->subType == subType) gids.insert(good->gid);
    // The map is unordered, so if several goods of the subtype have a buffer, which one is
    // returned is not fixed.
    for (auto& entry : m_buffers)
        if (gids.count(entry.first)) return entry.second.get();
    return nullptr;
}

void BufferPanel::addBuffer(const MemBuffer& buffer) {
    if (!m_buffers.count(buffer.gid)) m_buffers[buffer.gid] = std::make_unique<MemBuffer>(buffer);
}

void BufferPanel::dealUseGoods(MemGood* goods) {
    if (!goods) return;
    MemBuffer* buffer = goods->subType != 0 ? findBufferBySubType(goods->subType) : findBufferByGoodsId(goods->gid);
    // Swaps only the detail's pointer; its goods list stays as it was filled.
    if (m_detail) m_detail->refresh(buffer);
    for (engine::ui::Widget* widget : m_list->getItems()) {
        auto* row = dynamic_cast<BufferItem*>(widget);
        if (!row || row->getGoods().empty()) continue;
        const MemGood* first = row->getGoods().front();
        // A group shares one subtype, and a goods without subtype is alone in its row, so
        // comparing the first goods is enough and one row at most matches.
        const bool same = goods->subType != 0 ? first->subType == goods->subType : first->gid == goods->gid;
        if (same) {
            row->prepareShow(row->getGoods(), buffer);
            break;
        }
    }
}

void BufferPanel::showDetail(MemBuffer* buffer, const std::vector<MemGood*>& goods) {
    stopAllActions();
    // stopAllActions also cancels the callback that ends a running hide, so its detail has to be
    // removed here.
    removeLeavingDetails();
    BufferDetailPanel* detail = BufferDetailPanel::create();
    if (!detail) return;
    if (m_detail) m_detail->removeFromParent();
    m_detail = detail;
    // The detail is a child placed at x 720; when the panel reaches x -720 the detail stands at
    // screen x 0 and the list is off to the left.
    detail->setPosition(engine::Point(kScreenWidth, 0));
    addChild(detail, kDetailZ);
    detail->prepareShow(buffer, goods);
    runAction(engine::EaseExponentialOut::create(
        engine::MoveTo::create(kSlideSeconds, engine::Point(-kScreenWidth, getPositionY()))));
}

void BufferPanel::hideDetail(engine::ui::Layout* detail) {
    // A second back press while it slides out changes nothing.
    if (!detail || detail->getTag() == kLeavingDetailTag) return;
    stopAllActions();
    removeLeavingDetails();
    // Cleared before the slide ends, so a reply or a use arriving meanwhile no longer treats this
    // detail as open.
    if (detail == m_detail) m_detail = nullptr;
    // The leaving detail is found again by its tag, not held: a slide cut short by the panel
    // leaving the stage leaves it to go with the panel.
    if (detail->getParent() == this) detail->setTag(kLeavingDetailTag);
    else detail->removeFromParent();
    // The detail stays visible while the panel returns to x 0 and is removed only when the move
    // has finished.
    runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideSeconds, engine::Point(0, getPositionY()))),
        engine::CallFunc::create([this] { removeLeavingDetails(); })));
}

void BufferPanel::removeLeavingDetails() {
    while (engine::Node* leaving = getChildByTag(kLeavingDetailTag)) leaving->removeFromParent();
}

void BufferPanel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == ScrollListToTop) m_list->scrollToTop(kScrollTopSpeed, true);
}
