#pragma once
// Icons and names of resources, soldiers, avatars, hero faces and states, prestige ranks,
// rewards and union gifts. A code without a picture gives an empty path unless noted.

#include <string>

class ResourceUtil {
public:
    // 1 to 12 the avatars; anything else the no-hero avatar.
    static std::string getAvatarIcon(int avatarId);
    // The portrait when its file exists, else the no-hero avatar.
    static std::string getHeroFaceIcon(int faceNumber);
    // Types 13 to 24 repeat the pictures of 1 to 12; 0 and below have none.
    static std::string getSoldierIconSmall(int soldierType);
    static std::string getSoldierIconBig(int soldierType);
    // 0 gold, 1 food, 2 wood, 3 rock, 4 iron; 5 also shows gold.
    static std::string getResourceIcon(int resourceType);
    // A resource type the game knows (one getResourceIcon has a picture for).
    static bool isResourceType(int resourceType);
    // Goal types: 0 premium gold, 1 food, 2 wood, 3 stone, 4 iron, 5 gold, 6 people, 999900 spin.
    static std::string getGoalResourceIcon(int goalType);
    static std::string getRewardIcon(int type);
    static std::string getUnionGiftIcon(int type);
    // The icon of a requirement row's kind of need (0 to 11).
    static std::string getResourceNeedIcon(int needType);
    // Ranks outside 0 to 11 show rank 0.
    static std::string getPrestigeRankIcon(int rank);
    static std::string getHeroStateIcon(int heroState);
    static std::string getGoalResourceName(int goalType);
    static std::string getUnionGiftName(int type);

    static constexpr const char* kNoHeroAvatar = "TarnholtUI/troop_ui/troop_ui_no_hero_avatar.png";
    static constexpr const char* kPopulationIcon = "TarnholtUI/resource_ui/resource_ui_icon_population_curr.png";
    static constexpr const char* kSpinIcon = "TarnholtUI/resource_ui/resource_dlg_iron_spin.jpg";
    static constexpr const char* kUnionGiftPointIcon = "TarnholtUI/union_ui/union_gift_item_point.jpg";
    static constexpr int kSpinGoalType = 999900;
};
