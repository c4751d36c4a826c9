#pragma once
// Hero rules: salary, state colours, levels from experience and the attributes with goods.

#include "Util/HeroState.h"
#include "math/Color.h"

struct MemHero;

class RecruitUtil {
public:
    // 20 per level plus 50 per point above 90 of each of the three attributes.
    static int getSalary(int level, int attributeA, int attributeB, int attributeC);
    static engine::Color3B getHeroStateColor(int state);
    // The level whose configured total experience is the last not above totalExp; 99 at most.
    // A level missing from the table ends the walk there.
    static int getTotalExpCorrespondingLevel(int totalExp);
    // The share of that level's upgrade experience already earned; 1 when the level needs none.
    static double getCorrespondingLevelExpPercent(int totalExp);

    // base + added points, raised by the goods percent; 0 for no hero.
    static int getActualAffairs(const MemHero* hero);
    static int getActualBravery(const MemHero* hero);
    static int getActualWisdom(const MemHero* hero);
    static int getActualLeadership(const MemHero* hero);
};
