/*
 * Draws the union header, the allow box and the list of stationed troops from values the caller
 * passes in; the panel itself keeps widgets and the current flag, not the data. prepareShow(bool)
 * chooses between the widgets for members and those for players without a union, while refresh
 * fills texts, rows and flag, so a full display needs both. Taps on the buttons replace the open
 * dialogs with a union dialog, and the check box sends its new state to the server.
 */
#include "View/Admin/UnionTroopPanel.h"

#include "Base/BundleData.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Protocol/UnionMessages.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/RowBound.h"
#include "View/Admin/UnionTroopItem.h"
#include "View/Dialog/BuildingFunctionDialog.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/UnionFlagNode.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "UnionTroopPanel";
// The join dialog's tab argument and its join tab.
const char* const kJoinTabKey = "tab";
constexpr int kJoinTab = 1;
} // namespace

// One missing widget fails the whole panel. The other methods rely on this and use the widget
// members without null checks.
bool UnionTroopPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    engine::ui::Widget* root = addBackAndLayout(kLayoutFile, kBackHeight);
    if (!root) return false;
    m_unionTitle = WidgetLookup::widgetAt<engine::ui::Text>(root, "label_union_name", kOwner);
    m_unionName = WidgetLookup::widgetAt<engine::ui::Text>(root, "text_union_name", kOwner);
    m_enter = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_enter_union", kOwner);
    m_join = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_join_union", kOwner);
    m_troopCount = WidgetLookup::widgetAt<engine::ui::Text>(root, "text_troop_count", kOwner);
    m_allowedLabel = WidgetLookup::widgetAt<engine::ui::Text>(root, "lbl_is_allowed", kOwner);
    m_allow = WidgetLookup::widgetAt<engine::ui::CheckBox>(root, "ckb_allow", kOwner);
    m_noUnion = WidgetLookup::widgetAt<engine::ui::Text>(root, "lbl_nounion_txt", kOwner);
    m_noUnion1 = WidgetLookup::widgetAt<engine::ui::Text>(root, "lbl_nounion_txt_1", kOwner);
    m_list = WidgetLookup::widgetAt<engine::ui::ListView>(root, "listview_troops", kOwner);
    m_avatar = WidgetLookup::childAt(root, "pnl_avatar", kOwner);
    if (!m_unionTitle || !m_unionName || !m_enter || !m_join || !m_troopCount || !m_allowedLabel || !m_allow ||
        !m_noUnion || !m_noUnion1 || !m_list || !m_avatar)
        return false;
    m_enter->addTouchEventListener(this, &UnionTroopPanel::onButtonClick);
    m_join->addTouchEventListener(this, &UnionTroopPanel::onButtonClick);
    m_allow->addEventListenerCheckBox(this, &UnionTroopPanel::onAllowTroopCheckBox);
    return true;
}

// Switches two opposite groups, so a widget of one is never set visible together with the other.
// The troop list, the count and the flag holder belong to neither and stay as they are.
void UnionTroopPanel::prepareShow(bool inUnion) {
    // The casts give the braced list a single element type; the loop could not deduce one from
    // Text, Button and CheckBox pointers.
    for (engine::ui::Widget* widget : {static_cast<engine::ui::Widget*>(m_unionTitle), static_cast<engine::ui::Widget*>(m_unionName),
                                       static_cast<engine::ui::Widget*>(m_enter), static_cast<engine::ui::Widget*>(m_allowedLabel),
                                       static_cast<engine::ui::Widget*>(m_allow)})
        widget->setVisible(inUnion);
    for (engine::ui::Widget* widget : {static_cast<engine::ui::Widget*>(m_noUnion), static_cast<engine::ui::Widget*>(m_noUnion1),
                                       static_cast<engine::ui::Widget*>(m_join)})
        widget->setVisible(!inUnion);
}

void UnionTroopPanel::refresh(int embassyLevel, bool allowTroop, bool hasUnion, const std::string& unionName,
                              int unionFlag, const std::vector<MemReportTroop>& troops) {
    if (hasUnion) {
        m_unionName->setText(unionName);
        WidgetLookup::setLit(m_enter, true);
    } else {
        m_unionName->setText("--");
        // Hides just the enter button. Showing the join button and the invitation texts is left to
        // prepareShow(false), and prepareShow(true) makes this button visible again.
        m_enter->setVisible(false);
    }
    m_allow->setSelectedState(allowTroop);
    // Lives until the method returns, so it spans both the clearing and the refilling of the list.
    engine::ui::ListView::LayoutHold hold(m_list);
    m_list->removeAllItems();
    // Limits the rows drawn, not the count: the text below uses the full number of troops, so 12
    // troops at embassy level 10 end in "12/10" even if fewer rows are shown.
    const std::size_t shown = RowBound::rowsShown(troops.size(), "UnionTroopPanel");
    for (std::size_t i = 0; i < shown; ++i) {
        UnionTroopItem* row = UnionTroopItem::create();
        // A row that cannot be created is left out; the remaining troops still get theirs.
        if (!row) continue;
        row->prepareShow(troops[i]);
        m_list->pushBackCustomItem(row);
    }
    m_troopCount->setText(LocalizationManager::getInstance()->getString("embassy_txt_troopcount") +
                          std::to_string(troops.size()) + "/" + std::to_string(embassyLevel));
    // One flag at a time: each refresh replaces the one before.
    if (m_flag) {
        m_flag->removeFromParent();
        // Cleared along with the removal, so that getFlag answers null when the new values bring
        // no flag.
        m_flag = nullptr;
    }
    // Flag id 0 stands for no flag. The assignment inside the condition also leaves m_flag null if
    // creation fails, and the holder then stays empty.
    if (unionFlag != 0 && (m_flag = UnionFlagNode::create())) {
        // Scales the flag to the holder's height: a holder half as high as kHeight gives a scale
        // of 0.5.
        m_flag->setScale(m_avatar->getSize().height / UnionFlagNode::kHeight);
        m_avatar->addChild(m_flag);
        m_flag->setFlagId(unionFlag);
    }
}

// The cast passes over list items of other types. The rows belong to the list and the next refresh
// takes them out, so callers should not keep these pointers.
std::vector<UnionTroopItem*> UnionTroopPanel::getRows() const {
    std::vector<UnionTroopItem*> rows;
    for (engine::ui::Widget* item : m_list->getItems())
        if (auto* row = dynamic_cast<UnionTroopItem*>(item)) rows.push_back(row);
    return rows;
}

void UnionTroopPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    ViewController* view = ViewController::getInstance();
    if (sender == m_enter) {
        // Closing must come before opening, or the new dialog would be closed too. The panel sits
        // in one of the dialogs removed here, so the lines after this use locals and constants,
        // not members.
        view->removeAllDialogs();
        view->openDialog(DialogTypes::kUnion, BundleData());
    } else if (sender == m_join) {
        view->removeAllDialogs();
        BundleData args;
        args.addInt(kJoinTabKey, kJoinTab);
        view->openDialog(DialogTypes::kUnionJoin, args);
    }
}

void UnionTroopPanel::onAllowTroopCheckBox(engine::Ref*, engine::ui::CheckBoxEventType event) {
    // The value comes from the event, not from the box: SELECTED asks to allow troops, and any
    // other event asks to refuse them.
    auto request =
        std::make_shared<Protocol::Union::AllowTroopsRequest>(event == engine::ui::CheckBoxEventType::SELECTED);
    // Registering comes before sending, so that a reply finds its listener. The embassy dialog is
    // looked up at each change; if it is not open, the request goes out without a listener.
    if (auto* embassy = ViewController::getInstance()->getDialogOf<BuildingFunctionDialog>(DialogTypes::kEmbassy))
        GameController::getInstance()->addResponseEventListener(request->getType(), request->getAction(), embassy,
                                                                &BuildingFunctionDialog::onResponse, true,
                                                                BuildingFunctionDialog::kReplyTimeoutMillis);
    ServiceHooks::sendRequest(request);
}
