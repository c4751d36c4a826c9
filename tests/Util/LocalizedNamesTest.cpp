#include <gtest/gtest.h>

#include <string>

#include "Util/LocalizationManager.h"
#include "Util/StringUtil.h"
#include "common/GameFixture.h"

namespace varnhelm::test {
namespace {

class LocalizedNames : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LocalizationManager::getInstance()->loadData(R"({
            "resource_name_food": "Food", "resource_name_wood": "Wood", "resource_name_stone": "Stone",
            "resource_name_iron": "Iron", "resource_name_gold": "Gold", "resource_name_spin": "Spins",
            "troop_task_transport": "Transport", "troop_task_rebellion": "Rebellion",
            "troop_state_march": "Marching", "troop_state_guard": "Guarding",
            "defence_type_trap": "Trap", "defence_type_stone": "Stones",
            "common_text_unknown": "???",
            "common_building_name": ["Government", "Barrack"],
            "rank_name": ["Players", "Unions"],
            "common_hero_state": ["Idle", "Chief"],
            "soldier_names": ["Farmer", "Militia"],
            "wild_tile_type_name": ["City", "Forest"],
            "level_text": "Level %d of %s"})");
    }
};

TEST_F(LocalizedNames, ValuesMapToTheirKeysAndOthersToTheirFallback) {
    struct Case {
        std::string (*name)(int);
        int value;
        const char* text;
    };
    const Case cases[] = {
        {&StringUtil::getResourceTypeString, 0, "Gold"},        {&StringUtil::getResourceTypeString, 5, "Gold"},
        {&StringUtil::getResourceTypeString, 3, "Stone"},       {&StringUtil::getResourceTypeString, 999900, "Spins"},
        {&StringUtil::getResourceTypeString, 6, ""},            {&StringUtil::getTroopTaskString, 0, "Transport"},
        {&StringUtil::getTroopTaskString, 6, "Rebellion"},      {&StringUtil::getTroopTaskString, 9, "9"},
        {&StringUtil::getTroopStateString, 4, "Guarding"},      {&StringUtil::getTroopStateString, -1, "-1"},
        {&StringUtil::getDefenceTypeString, 5, "Stones"},       {&StringUtil::getDefenceTypeString, 6, "Unknown"},
        {&StringUtil::getBuildingNameString, 1, "Government"},  {&StringUtil::getBuildingNameString, 0, "Unknown"},
        {&StringUtil::getBuildingNameString, 3, "Unknown"},     {&StringUtil::getRankTypeString, 1, "Unions"},
        {&StringUtil::getRankTypeString, 2, "Unknown"},         {&StringUtil::getHeroStateString, 1, "Chief"},
        {&StringUtil::getHeroStateString, 7, "???"},            {&StringUtil::getSoldierTypeString, 1, "Farmer"},
        {&StringUtil::getSoldierTypeString, 0, "???"},          {&StringUtil::getSoldierTypeString, 3, "???"},
        {&StringUtil::getTileTypeString, 1, "Forest"},          {&StringUtil::getTileTypeString, -1, "???"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.name(c.value), c.text) << c.value << " -> " << c.text;
}

TEST_F(LocalizedNames, MissingArraysGiveTheFallbackToo) {
    LocalizationManager::getInstance()->loadData(R"({"common_text_unknown": "?"})");
    EXPECT_EQ(StringUtil::getBuildingNameString(1), "Unknown");
    EXPECT_EQ(StringUtil::getSoldierTypeString(1), "?");
}

TEST_F(LocalizedNames, PrintfTextsFromTheStringFileAreChecked) {
    LocalizationManager* strings = LocalizationManager::getInstance();
    EXPECT_EQ(strings->getFormattedString("level_text", {3, "Barrack"}), "Level 3 of Barrack");
    EXPECT_EQ(strings->getFormattedString("level_text", {"3", "Barrack"}), "Level %d of %s");
    EXPECT_EQ(strings->getFormattedString("absent", {1}), "absent???Key Not Found");
}

} // namespace
} // namespace varnhelm::test
