/*
 * Opens the union screens and builds the JSON replies that the union tests feed to them. A test
 * opens a dialog, which sends its requests, then feeds a reply and reads the labels, the newest
 * toast or the recorded requests. The dialog must be shown and prepared before its reply is fed,
 * because that is when its panel asks for the data. Helpers that open a dialog return null when it
 * cannot be created, so tests assert on the pointer first. The request record is shared by the
 * whole test, and reading it empties it.
 */
#include "Union/UnionFixture.h"

#include "Core/Overlay/ToastManager.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionInfoPanel.h"
#include "View/Union/UnionJionDialog.h"
#include "View/Union/UnionMemberPanel.h"
#include "ui/Text.h"

namespace varnhelm::test {

namespace {
// Tests compare labels and toasts with these values literally, for example "No announcement" and
// "Sharing is locked", so a text changed here must be changed in the expectations too.
constexpr const char* kStrings = R"({
  "union_txt_title": "Union",
  "union_tab_txt_information": "Info",
  "union_tab_txt_member": "Members",
  "union_tab_txt_relation": "Relations",
  "union_tab_txt_shop": "Shop",
  "union_nounion_btn_create": "Create",
  "union_nounion_btn_join": "Join",
  "union_nounion_txt_received": "Invitations",
  "union_position": ["Member", "Leader", "Vice", "Elder", "Officer"],
  "union_ui_no_announcement": "No announcement",
  "union_info_share_limited_warning": "Sharing is locked",
  "union_create_worning": ["No name", "Name too long", "No tag", "Tag too long", "Name taken", "Tag taken"],
  "union_create_name_left": "<0> left",
  "union_ui_create_union_name_default": "Name",
  "union_ui_create_union_tag_default": "Tag",
  "union_ui_input_add_union": "Search",
  "union_joinunion_item_rank_no": "Unranked",
  "union_ui_invite_list_empty": "No invitations",
  "setting_language_en": "English",
  "setting_language_zh_cn": "Chinese",
  "setting_language_de": "German",
  "setting_language_dialog_title": "Language",
  "toast_message_create_union_success": "Union founded",
  "union_apply_txt_success": "Applied",
  "union_info_txt_position": ["Member", "Leader", "Vice leader", "Elder", "Officer"],
  "union_ui_member_empty": "No <0> yet",
  "union_ui_memer_state_online": "Online",
  "union_ui_member_promote_to": "Promote to <0>",
  "union_ui_member_demote_to": "Demote to <0>",
  "union_member_kick_member_fail": "Only plain members",
  "friend_add_success": "Friend added",
  "blacklist_add_success": "Black-listed",
  "union_ui_deal_apply_empty_apply": "No applications",
  "union_ui_deal_invite_empty": "No invitations sent",
  "union_ui_deal_invite_sraech_empty": "Nobody found",
  "common_txt_error_key_word_empty": "Type a name",
  "union_info_change_leader_worning": "Choose a vice leader",
  "union_info_change_leader_title": "New leader",
  "union_info_change_leader_warning_content": "Hand the union over?",
  "union_info_txt_leave": "Leave",
  "union_info_leave_worning": "Leave the union?",
  "toast_message_leave_union_success": "You left the union",
  "time_util_1_hour": "An hour ago",
  "union_relation_type": ["Friendly", "Neutral", "Hostile"],
  "union_ui_relation_apply_des": "Asks <0>",
  "union_info_modify_intro_success": "Introduction changed",
  "union_info_modify_announce_success": "Announcement changed",
  "union_info_share_success": "Shared"
})";
} // namespace

void UnionFixture::SetUp() {
    // The base fixture has to be up before strings are loaded. Suites with more keys of their own
    // call loadStrings again after this SetUp.
    CityBarsFixture::SetUp();
    loadStrings(kStrings);
    // The handlers' toasts appear as they do in the game.
    ToastManager::installAsToastSink();
}

UnionDialog* UnionFixture::openUnionDialog() {
    UnionDialog* dialog = UnionDialog::create();
    if (!dialog) return nullptr;
    view()->showDialog(dialog, nullptr);
    // This selects the information tab, whose panel sends loadUnionInfo, so that request is
    // already in the record on return.
    dialog->prepareShow();
    return dialog;
}

UnionInfoPanel* UnionFixture::infoPanelOf(UnionDialog* dialog) {
    // The cast gives null when another tab is shown, and a null dialog is passed through as null.
    return dialog ? dynamic_cast<UnionInfoPanel*>(dialog->getCurrentPanel()) : nullptr;
}

void UnionFixture::feedUnionInfo(int position, const std::string& unionMembers, const std::string& replyMembers) {
    // The "union" object is left open here so that unionMembers can still go inside it. Both
    // extras are given without braces or a leading comma: replyMembers of "giftCount":2 ends the
    // text as ...,"flag":501191941},"giftCount":2}.
    std::string members = R"({"unionPos":)" + std::to_string(position) +
                          R"(,"union":{"id":12,"tag":"WOL","name":"Wolves","leader":"Ann","member":7,"maxMember":30,)"
                          R"("rank":12345,"prestige":9876543,"flag":501191941)";
    if (!unionMembers.empty()) members += "," + unionMembers;
    // Closes "union"; what follows sits beside it at the top level of the reply.
    members += "}";
    if (!replyMembers.empty()) members += "," + replyMembers;
    members += "}";
    reply("Union", "loadUnionInfo", members);
}

UnionJionDialog* UnionFixture::openJoinDialog(bool join) {
    UnionJionDialog* dialog = UnionJionDialog::create();
    if (!dialog) return nullptr;
    view()->showDialog(dialog, nullptr);
    // The search tab is reached through switchToJoin alone, without prepareShow before it.
    if (join) {
        dialog->switchToJoin();
    } else {
        dialog->prepareShow();
    }
    return dialog;
}

std::string UnionFixture::member(int uid, const std::string& name, int position, int lastupdate) {
    // The name is inserted without escaping, so a quote or backslash in it would break the JSON.
    return R"({"uid":)" + std::to_string(uid) + R"(,"name":")" + name + R"(","union_pos":)" + std::to_string(position) +
           R"(,"face":3,"prestige":12345,"cityCount":2,"lastupdate":)" + std::to_string(lastupdate) + "}";
}

std::string UnionFixture::memberList(const std::vector<std::string>& members) {
    std::string list;
    // The comma goes before each entry but the first, so an empty vector gives a valid empty
    // array.
    for (const std::string& m : members) list += (list.empty() ? "" : ",") + m;
    return R"({"memberList":[)" + list + "]}";
}

UnionMemberPanel* UnionFixture::openMemberTab() {
    UnionDialog* dialog = openUnionDialog();
    if (!dialog) return nullptr;
    // The information tab was opened first, so the record holds its loadUnionInfo ahead of the
    // member list request.
    dialog->switchToPanel(UnionTabMember);
    return dynamic_cast<UnionMemberPanel*>(dialog->getCurrentPanel());
}

std::string UnionFixture::lastToast() {
    const auto& toasts = ToastManager::getInstance()->getToasts();
    // With no toast, or one without a label, the result is "", so a comparison fails instead of
    // reading a null pointer.
    if (toasts.empty() || !toasts.front()->getTextLabel()) return std::string();
    return toasts.front()->getTextLabel()->getStringValue();
}

std::vector<std::string> UnionFixture::sentOf(const std::string& typeAndAction) {
    std::vector<std::string> picked;
    // take() hands over the whole record, so requests of other kinds are dropped here too. The
    // match is by prefix, which lets callers leave out the arguments, but a longer action name
    // with the same beginning would match as well.
    for (const std::string& line : sent->take())
        if (line.compare(0, typeAndAction.size(), typeAndAction) == 0) picked.push_back(line);
    return picked;
}

} // namespace varnhelm::test
