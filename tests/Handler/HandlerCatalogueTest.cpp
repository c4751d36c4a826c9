#include <gtest/gtest.h>

#include "Base/BundleData.h"
#include "Handler/ReplyHandlerFixture.h"
#include "Net/MessageRegistry.h"
#include "Protocol/ProtocolModules.h"

namespace varnhelm::test {
namespace {

class HandlerCatalogueTest : public ReplyHandlerFixture {
protected:
    void SetUp() override {
        ReplyHandlerFixture::SetUp();
        HandlerHooks::cityLostSceneShown.install([this](const BundleData&) { ++scenesLeft; });
    }
    int scenesLeft = 0;
};

// An empty reply carries none of the records a handler reads; every handler must cope.
TEST_F(HandlerCatalogueTest, EveryEmptyReplyPassesItsHandlerWithoutHarm) {
    int fed = 0;
    Protocol::catalogue().forEach([&](const std::string& type, const std::string& action, MessageRegistry::Creator) {
        if (type == "Notify" || type == "User") return; // logins would reset the store under test
        Json::Value reply(Json::objectValue);
        reply["type"] = type;
        reply["action"] = action;
        reply["ret"] = 0;
        feedReply(reply);
        ++fed;
    });
    EXPECT_GT(fed, 0);
    EXPECT_NE(store()->getUser(), nullptr);
}

TEST_F(HandlerCatalogueTest, EveryEmptyNotificationPassesTheNotifyHandlerWithoutHarm) {
    std::vector<int> codes;
    Protocol::catalogue().forEachNotify([&codes](int code, MessageRegistry::Creator) { codes.push_back(code); });
    ASSERT_EQ(codes.size(), 51u);
    for (int code : codes) notify(code);
    // Only the lost city with no city left (an empty notification counts 0 cities) leaves.
    EXPECT_EQ(scenesLeft, 1);
}

} // namespace
} // namespace varnhelm::test
