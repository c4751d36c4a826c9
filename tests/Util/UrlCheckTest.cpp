#include <gtest/gtest.h>

#include "Util/UrlCheck.h"

namespace {

TEST(UrlCheck, OnlyHttpsWithAHostPasses) {
    struct Case {
        const char* url;
        bool https;
    };
    const Case cases[] = {
        {"https://web.example.org/help", true}, {"HTTPS://web.example.org", true},
        {"http://web.example.org/help", false}, {"https://", false},
        {"javascript:alert(1)", false},         {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlCheck::isHttps(c.url), c.https) << c.url;
}

TEST(UrlCheck, HostComparisonIgnoresUserInfoPortAndCase) {
    EXPECT_EQ(UrlCheck::hostOf("https://user@Web.Example.org:8443/a?b#c"), "web.example.org");
    EXPECT_TRUE(UrlCheck::isHttpsOnHost("https://WEB.example.org/report", "web.example.org"));
    // A look-alike host carrying the real one in its user part does not pass.
    EXPECT_FALSE(UrlCheck::isHttpsOnHost("https://web.example.org@evil.test/", "web.example.org"));
    EXPECT_FALSE(UrlCheck::isHttpsOnHost("https://web.example.org.evil.test/", "web.example.org"));
    EXPECT_FALSE(UrlCheck::isHttpsOnHost("http://web.example.org/", "web.example.org"));
    EXPECT_FALSE(UrlCheck::isHttpsOnHost("https://web.example.org/", ""));
}

TEST(UrlCheck, PathIdsAreLettersDigitsUnderscoreAndDash) {
    EXPECT_TRUE(UrlCheck::isSafePathId("s12_eu-3"));
    EXPECT_FALSE(UrlCheck::isSafePathId(""));
    EXPECT_FALSE(UrlCheck::isSafePathId("../etc"));
    EXPECT_FALSE(UrlCheck::isSafePathId("a/b"));
    EXPECT_FALSE(UrlCheck::isSafePathId("a b"));
    EXPECT_FALSE(UrlCheck::isSafePathId("s1%2F"));
}

} // namespace
