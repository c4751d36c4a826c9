/*
 * Builds the JSON replies that the mail box tests feed in, and opens the box on a chosen tab.
 * Single mails and reports become objects, a range of them is joined into an array, and a page
 * wraps that array with the total and the last index before it goes to the base fixture's reply.
 * The inbox and report shortcuts run this whole chain for numbered items. The builders keep no
 * state, so a test can call them in any order.
 */
#include "Social/MailBoxFixture.h"

namespace varnhelm::test {

namespace {
// report_title is indexed by a report's title number: title 7 gives "R7", and 22 is the last
// number with an entry.
constexpr const char* kStrings = R"({
  "mail_txt_title": "Mail",
  "mail_tab_btn_inbox": "Inbox",
  "mail_tab_btn_report": "Reports",
  "mail_tab_btn_outbox": "Sent",
  "mail_tab_btn_collection": "Kept",
  "mail_write_txt_sendto": "To: ",
  "mail_txt_header_resend": "Fwd:",
  "mail_content_btn_reply": "Reply",
  "mail_content_btn_collectgoods": "Collect",
  "mail_content_btn_goodscollected": "Collected",
  "common_text_city": "City",
  "toast_message_mail_delete_notselect": "Nothing chosen",
  "mail_select_report_type_battle": "Battle",
  "mail_select_report_type_alarm": "Alarm",
  "mail_select_report_type_trade": "Trade",
  "mail_select_report_type_other": "Other",
  "mail_select_report_alarm_scout": "Scouted",
  "mail_select_report_alarm_plunder": "Plundered",
  "mail_select_report_alarm_occupy": "Occupied",
  "mail_select_report_market_sell": "Sold",
  "mail_select_report_market_buy": "Bought",
  "mail_report_txt_result_scout_success": "Scouted well",
  "mail_report_txt_result_scout_fail": "Scout lost",
  "mail_report_txt_result_battle_win": "Won",
  "report_ui_loading_html": "<p>Loading</p>",
  "report_title": ["R0","R1","R2","R3","R4","R5","R6","R7","R8","R9","R10","R11","R12","R13","R14","R15",
                   "R16","R17","R18","R19","R20","R21","R22"]
})";
} // namespace

void MailBoxFixture::SetUp() {
    MessageDialogsFixture::SetUp();
    loadStrings(kStrings);
}

std::string MailBoxFixture::mail(int mid, long long posttime, int type, int read, int inOrOut) {
    return R"({"mid":)" + std::to_string(mid) + R"(,"title":"T)" + std::to_string(mid) + R"(","fromname":"Bo","posttime":)" +
           std::to_string(posttime) + R"(,"type":)" + std::to_string(type) + R"(,"read":)" + std::to_string(read) +
           R"(,"inOrOut":)" + std::to_string(inOrOut) + R"(,"fromUid":7})";
}

std::string MailBoxFixture::report(int id, int time, int title, int read) {
    return R"({"id":)" + std::to_string(id) + R"(,"time":)" + std::to_string(time) + R"(,"title":)" +
           std::to_string(title) + R"(,"read":)" + std::to_string(read) + R"(,"happencid":12034,"happencity":"Oak","battleid":3})";
}

// The builder is a plain function pointer, so a lambda passed here cannot capture anything. A
// first of 10 with a count of 15 gives items 10 to 24, and a count of 0 gives "[]".
std::string MailBoxFixture::list(int first, int count, std::string (*item)(int)) {
    std::string out;
    for (int i = first; i < first + count; ++i) out += (out.empty() ? "" : ",") + item(i);
    return "[" + out + "]";
}

MainMailDialog* MailBoxFixture::openBox(MailTabIndex tab) {
    auto* box = open<MainMailDialog>();
    if (box) box->prepareShow(tab);
    return box;
}

// The items must already be a JSON array, as they are pasted in unquoted. lastItemIndex is
// zero-based and counts over the whole tab, not within the page.
void MailBoxFixture::page(const char* type, const char* action, const std::string& listKey, const std::string& items,
                          int total, int lastItemIndex) {
    reply(type, action,
          R"({"totalCount":)" + std::to_string(total) + R"(,"lastItemIndex":)" + std::to_string(lastItemIndex) + R"(,")" +
              listKey + R"(":)" + items + "}");
}

// The lambda is needed because default arguments are lost through a function pointer. Ten mails
// from 0 on give a last index of 0 + 10 - 1 = 9.
void MailBoxFixture::inboxPage(int first, int count, int total) {
    page("Mail", "getInboxMail", "mailList", list(first, count, [](int i) { return mail(i); }), total, first + count - 1);
}

void MailBoxFixture::reportPage(int first, int count, int total) {
    page("Report", "getReport", "reports", list(first, count, [](int i) { return report(i); }), total, first + count - 1);
}

} // namespace varnhelm::test
