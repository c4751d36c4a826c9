/*
 * Picks a sprite frame name by testing the current user's uid first, then the city type, and the
 * level only for type 0.
 */
#include "View/World/CityIconRule.h"

#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Util/ResourceName.h"

namespace {
constexpr int kBarbarians = 894;
}

// Level 5 with type 0 fails the tests for 2 and 4, passes the one for 6 and gives LV3. Without a
// loaded user the uid test is skipped, and an unlisted type gets the NPC frame.
const char* CityIconRule::iconOf(int cityType, int level) {
    namespace F = ResourceName::Frame;
    const MemUser* user = DataManager::getInstance()->getUser();
    if (user && user->uid == kBarbarians) return F::WORLD_TILE_CITY_BABARIAN;
    switch (cityType) {
    case 0:
        // Levels above 10 keep the last step of the ladder.
        return level <= 2   ? F::WORLD_TILE_CITY_PLAYER_LV1
               : level <= 4 ? F::WORLD_TILE_CITY_PLAYER_LV2
               : level <= 6 ? F::WORLD_TILE_CITY_PLAYER_LV3
               : level <= 8 ? F::WORLD_TILE_CITY_PLAYER_LV4
                            : F::WORLD_TILE_CITY_PLAYER_LV5;
    case 1: return F::WORLD_TILE_CITY_COUNTY;
    case 2: return F::WORLD_TILE_CITY_SHIRE;
    case 3: return "world_little_city_province.png";
    case 4: return "world_little_city_capital.png";
    default: return F::WORLD_TILE_CITY_NPC;
    }
}
