/*
 * Loads the union's members, sorts them by position and shows one of four groups in a child panel.
 * A load or kick reply goes through onResponse, which copies the records into m_members and calls
 * refresh; that rebuilds the groups and refills the shown panel. switchToPanel changes the group
 * from the same data without asking the server. m_members owns the records and the groups only
 * point into them, while the leader is a copy in m_leader, whose address stays the same for the
 * leader panel.
 */
#include "View/Union/UnionMemberPanel.h"

#include "Protocol/UnionMessages.h"
#include "Util/ResourceName.h"
#include "Util/UnionUtil.h"
#include "View/Union/UnionMemberLeaderPanel.h"
#include "View/Union/UnionMemberNormalPanel.h"
#include "View/Widget/CommonDialogBack.h"
#include "ui/Button.h"

namespace {
// Indexed by UnionMemberPanelType, so the order has to follow that enum.
const char* const kGroupButtons[UnionMemberPanel::kGroupCount] = {"img_btn_back/btn_leader", "img_btn_back/btn_elder",
                                                                  "img_btn_back/btn_officer", "img_btn_back/btn_member"};
} // namespace

bool UnionMemberPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kBackHeight))
        addChild(back, -1);
    for (int i = 0; i < kGroupCount; ++i) {
        m_groupButtons[i] = child<engine::ui::Button>(kGroupButtons[i]);
        if (!m_groupButtons[i]) return false;
        m_groupButtons[i]->addTouchEventListener(this, &UnionMemberPanel::onButtonClick);
    }
    return true;
}

void UnionMemberPanel::prepareShow() {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::LoadUnionMemberListRequest>(),
                      &UnionMemberPanel::onResponse);
}

void UnionMemberPanel::kickMember(const std::string& name) {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::KickMemberRequest>(name), &UnionMemberPanel::onResponse);
}

void UnionMemberPanel::changePosition(int, int) { prepareShow(); }

// Either reply carries the full list, which replaces the one held. An error leaves the old list
// and the shown group as they were.
void UnionMemberPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    const std::vector<MemUnionMemberInfo>* list = nullptr;
    if (auto* load = dynamic_cast<Protocol::Union::LoadUnionMemberListRespons*>(message.get())) list = &load->memberList;
    if (auto* kick = dynamic_cast<Protocol::Union::KickMemberRespons*>(message.get())) list = &kick->memberList;
    if (!list) return;
    clearData();
    // Each record has its own allocation, so pointers to it stay good while the vector grows.
    for (const MemUnionMemberInfo& member : *list) m_members.push_back(std::make_unique<MemUnionMemberInfo>(member));
    refresh();
}

// The groups point into m_members, so they are emptied with it. The shown panel keeps such
// pointers too, so refresh must follow before its next update.
void UnionMemberPanel::clearData() {
    m_viceLeaders.clear();
    m_elders.clear();
    m_officers.clear();
    m_plain.clear();
    m_members.clear();
}

// The leader tab, like any unknown type, gets the vice leaders; the leader is not in a group but
// in m_leader.
const std::vector<MemUnionMemberInfo*>& UnionMemberPanel::getGroup(int type) const {
    switch (type) {
    case UnionMemberPanelElder: return m_elders;
    case UnionMemberPanelOfficer: return m_officers;
    case UnionMemberPanelMember: return m_plain;
    default: return m_viceLeaders;
    }
}

engine::ui::Button* UnionMemberPanel::getGroupButton(int type) const {
    return type >= 0 && type < kGroupCount ? m_groupButtons[type] : nullptr;
}

void UnionMemberPanel::refresh() {
    m_viceLeaders.clear();
    m_elders.clear();
    m_officers.clear();
    m_plain.clear();
    // A list without a leader shows none rather than the last one.
    m_leader = MemUnionMemberInfo();
    for (const auto& member : m_members) {
        switch (member->union_pos) {
        case UnionPositionLeader: m_leader = *member; break;
        case UnionPositionViceLeader: m_viceLeaders.push_back(member.get()); break;
        case UnionPositionElder: m_elders.push_back(member.get()); break;
        case UnionPositionOfficer: m_officers.push_back(member.get()); break;
        case UnionPositionMember: m_plain.push_back(member.get()); break;
        default: break;
        }
    }
    // Before the first fill m_shown is null, so both casts give null and the leader tab opens.
    // Later replies keep the tab the player is on.
    if (auto* leader = dynamic_cast<UnionMemberLeaderPanel*>(m_shown)) {
        leader->prepareShow(&m_leader, m_viceLeaders);
    } else if (auto* normal = dynamic_cast<UnionMemberNormalPanel*>(m_shown)) {
        normal->prepareShow(getGroup(m_shownType), normal->getUnionPosition());
    } else {
        switchToPanel(UnionMemberPanelLeader);
    }
}

void UnionMemberPanel::switchToPanel(int type) {
    if (type < 0 || type >= kGroupCount) return;
    if (type == UnionMemberPanelLeader) {
        auto* leader = dynamic_cast<UnionMemberLeaderPanel*>(m_shown);
        if (!leader) {
            // The new panel is made before the old one is removed, so a failed create leaves the
            // shown panel, m_shownType and the tab pictures unchanged.
            leader = UnionMemberLeaderPanel::create();
            if (!leader) return;
            if (m_shown) m_shown->removeFromParent();
            m_shown = leader;
            addChild(leader);
        }
        leader->prepareShow(&m_leader, m_viceLeaders);
    } else {
        // One normal panel serves elders, officers and members. Going between those tabs refills
        // it; it is created only when the leader panel, or nothing, was shown.
        auto* normal = dynamic_cast<UnionMemberNormalPanel*>(m_shown);
        if (!normal) {
            normal = UnionMemberNormalPanel::create();
            if (!normal) return;
            if (m_shown) m_shown->removeFromParent();
            m_shown = normal;
            addChild(normal);
        }
        // Tab number to union position, in the order of UnionMemberPanelType.
        static const int kPositions[kGroupCount] = {UnionPositionLeader, UnionPositionElder, UnionPositionOfficer,
                                                    UnionPositionMember};
        normal->prepareShow(getGroup(type), kPositions[type]);
    }
    m_shownType = type;
    for (int i = 0; i < kGroupCount; ++i) m_groupButtons[i]->loadTextureNormal(i == type ? kTabOn : kTabOff);
}

void UnionMemberPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    for (int i = 0; i < kGroupCount; ++i)
        if (sender == m_groupButtons[i]) switchToPanel(i);
}
