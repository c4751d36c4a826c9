#pragma once
// Union screen tests: the city-bar fixture (logged-in store, requests recorded, layout paths
// watched) with the union screens' strings, and replies of the union module fed through the
// real handlers.

#include <string>

#include "CityBars/CityBarsFixture.h"
#include "Model/DataManager.h"

class UnionDialog;
class UnionInfoPanel;
class UnionJionDialog;
class UnionMemberPanel;

namespace varnhelm::test {

class UnionFixture : public CityBarsFixture {
protected:
    void SetUp() override;

    // A ("Union", action) reply with these members.
    std::shared_ptr<AppMessage> unionReply(const std::string& action, const std::string& members) {
        return reply("Union", action, members);
    }
    DataManager* data() { return DataManager::getInstance(); }
    // The union dialog shown and prepared, as its openers do; its info panel asked its reply.
    UnionDialog* openUnionDialog();
    UnionInfoPanel* infoPanelOf(UnionDialog* dialog);
    // The loadUnionInfo reply for a position, with extra members of the "union" object.
    void feedUnionInfo(int position, const std::string& unionMembers = "", const std::string& replyMembers = "");
    // The join dialog shown, then on the create tab or (join) the search tab.
    UnionJionDialog* openJoinDialog(bool join);
    // A member record of a "memberList"; lastupdate below 1 is online.
    static std::string member(int uid, const std::string& name, int position, int lastupdate = 0);
    // A member list of the members given.
    static std::string memberList(const std::vector<std::string>& members);
    // The union dialog on its member tab, the list asked; null when it cannot open.
    UnionMemberPanel* openMemberTab();
    // The most recent toast's text, or "".
    std::string lastToast();
    // The requests sent since the last call, only those of the pair.
    std::vector<std::string> sentOf(const std::string& typeAndAction);
};

} // namespace varnhelm::test
