/*
 * Shows which rights a union position has, as a column of rows built from a fixed list of right
 * numbers. The dialog finds its widgets in init, and prepareShow then rebuilds all rows for the
 * given position, so it can run again on an open dialog. Each row asks UnionUtil whether the
 * position holds its right and picks its mark from the answer.
 */
#include "View/Union/UnionRightDetailDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Util/UnionUtil.h"
#include "View/Widget/DialogFrame.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "UnionRightDetailDialog";
} // namespace

bool UnionRightDetailItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_right = child<engine::ui::Text>("lbl_right");
    m_valid = child<engine::ui::ImageView>("img_valid");
    // prepareShow uses both widgets unchecked, so a layout lacking either must fail here.
    return m_right && m_valid;
}

void UnionRightDetailItem::prepareShow(int right, int position) {
    m_valid->loadTexture(UnionUtil::isMeetRight(position, right) ? kValidImage : kInvalidImage);
    m_right->setText(UnionUtil::getUnionRightTitle(right));
}

UnionRightDetailDialog* UnionRightDetailDialog::showFor(int position) {
    UnionRightDetailDialog* dialog = create();
    if (!dialog) return nullptr;
    ViewController::getInstance()->showDialog(dialog, nullptr);
    dialog->prepareShow(position);
    return dialog;
}

bool UnionRightDetailDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_list = WidgetLookup::childAt(root, "img_back/pnl_back", kOwner);
    m_close = WidgetLookup::childAt(root, "img_back/btn_close", kOwner);
    m_position = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_back/lbl_position", kOwner);
    if (!m_list || !m_close || !m_position) return false;
    m_close->addTouchEventListener(this, &UnionRightDetailDialog::onButtonClick);
    return true;
}

void UnionRightDetailDialog::prepareShow(int position) {
    m_position->setText(UnionUtil::getUnionPositionName(position));
    // The old rows leave the list before their pointers are dropped; otherwise a second call would
    // stack new rows over them.
    for (UnionRightDetailItem* row : m_rows) row->removeFromParent();
    m_rows.clear();
    const float listHeight = m_list->getSize().height;
    int k = 1;
    for (int right : kShownRights) {
        UnionRightDetailItem* row = UnionRightDetailItem::create();
        if (!row) break;
        row->prepareShow(right, position);
        // k starts at 1 so that the first row sits one row height below the top: with a list 600
        // high and rows of 50, the rows land at y 550, 500, 450 and so on.
        row->setPosition(engine::Point(0, listHeight - static_cast<float>(k++) * row->getSize().height));
        m_list->addChild(row);
        m_rows.push_back(row);
    }
}

void UnionRightDetailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (sender == m_close && event == engine::ui::TouchEventType::ENDED) hideDialog();
}

VH_REGISTER_DIALOG(UnionRightDetailDialog, UnionRightDetailDialog::kDialogType)
