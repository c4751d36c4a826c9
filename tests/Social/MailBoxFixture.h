#pragma once
// Mail box tests: the message-dialog fixture with the mail box's strings and report titles, the
// box opened on a tab, and mail, report and page replies built from a few fields.

#include <string>
#include <vector>

#include "Social/MessageDialogsFixture.h"
#include "View/Social/MainMailDialog.h"

namespace varnhelm::test {

class MailBoxFixture : public MessageDialogsFixture {
protected:
    void SetUp() override;

    // {"mid":..} of a received mail; type 1 a player's mail.
    static std::string mail(int mid, long long posttime = 100, int type = 1, int read = 0, int inOrOut = 0);
    static std::string report(int id, int time = 100, int title = 7, int read = 0);
    static std::string list(int first, int count, std::string (*item)(int));
    MainMailDialog* openBox(MailTabIndex tab);
    // A page of the tab: mails ("mailList") or reports ("reports").
    void page(const char* type, const char* action, const std::string& listKey, const std::string& items, int total,
              int lastItemIndex);
    void inboxPage(int first, int count, int total = 25);
    void reportPage(int first, int count, int total = 25);
};

} // namespace varnhelm::test
