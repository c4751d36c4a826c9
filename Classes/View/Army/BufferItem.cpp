/*
 * Fills the two views of a buffer kind: the row in the list and the detail with its goods. A press
 * on a row goes through the dialog's current panel to showDetail, and the detail's back button
 * takes the same path to hideDetail. Both views hold plain pointers to records owned by
 * BufferPanel, so they must be refilled or removed when the panel clears its records.
 */
#include "View/Army/BufferItem.h"

#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "View/Army/BufferDialog.h"
#include "View/Army/BufferGoodItem.h"
#include "View/Army/BufferPanel.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace {
constexpr float kDetailBackHeight = 870.f;

// The row of the buffers tab's detail, when the tab is the dialog's current panel.
BufferPanel* bufferPanel() {
    auto* dialog = ViewController::getInstance()->getDialogOf<BufferDialog>(BufferDialog::kDialogType);
    // The cast gives null while the tricks tab is shown, so callers must handle a missing panel as
    // well as a missing dialog.
    return dialog ? dynamic_cast<BufferPanel*>(dialog->getCurrentPanel()) : nullptr;
}
} // namespace

// ---- BufferItem ----

bool BufferItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    const char* owner = "BufferItem";
    m_check = WidgetLookup::widgetAt<engine::ui::Button>(this, "btn_check", owner);
    if (!bindBufferWidgets(this, "lbl_intro", "img_icon", owner) || !m_check) return false;
    setTouchEnabled(true);
    // The row and its check button share one handler that ignores the sender, so a press on either
    // opens the detail.
    addTouchEventListener(this, &BufferItem::onButtonClick);
    m_check->setTouchEnabled(true);
    m_check->addTouchEventListener(this, &BufferItem::onButtonClick);
    return true;
}

void BufferItem::prepareShow(const std::vector<MemGood*>& goods, MemBuffer* buffer) {
    // Copies the list of pointers, not the goods; buffer may be null when no buffer of this kind
    // is known.
    m_goods = goods;
    m_buffer = buffer;
    showBuffer(m_goods);
}

// The goods of a row share one subtype, so the first speaks for all; 0 also stands for an empty
// row.
int BufferItem::getSubType() const { return m_goods.empty() || !m_goods.front() ? 0 : m_goods.front()->subType; }

void BufferItem::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (BufferPanel* panel = bufferPanel()) panel->showDetail(m_buffer, m_goods);
}

// ---- BufferDetailPanel ----

bool BufferDetailPanel::init() {
    if (!Layout::init()) return false;
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kDetailBackHeight), -1);
    engine::ui::Widget* root = BaseDialog::loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    const char* owner = "BufferDetailPanel";
    m_list = WidgetLookup::widgetAt<engine::ui::ListView>(root, "pnl_back/img_list_back/list_goods", owner);
    m_back = WidgetLookup::widgetAt<engine::ui::Button>(root, "pnl_back/btn_back", owner);
    if (!bindBufferWidgets(root, "pnl_back/lbl_intro", "pnl_back/img_icon", owner) || !m_list || !m_back) return false;
    m_back->addTouchEventListener(this, &BufferDetailPanel::onButtonClick);
    return true;
}

void BufferDetailPanel::prepareShow(MemBuffer* buffer, const std::vector<MemGood*>& goods) {
    m_buffer = buffer;
    showBuffer(goods);
    const std::size_t shown = RowBound::rowsShown(goods.size(), "BufferDetailPanel");
    engine::ui::ListView::LayoutHold hold(m_list);
    int index = 0;
    for (std::size_t i = 0; i < shown; ++i) {
        // Existing rows are reused by position. index advances only after a row is filled, so a
        // failed create leaves no gap. With 5 old rows and 3 goods, rows 0 to 2 are refilled and
        // the last two are removed.
        auto* row = dynamic_cast<BufferGoodItem*>(m_list->getItem(index));
        if (!row) {
            row = BufferGoodItem::create();
            if (!row) continue;
            m_list->pushBackCustomItem(row);
        }
        row->prepareShow(goods[i]);
        ++index;
    }
    while (static_cast<int>(m_list->getItems().size()) > index) m_list->removeLastItem();
}

void BufferDetailPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || sender != m_back) return;
    // The panel slides back before it removes the detail; without a current buffers panel the
    // detail just removes itself.
    if (BufferPanel* panel = bufferPanel())
        panel->hideDetail(this);
    else
        hideCallBack();
}
