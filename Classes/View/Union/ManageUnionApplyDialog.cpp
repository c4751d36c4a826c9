/*
 * Shows the applications to a union in pages and edits the minimum prestige that applicants need.
 * m_cursor decides which page may be requested and which answer is accepted, while m_applications
 * holds the records that the list rows are filled from by index. Showing a row near the end asks
 * for the next page, so paging is driven by scrolling. Accepting or rejecting an applicant returns
 * a fresh page that replaces the loaded ones. Rule changes are sent at once, and the reply to the
 * switch sets the state that is shown.
 */
#include "View/Union/ManageUnionApplyDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Model/DataManager.h"
#include "Protocol/UnionMessages.h"
#include "Service/LogicMessageController.h"
#include "Util/ResourceName.h"
#include "Util/UnionUtil.h"
#include "View/Union/ManageUnionApplyItem.h"
#include "View/Union/UnionDialog.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DynamicVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/GeneralTitleBar.h"
#include "base/Log.h"
#include "ui/CheckBox.h"

namespace {
const char* const kOwner = "ManageUnionApplyDialog";
constexpr int kDigitsFilter = 2;
constexpr int kInputOption = 1;
// The next page is asked when the last loaded application is shown.
constexpr int kRowsFromEnd = 1;

// Reads the digits and skips everything else: "12a3" gives 123, "-5" gives 5 and an empty text
// gives 0. Larger numbers stop at INT32_MAX, so "9999999999" gives 2147483647. Testing after each
// digit also keeps the long long from overflowing, however long the text is.
int readNumber(const std::string& text) {
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        value = value * 10 + (c - '0');
        if (value > INT32_MAX) return INT32_MAX;
    }
    return static_cast<int>(value);
}
} // namespace

bool ManageUnionApplyDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_titleBar = DialogFrame::addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK_BLACK, "");
    if (!m_titleBar) return false;
    m_titleBar->getButtonBack()->addTouchEventListener(this, &ManageUnionApplyDialog::onButtonClick);

    engine::ui::Widget* listHolder = WidgetLookup::childAt(root, "pnl_list_back", kOwner);
    m_ruleBox = WidgetLookup::widgetAt<engine::ui::CheckBox>(root, "chk_limit", kOwner);
    m_inputBlock = WidgetLookup::childAt(root, "img_input_back", kOwner);
    auto* inputHolder = WidgetLookup::widgetAt<engine::ui::Layout>(root, "img_input_back/pnl_input_size", kOwner);
    if (!listHolder || !m_ruleBox || !m_inputBlock || !inputHolder) return false;

    m_list = DynamicVListView::create();
    ManageUnionApplyItem* model = ManageUnionApplyItem::create();
    if (!m_list || !model) return false;
    m_list->setSize(listHolder->getSize());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &ManageUnionApplyDialog::onListShowEvent);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyleLight);
    listHolder->addChild(m_list);

    // Hidden until showRule knows whether the rule is on.
    m_inputBlock->setVisible(false);
    m_input = UnionScreens::addInput(inputHolder, kPrestigeDigitsMost, nullptr);
    if (!m_input) return false;
    m_input->setAttr(1, 1, false, kPrestigeDigitsMost, kDigitsFilter, kInputOption);
    m_input->addTextChangedEvent(this, &ManageUnionApplyDialog::onTextFieldEvent);
    m_ruleBox->addEventListenerCheckBox(this, &ManageUnionApplyDialog::onCheckBoxEvent);
    m_ruleOn = 0;
    m_minimumPrestige = 0;
    m_cursor.reset();
    return true;
}

void ManageUnionApplyDialog::onEnter() {
    SlideDialog::onEnter();
    // A page whose answer timed out may be asked again.
    UnionScreens::bus()->regTrigger(ResponseTimeOut, this, &ManageUnionApplyDialog::onTriggerEvent);
}

// Reads the player's current position on each call, so a change of rank while the dialog is open
// counts from the next event on.
bool ManageUnionApplyDialog::mayChangeRule() const {
    return UnionUtil::isMeetRight(DataManager::getInstance()->getUser()->unionPos, UnionRight18);
}

// Players without the right still see the rule and the list, but the box and the field do not
// react to them. Any nonzero ruleOn is stored as 1.
void ManageUnionApplyDialog::prepareShow(int ruleOn, int minimumPrestige) {
    const bool may = mayChangeRule();
    m_ruleBox->setTouchEnabled(may);
    m_input->setEditEnable(may);
    m_ruleOn = ruleOn != 0 ? 1 : 0;
    m_minimumPrestige = minimumPrestige;
    m_input->setText(std::to_string(minimumPrestige));
    showRule();
    getApplyListByPage(0);
}

void ManageUnionApplyDialog::showRule() {
    m_ruleBox->setSelectedState(m_ruleOn != 0);
    m_inputBlock->setVisible(m_ruleOn != 0);
}

// Does nothing when the cursor refuses the page. Page 0 starts the list over, so it empties the
// records and the rows together; later pages are appended by fill.
void ManageUnionApplyDialog::getApplyListByPage(int page) {
    if (!m_cursor.begin(page)) return;
    if (page == 0) {
        m_applications.clear();
        m_list->removeAllItems();
    }
    UnionScreens::ask(this, std::make_shared<Protocol::Union::GetApplyListRequest>(page), &ManageUnionApplyDialog::onResponse);
}

// Sends the cursor's page along with the applicant. The row stays until the reply brings the new
// list.
void ManageUnionApplyDialog::acceptApply(int uid) {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::AcceptApplyRequest>(m_cursor.page(), uid), &ManageUnionApplyDialog::onResponse);
}

void ManageUnionApplyDialog::rejectApply(int uid) {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::RejectApplyRequest>(m_cursor.page(), uid), &ManageUnionApplyDialog::onResponse);
}

void ManageUnionApplyDialog::changeLeastPrestige(int value) {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::SetLeastPrestigeRequest>(value), &ManageUnionApplyDialog::onResponse);
}

void ManageUnionApplyDialog::changeSettingLeastPrestige() {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::ChangePrestigeSettingRequest>(),
                      &ManageUnionApplyDialog::onResponse);
}

void ManageUnionApplyDialog::onListShowEvent(DynamicVListView* list, int index, engine::ui::Widget* item) {
    const int size = static_cast<int>(m_applications.size());
    if (list != m_list || index < 0 || index >= size) return;
    if (auto* row = dynamic_cast<ManageUnionApplyItem*>(item)) row->prepareShow(m_applications[index]);
    // Runs after the row is filled, so the request cannot disturb the record being shown. With 20
    // applications loaded, showing index 19 asks for the next page.
    if (m_cursor.wantsNextAt(index, size, kRowsFromEnd)) getApplyListByPage(m_cursor.next());
}

void ManageUnionApplyDialog::onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType type) {
    if (sender != m_ruleBox) return;
    if (!mayChangeRule()) {
        // The box may already have changed its look, so it is set back to the stored state.
        showRule();
        return;
    }
    if (type == engine::ui::CheckBoxEventType::SELECTED) {
        m_ruleOn = 1;
        // The minimum is sent before the switch, so the rule is not turned on ahead of the value
        // it uses.
        changeLeastPrestige(m_minimumPrestige);
        changeSettingLeastPrestige();
        m_inputBlock->setVisible(true);
    } else {
        // m_minimumPrestige is kept while the rule is off and is sent again when the rule is next
        // turned on.
        m_ruleOn = 0;
        changeSettingLeastPrestige();
        m_inputBlock->setVisible(false);
    }
}

void ManageUnionApplyDialog::onTextFieldEvent(EditText* field, EditTextEventType type) {
    // Waits for the end of editing, so typing 1500 sends one request with 1500 and not one for
    // each digit.
    if (field != m_input || type != EditTextEventEditEnded || !mayChangeRule()) return;
    m_minimumPrestige = readNumber(field->getStringValue());
    changeLeastPrestige(m_minimumPrestige);
}

void ManageUnionApplyDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_titleBar->getButtonBack()) hideDialog();
}

void ManageUnionApplyDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == ResponseTimeOut) m_cursor.fail();
}

// Appends, so a caller that wants a fresh list must clear the records and the rows first. With 20
// records loaded and 10 received, before is 20 and rows are added for indexes 20 to 29.
void ManageUnionApplyDialog::fill(const std::vector<MemUnionApplyListItem>& applications) {
    const std::size_t before = m_applications.size();
    m_applications.insert(m_applications.end(), applications.begin(), applications.end());
    // Rows come after the records, so a row shown while they are added sees the whole page.
    for (std::size_t i = before; i < m_applications.size(); ++i) m_list->pushBackItem();
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel())
        empty->setContentOnly(UnionScreens::text("union_ui_deal_apply_empty_apply"));
    m_list->setEmptyPanelEnabled(true);
}

void ManageUnionApplyDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) {
        // A refused page may be asked again by the next row shown.
        if (message && message->getAction() == Protocol::Union::GetApplyListRespons::kAction) m_cursor.fail();
        return;
    }
    if (auto* page = dynamic_cast<Protocol::Union::GetApplyListRespons*>(message.get())) {
        // A page the cursor does not accept is logged and dropped, so its applications are not
        // appended to the list.
        if (!m_cursor.accept(page->page, page->pageCount)) {
            engine::log("union applications: page %d answered, page %d expected", page->page, m_cursor.inFlight());
            return;
        }
        fill(page->applyList);
        return;
    }
    // Shared by accept and reject, whose replies bring a whole page: the list then holds just that
    // page, and paging goes on from it.
    auto replace = [this](int page, int pageCount, const std::vector<MemUnionApplyListItem>& list) {
        UnionDialog::reloadInfoPanel();
        // The cursor moves before fill adds rows, because a row being shown asks it whether the
        // next page is wanted.
        m_cursor.place(page, pageCount);
        m_applications.clear();
        m_list->removeAllItems();
        fill(list);
    };
    if (auto* accepted = dynamic_cast<Protocol::Union::AcceptApplyRespons*>(message.get())) {
        replace(accepted->page, accepted->pageCount, accepted->applyList);
    } else if (auto* rejected = dynamic_cast<Protocol::Union::RejectApplyRespons*>(message.get())) {
        replace(rejected->page, rejected->pageCount, rejected->applyList);
    } else if (auto* setting = dynamic_cast<Protocol::Union::ChangePrestigeSettingRespons*>(message.get())) {
        // The server's value replaces the one set when the box was pressed, and showRule brings
        // the box and the input block in line with it.
        m_ruleOn = setting->presitigeSetting != 0 ? 1 : 0;
        showRule();
        UnionDialog::reloadInfoPanel();
    } else if (dynamic_cast<Protocol::Union::SetLeastPrestigeRespons*>(message.get())) {
        UnionDialog::reloadInfoPanel();
    }
}

VH_REGISTER_DIALOG(ManageUnionApplyDialog, ManageUnionApplyDialog::kDialogType)
