// The road scripts' time placeholders: filled from the clock when a request is answered, so the
// queue times of a reply are relative to the moment it is asked.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "peer/PeerScript.h"

namespace varnhelm::test {
namespace {

using peer::PeerScript;
using peer::PeerScriptAddress;

int64_t unixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

TEST(PeerScriptTime, AnswersGetTheTimeOfTheRequestPlusTheOffset) {
    const struct {
        const char* text;
        int64_t offset;
    } cases[] = {{"${NOW}", 0}, {"${NOW+4}", 4}, {"${NOW+999999}", 999999}};
    const Json::Value request(Json::objectValue);
    for (const auto& c : cases) {
        const int64_t before = unixSeconds();
        const Json::Value out = PeerScript::substitute(Json::Value(c.text), PeerScriptAddress(), &request);
        const int64_t after = unixSeconds();
        ASSERT_TRUE(out.isInt64()) << c.text;
        EXPECT_GE(out.asInt64(), before + c.offset) << c.text;
        EXPECT_LE(out.asInt64(), after + c.offset) << c.text;
    }
}

TEST(PeerScriptTime, OtherTextsAndScriptTimeLeaveThePlaceholder) {
    const Json::Value request(Json::objectValue);
    for (const char* text : {"${NOW+}", "${NOW+x}", "${NOW+1234567}", "${NOW-4}", "at ${NOW}", "${NOW+4"}) {
        const Json::Value out = PeerScript::substitute(Json::Value(text), PeerScriptAddress(), &request);
        ASSERT_TRUE(out.isString()) << text;
        EXPECT_EQ(out.asString(), text);
    }
    // Without a request (the script applied, nothing asked yet) the time is not fixed.
    EXPECT_EQ(PeerScript::substitute(Json::Value("${NOW+4}"), PeerScriptAddress()).asString(), "${NOW+4}");
}

} // namespace
} // namespace varnhelm::test
