#include "Util/ResourceUtil.h"

#include "Util/CodeTable.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/SoldierKind.h"
#include "platform/FileUtils.h"

namespace {

using namespace ResourceName::Image;

const char* const kAvatars[12] = {USERINFO_USER_AVATAR_1, USERINFO_USER_AVATAR_2,  USERINFO_USER_AVATAR_3,
                                  USERINFO_USER_AVATAR_4, USERINFO_USER_AVATAR_5,  USERINFO_USER_AVATAR_6,
                                  USERINFO_USER_AVATAR_7, USERINFO_USER_AVATAR_8,  USERINFO_USER_AVATAR_9,
                                  USERINFO_USER_AVATAR_10, USERINFO_USER_AVATAR_11, USERINFO_USER_AVATAR_12};
const char* const kSoldiersSmall[12] = {SOLDIER_ICON_SMALL_1,  SOLDIER_ICON_SMALL_2,  SOLDIER_ICON_SMALL_3,
                                        SOLDIER_ICON_SMALL_4,  SOLDIER_ICON_SMALL_5,  SOLDIER_ICON_SMALL_6,
                                        SOLDIER_ICON_SMALL_7,  SOLDIER_ICON_SMALL_8,  SOLDIER_ICON_SMALL_9,
                                        SOLDIER_ICON_SMALL_10, SOLDIER_ICON_SMALL_11, SOLDIER_ICON_SMALL_12};
const char* const kSoldiersBig[12] = {ARMY_1_BIG, ARMY_2_BIG, ARMY_3_BIG,  ARMY_4_BIG,  ARMY_5_BIG,  ARMY_6_BIG,
                                      ARMY_7_BIG, ARMY_8_BIG, ARMY_9_BIG, ARMY_10_BIG, ARMY_11_BIG, ARMY_12_BIG};
const char* const kPrestigeRanks[12] = {PRESTIGE_RANK_ICON_0, PRESTIGE_RANK_ICON_1,  PRESTIGE_RANK_ICON_2,
                                        PRESTIGE_RANK_ICON_3, PRESTIGE_RANK_ICON_4,  PRESTIGE_RANK_ICON_5,
                                        PRESTIGE_RANK_ICON_6, PRESTIGE_RANK_ICON_7,  PRESTIGE_RANK_ICON_8,
                                        PRESTIGE_RANK_ICON_9, PRESTIGE_RANK_ICON_10, PRESTIGE_RANK_ICON_11};

const CodeText kResourceIcons[] = {{0, COMMON_RESOURCE_GOLD}, {1, COMMON_RESOURCE_FOOD}, {2, COMMON_RESOURCE_WOOD},
                                   {3, COMMON_RESOURCE_ROCK}, {4, COMMON_RESOURCE_IRON}, {5, COMMON_RESOURCE_GOLD}};

const CodeText kGoalIcons[] = {{0, SETTING_UI_BIND_GOLD},
                               {1, RESOURCE_DLG_FOOD_ICON},
                               {2, RESOURCE_DLG_WOOD_ICON},
                               {3, RESOURCE_DLG_STONE_ICON},
                               {4, RESOURCE_DLG_IRON_ICON},
                               {5, RESOURCE_DLG_SILVER_ICON},
                               {6, ResourceUtil::kPopulationIcon},
                               {ResourceUtil::kSpinGoalType, ResourceUtil::kSpinIcon}};

const CodeText kNeedIcons[] = {{0, COMMON_RESOURCE_GOLD},
                               {1, COMMON_RESOURCE_FOOD},
                               {2, COMMON_RESOURCE_WOOD},
                               {3, COMMON_RESOURCE_ROCK},
                               {4, COMMON_RESOURCE_IRON},
                               {5, COMMON_RESOURCE_PEOPLE},
                               {6, COMMON_RESOURCE_NEED_BUILDING},
                               {7, COMMON_RESOURCE_NEED_TECH},
                               {8, COMMON_RESOURCE_NEED_PAPER},
                               {9, RESOURCE_UI_ICON_POPULATION_FREE},
                               {10, COMMON_RESOURCE_WALL_SPACE},
                               {11, COMMON_ICON_BUY_NOW}};

const CodeText kHeroStateIcons[] = {{5, RECRUITHALL_UI_HERO_STATE_CAPTURE}, {1, RECRUITHALL_UI_HERO_STATE_CHIEF}};

const CodeText kGoalNames[] = {{1, "resource_name_food"}, {2, "resource_name_wood"},   {3, "resource_name_stone"},
                               {4, "resource_name_iron"}, {5, "resource_name_gold"},   {6, "resource_name_people"},
                               {ResourceUtil::kSpinGoalType, "resource_name_spin"}};

const CodeText kUnionGiftNames[] = {{1, "resource_name_food"},  {2, "resource_name_wood"},
                                    {3, "resource_name_stone"}, {4, "resource_name_iron"},
                                    {5, "resource_name_gold"},  {10, "union_gift_item_point"},
                                    {ResourceUtil::kSpinGoalType, "resource_name_spin"}};

// A type that wraps below 1 has no picture.
std::string soldierIcon(const char* const (&icons)[SoldierKind::kKinds], int soldierType) {
    const int kind = SoldierKind::wrap(soldierType);
    return kind < 1 ? std::string() : std::string(icons[kind - 1]);
}

template <std::size_t N>
std::string localizedName(const CodeText (&table)[N], int code) {
    const char* key = findCodeText(table, code);
    return key ? LocalizationManager::getInstance()->getString(key) : std::string();
}

} // namespace

std::string ResourceUtil::getAvatarIcon(int avatarId) {
    return avatarId >= 1 && avatarId <= 12 ? kAvatars[avatarId - 1] : kNoHeroAvatar;
}

std::string ResourceUtil::getHeroFaceIcon(int faceNumber) {
    const std::string path = "Images/heroface/" + std::to_string(faceNumber) + ".jpg";
    return engine::FileUtils::getInstance()->isFileExist(path) ? path : std::string(kNoHeroAvatar);
}

std::string ResourceUtil::getSoldierIconSmall(int soldierType) { return soldierIcon(kSoldiersSmall, soldierType); }

std::string ResourceUtil::getSoldierIconBig(int soldierType) { return soldierIcon(kSoldiersBig, soldierType); }

std::string ResourceUtil::getResourceIcon(int resourceType) { return codeTextOr(kResourceIcons, resourceType); }

bool ResourceUtil::isResourceType(int resourceType) { return findCodeText(kResourceIcons, resourceType) != nullptr; }

std::string ResourceUtil::getGoalResourceIcon(int goalType) { return codeTextOr(kGoalIcons, goalType); }

std::string ResourceUtil::getRewardIcon(int type) {
    if (type == 6) return SETTING_UI_BIND_GOLD;
    return type >= 1 && type <= 5 ? getGoalResourceIcon(type) : std::string();
}

std::string ResourceUtil::getUnionGiftIcon(int type) {
    if (type == 10) return kUnionGiftPointIcon;
    if (type == kSpinGoalType) return kSpinIcon;
    return type >= 1 && type <= 5 ? getGoalResourceIcon(type) : std::string();
}

std::string ResourceUtil::getResourceNeedIcon(int needType) { return codeTextOr(kNeedIcons, needType); }

std::string ResourceUtil::getPrestigeRankIcon(int rank) {
    return rank >= 0 && rank <= 11 ? kPrestigeRanks[rank] : PRESTIGE_RANK_ICON_0;
}

std::string ResourceUtil::getHeroStateIcon(int heroState) { return codeTextOr(kHeroStateIcons, heroState); }

std::string ResourceUtil::getGoalResourceName(int goalType) { return localizedName(kGoalNames, goalType); }

std::string ResourceUtil::getUnionGiftName(int type) { return localizedName(kUnionGiftNames, type); }
