/*
 * Drives the ConfigManager singleton with JSON replies and checks what its getters return
 * afterwards. Each test starts after init() has run on the shared instance. The parameterised
 * cases refresh twice in a row, so they show what a partial reply loads and also what it does to
 * rows already held. The remaining tests cover duplicate keys and the report address used when no
 * reply has named one.
 */
#include "Model/ConfigManager.h"

#include <gtest/gtest.h>

#include "common/GameFixture.h"
#include "common/ReplyFeeder.h"

namespace varnhelm::test {
namespace {

class ConfigStoreTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        config()->init();
    }
    ConfigManager* config() { return ConfigManager::getInstance(); }
};

// buildings and tricks are only compared with 0, through one known key each (bid 6 and id 3).
// heroLevels is compared as an exact count.
struct ConfigCase {
    const char* name;
    const char* reply;
    bool complete;
    int buildings, heroLevels, tricks;
    const char* reportUrl; // null: the default stays
};

class ConfigRefreshTest : public ConfigStoreTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigRefreshTest, MissingTableStopsTheRefreshThere) {
    const ConfigCase& c = GetParam();
    // This first, complete reply leaves rows behind for the second to replace. In NoHeroLevels the
    // count must drop from 1 to 0, so stopping at a missing table doesn't keep its old rows.
    config()->refresh(parseJson(R"({"cfgBuilding": [{"bid": 1}, {"bid": 2}, {"bid": 3}], "cfgHeroLevel": [{"level": 1}],
                                   "cfgTrick": [{"id": 1}]})"));
    EXPECT_EQ(config()->refresh(parseJson(c.reply)), c.complete);
    EXPECT_EQ(config()->hasCfgBuilding(6), c.buildings > 0);
    EXPECT_EQ(config()->getCfgHeroLevelCount(), c.heroLevels);
    EXPECT_EQ(config()->getCfgTrick(3) != nullptr, c.tricks > 0);
    EXPECT_EQ(config()->getReportUrl(), c.reportUrl ? std::string(c.reportUrl) : ConfigManager::getDefaultReportUrl());
}

// The cases fix the order buildings, hero levels, tricks, address. NoHeroLevels still loads bid 6,
// but its trick 3 and its address come after the gap and are not taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigRefreshTest,
    ::testing::Values(
        ConfigCase{"AllWithUrl",
                   R"({"cfgBuilding": [{"bid": 6}], "cfgHeroLevel": [{"level": 1}, {"level": 2}], "cfgTrick": [{"id": 3}],
                       "reportUrl": "https://r.example.test/report.php"})",
                   true, 1, 2, 1, "https://r.example.test/report.php"},
        ConfigCase{"AllWithoutUrl", R"({"cfgBuilding": [{"bid": 6}], "cfgHeroLevel": [{"level": 1}], "cfgTrick": [{"id": 3}]})",
                   true, 1, 1, 1, nullptr},
        ConfigCase{"NoHeroLevels", R"({"cfgBuilding": [{"bid": 6}], "cfgTrick": [{"id": 3}], "reportUrl": "https://x.test/r"})",
                   false, 1, 0, 0, nullptr},
        ConfigCase{"NoBuildings", R"({"cfgHeroLevel": [{"level": 1}], "cfgTrick": [{"id": 3}]})", false, 0, 0, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigStoreTest, FirstOfTwoRowsWithOneKeyIsKept) {
    // The two empty arrays count as present tables, unlike absent ones, and simply yield no rows.
    config()->refresh(parseJson(R"({"cfgBuilding": [{"bid": 6, "name": "First"}, {"bid": 6, "name": "Second"}],
                                   "cfgHeroLevel": [], "cfgTrick": []})"));
    ASSERT_NE(config()->getCfgBuilding(6), nullptr);
    EXPECT_EQ(config()->getCfgBuilding(6)->name, "First");
    EXPECT_EQ(config()->getCfgHeroLevel(1), nullptr);
}

TEST_F(ConfigStoreTest, DefaultReportPageIsTheReportServerOnPort8080) {
    ConfigManager::setReportHost("reports.example.test");
    // SetUp() already ran init() with the earlier host, so it runs again once the new one is set.
    config()->init();
    EXPECT_EQ(config()->getReportUrl(), "http://reports.example.test:8080/report.php");
    ConfigManager::setReportHost("");
}

} // namespace
} // namespace varnhelm::test
