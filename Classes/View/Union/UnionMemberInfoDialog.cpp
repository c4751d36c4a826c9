#include "View/Union/UnionMemberInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Base/BundleData.h"
#include "Model/DataManager.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/UnionMessages.h"
#include "Protocol/UserMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/UnionUtil.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionMemberPanel.h"
#include "View/Widget/DialogFrame.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

const char* const kOwner = "UnionMemberInfoDialog";
const engine::Size kContactSize(404, 80);
constexpr float kContactY[3] = {-70.f, -172.f, -274.f};

struct ChangeRow {
    int target[3];
    bool promote[3];
};
// By the member's position 0..4; the leader's row is never used.
const ChangeRow kChanges[UnionUtil::kPositionCount] = {
    {{2, 3, 4}, {true, true, true}},
    {{0, 0, 0}, {false, false, false}},
    {{3, 4, 0}, {false, false, false}},
    {{2, 4, 0}, {true, false, false}},
    {{2, 3, 0}, {true, true, false}},
};

std::string positionName(int position) {
    if (position < 0 || position >= UnionUtil::kPositionCount) {
        engine::log("union card: position %d has no name", position);
        return std::string();
    }
    return UnionScreens::text("union_position", position);
}

UnionMemberPanel* shownMemberPanel() { return dynamic_cast<UnionMemberPanel*>(UnionDialog::shownPanel()); }

} // namespace

bool UnionMemberInfoDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    auto button = [root](const char* path) { return WidgetLookup::widgetAt<engine::ui::Button>(root, path, kOwner); };
    const bool bound = m_card.bind(root, kOwner);
    m_change[0] = button("img_back/btn_change_0");
    m_change[1] = button("img_back/btn_change_1");
    m_change[2] = button("img_back/btn_change_2");
    m_fire = button("img_back/btn_fire");
    if (!bound || !m_change[0] || !m_change[1] || !m_change[2] || !m_fire) return false;
    m_card.unionName->setHtmlEnabled(true);
    for (engine::ui::Button* b : {m_card.close, m_card.mail, m_card.whisper, m_card.friendButton, m_change[0],
                                  m_change[1], m_change[2], m_fire})
        b->addTouchEventListener(this, &UnionMemberInfoDialog::onButtonClick);
    return true;
}

void UnionMemberInfoDialog::prepareShowWith(const BundleData& args) {
    prepareShow(args.getInt("uid"));
    if (args.getString("name").empty()) return;
    dealChangePositionOption(args.getString("name"), args.getInt("position"));
}

void UnionMemberInfoDialog::prepareShow(int uid) {
    m_uid = uid;
    m_card.placeValues();
    UnionScreens::ask(this, std::make_shared<Protocol::User::LoadUserDetailRequest>(uid), &UnionMemberInfoDialog::onResponse);
}

void UnionMemberInfoDialog::dealChangePositionOption(const std::string& name, int position) {
    m_memberName = name;
    m_memberPosition = position;
    engine::ui::Button* guarded[] = {m_change[0], m_change[1], m_change[2], m_fire};
    for (engine::ui::Button* b : guarded) {
        b->setVisible(true);
        b->setEnabled(true);
        WidgetLookup::setLit(b, true);
    }
    const MemUser* user = DataManager::getInstance()->getUser();
    const bool own = name == user->name;
    WidgetLookup::setLit(m_card.whisper, !own);
    if (own || position == UnionPositionLeader) {
        stackContactButtons();
        return;
    }
    if (position < 0 || position >= UnionUtil::kPositionCount) {
        // A position no table knows offers no change.
        engine::log("union card: member position %d is unknown", position);
        for (engine::ui::Button* b : guarded) WidgetLookup::setLit(b, false);
        return;
    }
    const ChangeRow& row = kChanges[position];
    for (int i = 0; i < kChangeCount; ++i) {
        m_targets[i] = row.target[i];
        m_change[i]->setTitleText(LocalizationManager::getInstance()->formatString(
            row.promote[i] ? "union_ui_member_promote_to" : "union_ui_member_demote_to", {positionName(row.target[i])}));
    }
    const int mine = user->unionPos;
    if (UnionUtil::compareUnionPosition(mine, position) != 1) {
        for (engine::ui::Button* b : guarded) WidgetLookup::setLit(b, false);
    }
    for (int i = 0; i < kChangeCount; ++i)
        if (UnionUtil::compareUnionPosition(mine, m_targets[i]) != 1) WidgetLookup::setLit(m_change[i], false);
}

void UnionMemberInfoDialog::stackContactButtons() {
    for (engine::ui::Button* b : {m_change[0], m_change[1], m_change[2], m_fire}) b->setEnabled(false);
    engine::ui::Button* contacts[] = {m_card.friendButton, m_card.mail, m_card.whisper};
    for (int i = 0; i < 3; ++i) {
        contacts[i]->setSize(kContactSize);
        contacts[i]->setPosition(engine::Point(0, kContactY[i]));
    }
}

void UnionMemberInfoDialog::refresh() {
    UnionScreens::setOuterText(m_card.user, m_detail.name);
    UnionScreens::setOuterText(m_card.unionName, m_detail.unionName.empty() ? std::string("--") : m_detail.unionName);
    m_card.unionName->ignoreContentAdaptWithSize(true);
    m_card.showDetail(m_detail);
    m_card.position->setText(positionName(m_detail.unionPos));
    dealChangePositionOption(m_detail.name, m_detail.unionPos);
}

void UnionMemberInfoDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    if (PlayerCard::takeDetail(message.get(), m_detail)) {
        refresh();
    } else if (dynamic_cast<Protocol::Union::SetUnionProvicyRespons*>(message.get())) {
        if (UnionMemberPanel* panel = shownMemberPanel()) panel->changePosition(m_uid, 0);
        hideDialog();
    } else {
        PlayerCard::toastRelationAdded(message.get());
    }
}

void UnionMemberInfoDialog::fire() {
    if (m_memberPosition != UnionPositionMember) {
        UnionScreens::toastFailure(UnionScreens::text("union_member_kick_member_fail"));
        return;
    }
    if (UnionMemberPanel* panel = shownMemberPanel()) {
        panel->kickMember(m_memberName);
        hideDialog();
    }
}

void UnionMemberInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_card.close) {
        hideDialog();
    } else if (sender == m_card.mail) {
        PlayerCard::openWriteMail(m_memberName);
    } else if (sender == m_card.whisper) {
        PlayerCard::openPrivateChat(m_memberName);
    } else if (sender == m_card.friendButton) {
        UnionScreens::ask(this,
                          std::make_shared<Protocol::Friend::AddUserRelationRequest>(m_memberName,
                                                                                     PlayerCard::kFriendTypeFriend),
                          &UnionMemberInfoDialog::onResponse);
    } else if (sender == m_fire) {
        fire();
    } else {
        for (int i = 0; i < kChangeCount; ++i) {
            if (sender != m_change[i]) continue;
            UnionScreens::ask(this, std::make_shared<Protocol::Union::SetUnionProvicyRequest>(m_uid, m_targets[i]), &UnionMemberInfoDialog::onResponse);
        }
    }
}

VH_REGISTER_SHARED_DIALOG(UnionMemberInfoDialog, UnionMemberInfoDialog::kDialogType)
