#include <gtest/gtest.h>

#include "Util/IdnaLabel.h"
#include "Util/UrlCheck.h"

#include <string>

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

// Each row: a URL, the host a browser loads it from ("" when it loads none), and whether it
// passes as https and as a page of the configured host.
TEST(UrlCheck, HostileUrlsAreReadAsABrowserReadsThem) {
    const std::string configured = "reports.varnhelm.example";
    struct Case {
        std::string url;
        const char* browserHost;
        bool https;
        bool onHost;
    };
    const Case cases[] = {
        {"https://reports.varnhelm.example/r/5", "reports.varnhelm.example", true, true},
        {"HTTPS://Reports.VARNHELM.example:8443/r?x#y", "reports.varnhelm.example", true, true},
        {"https://reports.varnhelm.example:0443/", "reports.varnhelm.example", true, true},
        {"https://reports.varnhelm.example?x=@evil.example", "reports.varnhelm.example", true, true},
        {"https://reports.varnhelm.example#@evil.example", "reports.varnhelm.example", true, true},
        {"https://reports.varnhelm.example/a\\b@c", "reports.varnhelm.example", true, true},
        {"https://reports.varnhelm.example/\xc3\xa9t\xc3\xa9", "reports.varnhelm.example", true, true},
        {"https://reports.varnhelm.example.evil.example/", "reports.varnhelm.example.evil.example", true, false},
        {"https://reports.varnhelm.example./", "reports.varnhelm.example.", true, false},
        // A backslash ends the host; libcurl reads user information and the configured host.
        {"https://evil.example\\@reports.varnhelm.example/r/5", "evil.example", false, false},
        {"https://reports.varnhelm.example\\@evil.example/", "reports.varnhelm.example", false, false},
        // Where a backslash ends the host, libcurl reads another one.
        {"https://reports.varnhelm.example\\r\\5", "reports.varnhelm.example", false, false},
        // User information, however empty.
        {"https://reports.varnhelm.example@evil.example/", "evil.example", false, false},
        {"https://user:pw@reports.varnhelm.example/", "reports.varnhelm.example", false, false},
        {"https://@reports.varnhelm.example/", "reports.varnhelm.example", false, false},
        // Ports other than 1..65535 in digits.
        {"https://reports.varnhelm.example:x/", "", false, false},
        {"https://reports.varnhelm.example:/", "reports.varnhelm.example", false, false},
        {"https://reports.varnhelm.example:0/", "", false, false},
        {"https://reports.varnhelm.example:65536/", "", false, false},
        {"https://reports.varnhelm.example:+443/", "", false, false},
        {"https://reports.varnhelm.example:443:1/", "", false, false},
        // Spaces and control characters, which a browser strips or drops.
        {" https://reports.varnhelm.example/", "reports.varnhelm.example", false, false},
        {"https://reports.varnhelm.exa\tmple/", "reports.varnhelm.example", false, false},
        {"https://reports.varnhelm.example/r/5\n", "reports.varnhelm.example", false, false},
        {"https://reports.varnhelm.example/r 5", "reports.varnhelm.example", false, false},
        {std::string("https://reports.varnhelm.example/r/5\0.evil.example", 50), "reports.varnhelm.example", false,
         false},
        {"https://reports.varnhelm.example\x7f/", "", false, false},
        {"https://reports.varnhelm.example/\xc2\x85", "reports.varnhelm.example", false, false},
        // Hosts of other characters, which a browser decodes or maps.
        {"https://%72eports.varnhelm.example/", "reports.varnhelm.example", false, false},
        {"https://evil.example%2freports.varnhelm.example/", "", false, false},
        {"https://reports\xe3\x80\x82varnhelm.example/", "reports.varnhelm.example", false, false},
        {"https://b\xc3\xbc" "cher.example/", "xn--bcher-kva.example", false, false},
        {"https://[::1]/", "[::1]", false, false},
        {"https://a_b.example/", "a_b.example", false, false},
        // Not "https://" followed by the host.
        {"https:\\\\reports.varnhelm.example/", "reports.varnhelm.example", false, false},
        {"https:reports.varnhelm.example/", "reports.varnhelm.example", false, false},
        {"https:///evil.example/", "evil.example", false, false},
        {"http://reports.varnhelm.example/", "reports.varnhelm.example", false, false},
        {"https://", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(UrlCheck::isHttps(c.url), c.https);
        EXPECT_EQ(UrlCheck::isHttpsOnHost(c.url, configured), c.onHost);
        EXPECT_EQ(UrlCheck::hostOf(c.url), c.https ? c.browserHost : "");
    }
    EXPECT_FALSE(UrlCheck::isHttpsOnHost("https://reports.varnhelm.example/", ""));
}

// A browser reads a host ending in a number as an address (or refuses it) and decodes "xn--"
// labels: such hosts pass only where the browser loads the host as written.
TEST(UrlCheck, NumericAndEncodedHostsPassOnlyAsABrowserLoadsThem) {
    struct Case {
        const char* url;
        bool https;
    };
    const Case cases[] = {
        // Read as 127.0.0.1, 1.2.0.3 and 0.0.0.0, or refused.
        {"https://2130706433./", false},
        {"https://2130706433/", false},
        {"https://0x7f.1./", false},
        {"https://1.2.3./", false},
        {"https://0x/", false},
        {"https://example.0X10/", false},
        {"https://reports.varnhelm.example.1/", false},
        {"https://1.2.3.4.5/", false},
        {"https://256.0.0.1/", false},
        {"https://08/", false},
        {"https://01.2.3.4/", false},
        {"https://1.2.3.04/", false},
        {"https://1.2.3.4./", false},
        {"https://1..3.4/", false},
        // Plain dotted quads and names whose last label is no number.
        {"https://127.0.0.1/help", true},
        {"https://0.0.0.0/", true},
        {"https://255.255.255.255:8443/", true},
        {"https://10.0.0.1.example/", true},
        {"https://0x7f.example/", true},
        {"https://example.0x1g/", true},
        {"https://example.123abc/", true},
        {"https://1x/", true},
        // Encoded labels that decode to valid labels.
        {"https://xn--bcher-kva.example/", true},
        {"https://xn--mnchen-3ya.example/", true},
        {"https://xn--9ca.example/", true},
        {"https://xn--r8jz45g.xn--zckzah/", true},
        {"https://xn--mgbh0fb.xn--kgbechtv/", true},
        {"https://xn--4dbc.example/", true},
        {"https://xn--ls8h.example/", true},
        // Encoded labels a browser refuses.
        {"https://xn--.example/", false},
        {"https://xn--abc-.example/", false},
        {"https://xn--99999999999.example/", false},
        {"https://xn--a.example/", false},
        {"https://xn--a-wbb.example/", false},
        {"https://xn--ber-ska.example/", false},
        {"https://xn--ab-cja9992a.example/", false},
        {"https://xn--xy-cja0439b.example/", false},
        {"https://xn--xn--bcher-kva-.example/", false},
        // The right-to-left rule, once any label reads right to left.
        {"https://xn--1-0hc.example/", false},
        {"https://xn--a-0hc.example/", false},
        {"https://xn--1-0hc74b.example/", false},
        {"https://xn--4dbc.1example/", false},
        {"https://1example.com/", true},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlCheck::isHttps(c.url), c.https) << c.url;
}

TEST(UrlCheck, PunycodeDecodesAsItsDefinitionSays) {
    EXPECT_EQ(IdnaLabel::decodePunycode("bcher-kva"), std::u32string(U"b\u00fccher"));
    EXPECT_EQ(IdnaLabel::decodePunycode("r8jz45g"), std::u32string(U"\u4f8b\u3048"));
    EXPECT_EQ(IdnaLabel::decodePunycode("ls8h"), std::u32string(U"\U0001F4A9"));
    EXPECT_EQ(IdnaLabel::decodePunycode(""), std::u32string());
    // Inserts out of order, and a long label (a text from the server can be any length).
    EXPECT_EQ(IdnaLabel::decodePunycode("ihqwcrb4cv8a8dqg056pqjye"),
              std::u32string(U"\u4ed6\u4eec\u4e3a\u4ec0\u4e48\u4e0d\u8bf4\u4e2d\u6587"));
    EXPECT_EQ(IdnaLabel::decodePunycode("b1abfaaepdrnnbgefbadotcwatmq2g4l"),
              std::u32string(U"\u043f\u043e\u0447\u0435\u043c\u0443\u0436\u0435\u043e\u043d\u0438\u043d\u0435"
                             U"\u0433\u043e\u0432\u043e\u0440\u044f\u0442\u043f\u043e\u0440\u0443\u0441\u0441\u043a\u0438"));
    std::u32string longText;
    for (int k = 0; k < 1000; ++k) longText += U"a\u00fc";
    EXPECT_EQ(IdnaLabel::decodePunycode(std::string(1000, 'a') + "-pl5h" + std::string(999, 'b')), longText);
    for (const char* bad : {"99999999999", "b", "bcher-kv!", "\xc3\xa9-kva", "zzzzzzzzzzzzzzzzzzzzzzz"})
        EXPECT_FALSE(IdnaLabel::decodePunycode(bad).has_value()) << bad;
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
