/*
 * Checks which types the handler table serves and what a handler does with a message it has no
 * route for. The fixture's SetUp installs the handlers, so tests fetch them from the net
 * controller by type string, while the order test also builds fresh ones from the factories. The
 * last two tests log in first, since the unchanged player name "Ann" is their evidence.
 */
#include <gtest/gtest.h>

#include "Handler/BaseNetHandler.h"
#include "Handler/HandlerFixture.h"
#include "Dispatch/NetHandlerTable.h"
#include "Protocol/UserMessages.h"

namespace varnhelm::test {
namespace {

using HandlerRegistryTest = HandlerFixture;

// One vector comparison pins number, spelling and order together, so a handler added, removed or
// moved in the table needs the same change here. The order is not alphabetical: "Ground" follows
// "Report".
TEST_F(HandlerRegistryTest, TableMakesTheTwentySevenHandlersInOrderByType) {
    const std::vector<std::string> expected = {"Army",   "Buffer", "Building", "Chat",   "City",   "Event",  "Friend",
                                               "Goods",  "Hotel",  "Http",     "Mail",   "Market", "Notify", "Office",
                                               "Qa",     "Rank",   "Report",   "Ground", "Shop",   "Target", "Task",
                                               "Technic", "Trick", "Union",    "User",   "Wall",   "World"};
    std::vector<std::string> types;
    for (NetHandlerTable::HandlerFactory make : NetHandlerTable::factories()) {
        std::unique_ptr<BaseNetHandler> handler(make());
        ASSERT_NE(handler, nullptr);
        types.push_back(handler->getType());
    }
    EXPECT_EQ(types, expected);
    NetMessageController* net = controller()->getNetMessageController();
    for (const std::string& type : expected) EXPECT_NE(net->getNetHandler(type), nullptr) << type;
}

TEST_F(HandlerRegistryTest, DrillGroundRepliesTravelAsGroundNotSchool) {
    NetMessageController* net = controller()->getNetMessageController();
    EXPECT_NE(net->getNetHandler("Ground"), nullptr);
    EXPECT_EQ(net->getNetHandler("School"), nullptr);
    for (const char* type : {"Test", "Store", "Battle"}) EXPECT_EQ(net->getNetHandler(type), nullptr) << type;
}

TEST_F(HandlerRegistryTest, MessageOfAnotherClassUnderAKnownActionChangesNothing) {
    login();
    // A "City" message reaching the user handler: the action matches no route of that type.
    auto foreign = std::make_shared<Protocol::User::ChangeUserNameResponse>();
    foreign->newName = "Mallory";
    controller()->getNetMessageController()->getNetHandler("City")->dispatch(foreign);
    EXPECT_EQ(store()->getUser()->name, "Ann");
}

// The listener sets heard only when it is called without an error; feed adds ret 0, as the fields
// give none. The name staying "Ann" and not becoming "Zed" shows that the payload was not applied.
TEST_F(HandlerRegistryTest, UnknownActionIsIgnoredAndStillReachesItsListener) {
    login();
    bool heard = false;
    controller()->getNetMessageController()->addListener(
        "User", "loadUserDetail", this, [&heard](bool isError, std::shared_ptr<AppMessage>) { heard = !isError; },
        false, 0);
    feed("User", "loadUserDetail", R"({"user": {"uid": 9, "name": "Zed"}})");
    EXPECT_TRUE(heard);
    EXPECT_EQ(store()->getUser()->name, "Ann");
}

} // namespace
} // namespace varnhelm::test
