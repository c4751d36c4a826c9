#pragma once
// Hero rules: salary, state colours, levels from experience and the attributes with goods.

#include "Util/HeroState.h"
#include "Util/SaturatingMath.h"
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
    // The highest level the level table reaches without a gap; 99 at most.
    static int getTopHeroLevel();
    // The share of that level's upgrade experience already earned; 1 when the level needs none.
    static double getCorrespondingLevelExpPercent(int totalExp);

    // base + added points, raised by the goods percent; 0 for no hero.
    static int getActualAffairs(const MemHero* hero);
    static int getActualBravery(const MemHero* hero);
    static int getActualWisdom(const MemHero* hero);
    static int getActualLeadership(const MemHero* hero);

    // base + added points of a record that carries both (hotel, star and rumoured heroes).
    template <class H> static int sumAffairs(const H& h) { return SaturatingMath::add32(h.affairsBase, h.affairsAdd); }
    template <class H> static int sumBravery(const H& h) { return SaturatingMath::add32(h.braveryBase, h.braveryAdd); }
    template <class H> static int sumWisdom(const H& h) { return SaturatingMath::add32(h.wisdomBase, h.wisdomAdd); }
    template <class H> static int sumCommand(const H& h) { return SaturatingMath::add32(h.commandBase, h.commandAdd); }

    // level − the points assigned to affairs, bravery and wisdom (command takes none).
    static int getMaxFreePoints(const MemHero& hero);
    // Reset goods needed to take the points back: one per started ten levels.
    static int getResetPointCost(int level);

    // The current city's recruit-hall level less its heroes, never below 0; 0 without a hall.
    static int getFreeHeroSlots();

    // The experience earned inside the hero's level, out of what the next level needs (its
    // level table row). At the top level, or with a row that needs nothing, the bar is full.
    struct ExpProgress {
        int gained = 0;
        int needed = 0;
        int percent = 100;
        bool top = true;
    };
    static ExpProgress getExpProgress(const MemHero& hero);

    // The city chief's bonuses in percent; all 0 and hasChief false for no chief.
    struct ChiefBuffs {
        bool hasChief = false;
        int resource = 0;
        int train = 0;
        int build = 0;
        int technic = 0;
    };
    static ChiefBuffs getChiefBuffs(const MemHero* chief);
};
