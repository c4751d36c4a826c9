#include "Union/UnionFixture.h"

#include "Core/Overlay/ToastManager.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionInfoPanel.h"
#include "View/Union/UnionJionDialog.h"
#include "ui/Text.h"

namespace varnhelm::test {

namespace {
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
  "union_relation_type": ["Friendly", "Neutral", "Hostile"],
  "union_ui_relation_apply_des": "Asks <0>",
  "union_info_modify_intro_success": "Introduction changed",
  "union_info_modify_announce_success": "Announcement changed",
  "union_info_share_success": "Shared"
})";
} // namespace

void UnionFixture::SetUp() {
    CityBarsFixture::SetUp();
    loadStrings(kStrings);
    // The handlers' toasts appear as they do in the game.
    ToastManager::installAsToastSink();
}

UnionDialog* UnionFixture::openUnionDialog() {
    UnionDialog* dialog = UnionDialog::create();
    if (!dialog) return nullptr;
    view()->showDialog(dialog, nullptr);
    dialog->prepareShow();
    return dialog;
}

UnionInfoPanel* UnionFixture::infoPanelOf(UnionDialog* dialog) {
    return dialog ? dynamic_cast<UnionInfoPanel*>(dialog->getCurrentPanel()) : nullptr;
}

void UnionFixture::feedUnionInfo(int position, const std::string& unionMembers, const std::string& replyMembers) {
    std::string members = R"({"unionPos":)" + std::to_string(position) +
                          R"(,"union":{"id":12,"tag":"WOL","name":"Wolves","leader":"Ann","member":7,"maxMember":30,)"
                          R"("rank":12345,"prestige":9876543,"flag":501191941)";
    if (!unionMembers.empty()) members += "," + unionMembers;
    members += "}";
    if (!replyMembers.empty()) members += "," + replyMembers;
    members += "}";
    reply("Union", "loadUnionInfo", members);
}

UnionJionDialog* UnionFixture::openJoinDialog(bool join) {
    UnionJionDialog* dialog = UnionJionDialog::create();
    if (!dialog) return nullptr;
    view()->showDialog(dialog, nullptr);
    if (join) {
        dialog->switchToJoin();
    } else {
        dialog->prepareShow();
    }
    return dialog;
}

std::string UnionFixture::lastToast() {
    const auto& toasts = ToastManager::getInstance()->getToasts();
    if (toasts.empty() || !toasts.front()->getTextLabel()) return std::string();
    return toasts.front()->getTextLabel()->getStringValue();
}

std::vector<std::string> UnionFixture::sentOf(const std::string& typeAndAction) {
    std::vector<std::string> picked;
    for (const std::string& line : sent->take())
        if (line.compare(0, typeAndAction.size(), typeAndAction) == 0) picked.push_back(line);
    return picked;
}

} // namespace varnhelm::test
