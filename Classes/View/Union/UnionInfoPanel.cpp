/*
 * Loads the player's union and draws it, with a row for each right in a fixed range that the
 * player's position grants. prepareShow sends the request, onResponse stores the counters and
 * hands the record to refresh, and refresh ends in refreshPositionRight, which makes or reuses the
 * rows from m_position, m_info and the counters. Those must therefore be stored before the rows
 * are rebuilt. A tap comes back through onClick, called by a row or by the announcement button,
 * and opens the dialog for that right. init must succeed first, since the later methods work on
 * the widgets it finds.
 */
#include "View/Union/UnionInfoPanel.h"

#include <algorithm>

#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/UnionMessages.h"
#include "Util/CheckedFormat.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "Util/UnionUtil.h"
#include "View/Union/ChangeLeaderDialog.h"
#include "View/Union/ChangeUnionRelationDialog.h"
#include "View/Union/ChooseFlagDialog.h"
#include "View/Union/LeaveUnionDialog.h"
#include "View/Union/ManageUnionApplyDialog.h"
#include "View/Union/ModifyUnionAnnounceDialog.h"
#include "View/Union/ModifyUnionIntroDialog.h"
#include "View/Union/PositionDemissionDialog.h"
#include "View/Union/ShareUnionDialog.h"
#include "View/Union/UnionEventDialog.h"
#include "View/Union/UnionGiftDialog.h"
#include "View/Union/UnionHelpDialog.h"
#include "View/Union/UnionInfoRightItem.h"
#include "View/Union/UnionInviteDialog.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/UnionFlagNode.h"
#include "base/Log.h"
#include "View/Widget/FirePair.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {

// The mail dialog belongs to the mail screens; it is opened by its type.
constexpr int kWriteMailDialogType = -44;
constexpr int kFlagZ = 100;
constexpr float kFlagScale = 1.2f;
constexpr float kValueGap = 35.f;
const engine::Color3B kAnnounceColour(54, 255, 0);
const engine::Color3B kNoAnnounceColour(170, 170, 170);

// The index links both path tables to m_values and m_titles: refresh writes 0 as leader, 1 as
// members, 2 as rank and 3 as prestige. Reordering one table alone would put values beside the
// wrong titles.
const char* const kValuePaths[4] = {"lbl_leader", "lbl_member", "lbl_rank", "lbl_prestige"};
const char* const kTitlePaths[4] = {"lbl_leader_title", "lbl_member_title", "lbl_rank_title", "lbl_prestige_title"};

// Hands the dialog to showDialog before the caller prepares it, so a prepareShow on the result
// runs after showing. Returns null when creation fails, hence the test in the callers that go on
// to use it.
template <class D> D* showFresh() {
    D* dialog = D::create();
    if (dialog) ViewController::getInstance()->showDialog(dialog, nullptr);
    return dialog;
}

// Create, prepare, then show.
template <class D, class Prepare> void showPrepared(Prepare prepare) {
    D* dialog = D::create();
    // A failed creation ends here, so prepare never receives a null dialog.
    if (!dialog) return;
    prepare(dialog);
    ViewController::getInstance()->showDialog(dialog, nullptr);
}

} // namespace

bool UnionInfoPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    // The backdrop is optional: if it can't be made, the panel goes on without it. Z -1 keeps it
    // behind children at z 0 or above.
    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kBackHeight))
        addChild(back, -1);

    m_outer = child<engine::ui::ScrollView>("scr_back");
    m_infoBlock = child<engine::ui::Widget>("scr_back/pnl_info");
    m_rightsList = child<engine::ui::Widget>("scr_back/pnl_list_right");
    // refreshPositionRight sizes and places these three together, so init fails if one is missing.
    if (!m_outer || !m_infoBlock || !m_rightsList) return false;
    for (int i = 0; i < 4; ++i) {
        m_values[i] = child<engine::ui::Text>(std::string("scr_back/pnl_info/img_info_back/") + kValuePaths[i]);
        m_titles[i] = child<engine::ui::Text>(std::string("scr_back/pnl_info/img_info_back/") + kTitlePaths[i]);
    }
    m_positionName = child<engine::ui::Text>("scr_back/pnl_info/pnl_right_back/lbl_pos_name");
    m_positionIcon = child<engine::ui::ImageView>("scr_back/pnl_info/pnl_right_back/img_pos_icon");
    m_announceScroll =
        child<engine::ui::ScrollView>("scr_back/pnl_info/pnl_announce_back/img_announce_back/scr_announce");
    m_announce =
        child<engine::ui::Text>("scr_back/pnl_info/pnl_announce_back/img_announce_back/scr_announce/lbl_announce");
    m_name = child<engine::ui::Text>("scr_back/pnl_info/img_name_back/lbl_union_name");
    m_flagPanel = child<engine::ui::Widget>("scr_back/pnl_info/pnl_flag");
    m_announceButton = child<engine::ui::Button>("scr_back/pnl_info/pnl_announce_back/btn_modify_announce");
    if (!m_positionName || !m_positionIcon || !m_announceScroll || !m_announce || !m_name || !m_flagPanel ||
        !m_announceButton)
        return false;

    m_flag = UnionFlagNode::create();
    if (!m_flag) return false;
    m_flag->setScale(kFlagScale);
    // The flag stays hidden until refresh has a flag id to give it.
    m_flag->setVisible(false);
    m_flagPanel->addChild(m_flag, kFlagZ);
    m_flagPanel->setTouchEnabled(true);

    m_flagPanel->addTouchEventListener(this, &UnionInfoPanel::onButtonClick);
    m_announceButton->addTouchEventListener(this, &UnionInfoPanel::onButtonClick);
    m_announceScroll->addTouchEventListener(this, &UnionInfoPanel::onButtonClick);
    // Whether the announcement may be changed depends on the position, so the button stays off
    // until refreshPositionRight has checked the right.
    m_announceButton->setEnabled(false);
    m_announce->setClippingEnabled(false);

    // An array of Text pointers does not convert to an array of Widget pointers, although each
    // element does, so the pointers are copied one by one.
    engine::ui::Widget* titles[4] = {m_titles[0], m_titles[1], m_titles[2], m_titles[3]};
    engine::ui::Widget* values[4] = {m_values[0], m_values[1], m_values[2], m_values[3]};
    UnionScreens::alignValuesRightOfTitles(titles, values, 4, kValueGap);

    m_fires[0] = child<engine::ui::Widget>("scr_back/pnl_info/img_info_back_0/img_fire");
    m_fires[1] = child<engine::ui::Widget>("scr_back/pnl_info/img_info_back_1/img_fire");
    for (engine::ui::Widget* fire : m_fires) addFire(fire);
    m_giftCount = 0;
    m_minGiftTime = 0;
    return true;
}

void UnionInfoPanel::addFire(engine::ui::Widget* image) { FirePair::addTo(image, "union info"); }

void UnionInfoPanel::prepareShow() {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::LoadUnionInfoRequest>(), &UnionInfoPanel::onResponse);
}

// An error, a null message or a reply of another type leaves the panel as it was, because
// dynamic_cast gives null for the last two.
void UnionInfoPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    auto* reply = dynamic_cast<Protocol::Union::LoadUnionInfoRespons*>(message.get());
    if (!reply) return;
    DataManager::getInstance()->setUserUnionId(reply->unionInfo.id);
    // The counters are stored before refresh runs, because the rows built at its end read them.
    m_relationQueueCount = reply->relationQueueListCount;
    m_relationApplyCount = reply->relationApplyListCount;
    m_giftCount = reply->giftCount;
    m_minGiftTime = reply->minGiftTime;
    refresh(reply->unionInfo, reply->unionPos);
}

void UnionInfoPanel::refresh(const MemLoadUnionInfo& info, int position) {
    // The panel keeps its own copy of the record: onClick and refreshPositionRight read it long
    // after the reply is gone.
    m_info = info;
    m_position = position;
    // Tag "ABC" and name "Wolves" give "[ABC]Wolves".
    UnionScreens::setOuterText(m_name, "[" + info.tag + "]" + info.name);
    showAnnouncement(info.announcement);
    UnionScreens::setOuterText(m_values[0], info.leader);
    if (m_values[1]) m_values[1]->setText(formatChecked("%d/%d", {info.member, info.maxMember}));
    if (m_values[2]) m_values[2]->setText(UnionScreens::withCommas(info.rank));
    if (m_values[3]) m_values[3]->setText(UnionScreens::withCommas(info.prestige));

    m_positionIcon->loadTexture(UnionUtil::getUnionPositionIcon(position));
    // Only positions from UnionPositionMember to UnionPositionOfficer are looked up as text.
    // Another value is logged and leaves the name blank, while the rest of the panel is still
    // filled.
    if (position >= UnionPositionMember && position <= UnionPositionOfficer) {
        m_positionName->setText(UnionScreens::text("union_position", position));
    } else {
        engine::log("union info: position %d has no name", position);
        m_positionName->setText("");
    }
    m_positionName->setPositionX(m_positionIcon->getPositionX() + 5);

    m_flag->setFlagId(info.flag);
    m_flag->setVisible(true);
    refreshPositionRight();
}

// Fits the scroll area to the text. An empty announcement shows a grey placeholder with another
// horizontal alignment; both cases then go through the same measuring.
void UnionInfoPanel::showAnnouncement(const std::string& announcement) {
    const engine::Size view = m_announceScroll->getSize();
    if (!announcement.empty()) {
        m_announce->setTextHorizontalAlignment(0);
        m_announce->setTextVerticalAlignment(1);
        m_announce->setColor(kAnnounceColour);
        UnionScreens::setOuterText(m_announce, announcement);
    } else {
        m_announce->setTextHorizontalAlignment(1);
        m_announce->setTextVerticalAlignment(1);
        m_announce->setColor(kNoAnnounceColour);
        m_announce->setText(UnionScreens::text("union_ui_no_announcement"));
    }
    // The width is fixed and the height left at 0 so that the wrapped text sets its own height;
    // measuring must come after the text is set and before the final area is applied.
    m_announce->setTextAreaSize(engine::Size(view.width, 0));
    const float height = m_announce->getTextRenderedSize().height;
    // The inner container is never lower than the view. In a view 120 high, text of 200 gives an
    // inner height of 200 and a label at y 100; text of 50 keeps 120 and puts the label at y 60.
    const engine::Size inner = height > view.height ? engine::Size(view.width, height) : view;
    m_announceScroll->setInnerContainerSize(inner);
    m_announce->setTextAreaSize(inner);
    m_announce->setPositionY(inner.height / 2);
}

// Rebuilds the rows for m_position. Existing rows are refilled in order, so a row may stand for
// another right after the position changes; new ones are made only when the old ones run out.
void UnionInfoPanel::refreshPositionRight() {
    m_announceButton->setEnabled(UnionUtil::isMeetRight(m_position, UnionRightChangeAnnounce));
    std::size_t filled = 0;
    // The loop relies on the rights being consecutive numbers from UnionRightDealApply to
    // UnionRightLeave, and their numeric order is the order of the rows.
    for (int right = UnionRightDealApply; right <= UnionRightLeave; ++right) {
        if (!UnionUtil::isMeetRight(m_position, right)) continue;
        if (filled == m_rows.size()) {
            UnionInfoRightItem* made = UnionInfoRightItem::create();
            // If a row can't be made, the remaining rights are dropped, but the rows filled so far
            // are still trimmed and laid out below.
            if (!made) break;
            m_rightsList->addChild(made);
            m_rows.push_back(made);
        }
        UnionInfoRightItem* row = m_rows[filled++];
        switch (right) {
        case UnionRightDealApply: row->prepareShow(right, m_info.applyCount, this); break;
        // The gift row takes the overload with two numbers: the count for its badge and the moment
        // for its countdown.
        case UnionRightCheckGift: row->prepareShow(right, m_giftCount, m_minGiftTime, this); break;
        case UnionRightChangeRelation:
            // Applications and queued relations share one badge; the saturating sum keeps two
            // large counts from overflowing an int.
            row->prepareShow(right, SaturatingMath::add32(m_relationApplyCount, m_relationQueueCount), this);
            break;
        // This value is a moment in time, not a count: the row compares it with the current time.
        case UnionRightShare: row->prepareShow(right, m_info.shareTime, this); break;
        default: row->prepareShow(right, 0, this); break;
        }
    }
    // Rows left over from a position with more rights are detached from the list before their
    // pointers are dropped. With 9 rows held and 6 filled, the last 3 go.
    while (m_rows.size() > filled) {
        m_rows.back()->removeFromParent();
        m_rows.pop_back();
    }
    // With no rows there is no row height to read from front(), so the layout stays as it was.
    if (m_rows.empty()) return;

    const float rowHeight = m_rows.front()->getSize().height;
    // With rows 80 high, 5 rows give a list of 400, while 2 rows would give 160 and are raised to
    // kListLeast, 300.
    const float listHeight = std::max(static_cast<float>(m_rows.size()) * rowHeight, kListLeast);
    m_rightsList->setSize(engine::Size(m_rightsList->getSize().width, listHeight));
    m_rightsList->setPosition(engine::Point(0, 0));
    // Y grows upwards: the list starts at 0 and the info block sits on top of it, so its y is the
    // list height.
    m_infoBlock->setPosition(engine::Point(0, listHeight));
    const engine::Size view = m_outer->getSize();
    // The scrolled height covers both blocks but never falls below the view.
    m_outer->setInnerContainerSize(
        engine::Size(view.width, std::max(view.height, listHeight + m_infoBlock->getSize().height)));
    // Rows hang from the top of the list. With height 400 and rows of 80, row 0 lands at y 320 and
    // row 4 at y 0; in a list raised to 300, two rows land at 220 and 140 and the gap stays at the
    // bottom.
    for (std::size_t k = 0; k < m_rows.size(); ++k)
        m_rows[k]->setPosition(engine::Point(0, listHeight - static_cast<float>(k + 1) * rowHeight));
}

// Rows call this with their own right, and the announcement button with UnionRightChangeAnnounce.
// A right without a case does nothing. Some dialogs are shown first and prepared afterwards,
// others are prepared first, so moving a case between the two helpers changes that order.
void UnionInfoPanel::onClick(int right) {
    switch (right) {
    case UnionRightDealApply:
        if (auto* dialog = showFresh<ManageUnionApplyDialog>())
            dialog->prepareShow(m_info.leastprestigesetting, m_info.leastprestige);
        break;
    case UnionRightDealInvitation:
        if (auto* dialog = showFresh<UnionInviteDialog>()) dialog->prepareShow();
        break;
    case UnionRightCheckGift: showPrepared<UnionGiftDialog>([](UnionGiftDialog* d) { d->prepareShow(); }); break;
    case UnionRightCheckHelp: showFresh<UnionHelpDialog>(); break;
    case UnionRightEvent: showFresh<UnionEventDialog>(); break;
    case UnionRightChangeRelation:
        showPrepared<ChangeUnionRelationDialog>([](ChangeUnionRelationDialog* d) { d->prepareShow(); });
        break;
    // The mail dialog's class isn't known here, so the union name travels in a bundle and the
    // dialog is opened by its type number.
    case UnionRightSendMail: {
        BundleData args;
        args.addInt("unionMail", 1);
        args.addString("unionName", m_info.name);
        ViewController::getInstance()->openDialog(kWriteMailDialogType, args);
        break;
    }
    case UnionRightShare:
        if (auto* dialog = showFresh<ShareUnionDialog>()) dialog->prepareShow(m_info);
        break;
    case UnionRightChangeFlag:
        if (auto* dialog = showFresh<ChooseFlagDialog>()) {
            dialog->prepareShow(m_info.flag, true);
            // The dialog gets this panel as its target, and setFlag is the panel's entry for a new
            // flag.
            dialog->setTarget(this);
        }
        break;
    case UnionRightChangeIntro:
        if (auto* dialog = showFresh<ModifyUnionIntroDialog>()) dialog->prepareShow(m_info);
        break;
    case UnionRightDemission:
        showPrepared<PositionDemissionDialog>([](PositionDemissionDialog* d) { d->prepareShow(); });
        break;
    case UnionRightChangeLeader:
        showPrepared<ChangeLeaderDialog>([](ChangeLeaderDialog* d) { d->prepareShow(); });
        break;
    case UnionRightLeave: showPrepared<LeaveUnionDialog>([](LeaveUnionDialog* d) { d->prepareShow(); }); break;
    case UnionRightChangeAnnounce:
        if (auto* dialog = showFresh<ModifyUnionAnnounceDialog>()) dialog->prepareShow(m_info);
        break;
    default: break;
    }
}

// Updates the stored record as well as the picture, so opening the flag dialog again starts from
// the new flag rather than the loaded one.
void UnionInfoPanel::setFlag(int flagId) {
    m_info.flag = flagId;
    m_flag->setFlagId(flagId);
}

void UnionInfoPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (sender == m_announceScroll) {
        // The announcement scrolls by itself: the outer view waits while it is dragged.
        const bool dragging =
            event == engine::ui::TouchEventType::BEGAN || event == engine::ui::TouchEventType::MOVED;
        // Both scroll views would otherwise compete for the same drag. Any event other than BEGAN
        // and MOVED hands touches back to the outer view.
        m_outer->setTouchEnabled(!dragging);
        return;
    }
    // Acts on the release only, so one tap opens one dialog.
    if (sender == m_announceButton && event == engine::ui::TouchEventType::ENDED) onClick(UnionRightChangeAnnounce);
}
