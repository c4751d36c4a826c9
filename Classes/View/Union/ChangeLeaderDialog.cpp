/*
 * Lets the player choose one vice leader by name and sends that name to the server after a
 * confirmation. prepareShow asks for the member list, onResponse keeps the vice leaders' names,
 * and refresh turns them into rows of the drop-down. A tap on a row stores the name in m_chosen,
 * which carries the choice through the OK button and the warning dialog to the request. The
 * leadership request goes out from onChangeWarningEvent alone.
 */
#include "View/Union/ChangeLeaderDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/ViewController.h"
#include "Protocol/UnionMessages.h"
#include "Util/RowBound.h"
#include "Util/UnionUtil.h"
#include "View/Union/UnionDialog.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "ChangeLeaderDialog";
const engine::Color3B kChosenColour(0, 0, 0);
} // namespace

bool ChangeLeaderItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_label = child<engine::ui::Text>("lbl_name");
    if (!m_label) return false;
    // The dialog puts its touch listener on the row itself, so the row has to accept touches for a
    // tap to choose it.
    setTouchEnabled(true);
    return true;
}

void ChangeLeaderItem::prepareShow(const std::string& name) {
    // The name is kept beside the label, so the request later carries the stored string and does
    // not depend on what the label shows.
    m_name = name;
    UnionScreens::setOuterText(m_label, name);
}

bool ChangeLeaderDialog::init() {
    engine::ui::Widget* root = initFrame(kLayoutFile, kOwner);
    if (!root) return false;
    m_open = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_input_back/btn_open", kOwner);
    m_ok = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_ok", kOwner);
    m_combo = WidgetLookup::childAt(root, "pnl_combo", kOwner);
    // This label sits inside the drop-down panel, so it is seen only while the panel is open.
    m_noViceLeader = WidgetLookup::childAt(root, "pnl_combo/lbl_no_viceleader", kOwner);
    m_default = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_input_back/lbl_default", kOwner);
    if (!m_open || !m_ok || !m_combo || !m_noViceLeader || !m_default) return false;
    m_titleBar->getButtonBack()->addTouchEventListener(this, &ChangeLeaderDialog::onButtonClick);
    m_ok->addTouchEventListener(this, &ChangeLeaderDialog::onButtonClick);
    m_open->addTouchEventListener(this, &ChangeLeaderDialog::onButtonClick);
    m_chosen.clear();
    return true;
}

void ChangeLeaderDialog::prepareShow() {
    showCombo(false);
    UnionScreens::ask(this, std::make_shared<Protocol::Union::LoadUnionMemberListRequest>(),
                      &ChangeLeaderDialog::onResponse);
}

// Changes both flags together. onButtonClick reads only the visibility to tell whether the
// drop-down is open. The arrow picture is not touched here, so callers that need it changed do so
// themselves.
void ChangeLeaderDialog::showCombo(bool shown) {
    m_combo->setVisible(shown);
    m_combo->setEnabled(shown);
}

void ChangeLeaderDialog::refresh() {
    // The rows leave the panel before the list is cleared, since m_entries is what finds them
    // again; cleared first, the old rows would stay under the new ones.
    for (ChangeLeaderItem* entry : m_entries) entry->removeFromParent();
    m_entries.clear();
    const std::size_t shown = RowBound::rowsShown(m_viceLeaders.size(), "ChangeLeaderDialog");
    for (std::size_t i = 0; i < shown; ++i) {
        ChangeLeaderItem* entry = ChangeLeaderItem::create();
        if (!entry) break;
        entry->prepareShow(m_viceLeaders[i]);
        entry->addTouchEventListener(this, &ChangeLeaderDialog::onButtonClick);
        m_combo->addChild(entry);
        m_entries.push_back(entry);
    }
    // Counts the rows really made, which can be fewer than planned because the loop stops when a
    // row cannot be created. The panel is sized from this number.
    const std::size_t n = m_entries.size();
    const float width = m_combo->getSize().width;
    if (n > 0) {
        m_noViceLeader->setVisible(false);
        // Position and height add up to kComboBottom, so a longer list moves the panel's position
        // down. Three names give a height of 162 and a y of 462, with rows at 108, 54 and 0: the
        // first name gets the highest place.
        const float height = static_cast<float>(n) * ChangeLeaderItem::kHeight;
        m_combo->setSize(engine::Size(width, height));
        m_combo->setPositionY(kComboBottom - height);
        for (std::size_t k = 0; k < n; ++k)
            m_entries[k]->setPosition(
                engine::Point(0, height - ChangeLeaderItem::kHeight * static_cast<float>(k + 1)));
    } else {
        m_noViceLeader->setVisible(true);
        // With no names the panel keeps the height of one row, 54, for the label.
        m_combo->setSize(engine::Size(width, ChangeLeaderItem::kHeight));
    }
}

void ChangeLeaderDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (isBackButton(sender)) {
        hideDialog();
    } else if (sender == m_open) {
        const bool open = !m_combo->isVisible();
        showCombo(open);
        m_open->loadTextureNormal(open ? kOpenUp : kOpenDown);
    } else if (sender == m_ok) {
        // Without a choice only a toast appears; the warning dialog is not opened.
        if (m_chosen.empty()) {
            UnionScreens::toastFailure(UnionScreens::text("union_info_change_leader_worning"));
            return;
        }
        CommonWarningDialog* warning = CommonWarningDialog::create();
        if (!warning) return;
        warning->prepareShow(UnionScreens::text("union_info_change_leader_title"),
                             UnionScreens::text("union_info_change_leader_warning_content"), false, true);
        ViewController::getInstance()->showDialog(warning);
        warning->setEventCallFunc(this, &ChangeLeaderDialog::onChangeWarningEvent);
    } else {
        // Any other sender is compared with the rows by pointer, and one that matches none changes
        // nothing.
        for (ChangeLeaderItem* entry : m_entries) {
            if (sender != entry) continue;
            m_chosen = entry->getViceLeaderName();
            UnionScreens::setOuterText(m_default, m_chosen);
            m_default->setColor(kChosenColour);
            showCombo(false);
            m_open->loadTextureNormal(kOpenDown);
        }
    }
}

void ChangeLeaderDialog::onChangeWarningEvent(engine::Ref*, WarningDialogEventType event) {
    // The name is tested again here because this is where it goes into the request.
    if (event != WarningDialogEventConfirm || m_chosen.empty()) return;
    UnionScreens::ask(this, std::make_shared<Protocol::Union::ChangeLeaderRequest>(m_chosen), &ChangeLeaderDialog::onResponse);
}

void ChangeLeaderDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // A refused request leaves the dialog open with m_chosen unchanged, so OK can be pressed
    // again.
    if (isError) return;
    if (auto* list = dynamic_cast<Protocol::Union::LoadUnionMemberListRespons*>(message.get())) {
        // Each member list replaces the former names instead of adding to them.
        m_viceLeaders.clear();
        for (const MemUnionMemberInfo& member : list->memberList)
            if (member.union_pos == UnionPositionViceLeader) m_viceLeaders.push_back(member.name);
        refresh();
    } else if (dynamic_cast<Protocol::Union::ChangeLeaderRespons*>(message.get())) {
        UnionDialog::reloadInfoPanel();
        hideDialog();
    }
}

VH_REGISTER_DIALOG(ChangeLeaderDialog, ChangeLeaderDialog::kDialogType)
