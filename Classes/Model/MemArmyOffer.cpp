/*
 * Turns a wall defence into a barrack row by assigning every field of the row, so a reused row
 * keeps no old values. A field added to MemBarrackArmy needs a line here too.
 */
#include "Model/MemArmyOffer.h"

void MemBarrackArmy::refreshByMemWallArmy(const MemWallArmy& wall)
{
    ap = wall.ap;
    canDraft = wall.canReinforce;
    carry = wall.carry;
    count = wall.count;
    description = wall.description;
    dp = wall.dp;
    draftTime = static_cast<float>(wall.reinforceTime);
    foodNeed = wall.foodNeed;
    foodUse = 0; // walls eat nothing
    goldNeed = wall.goldNeed;
    hp = wall.hp;
    ironNeed = wall.ironNeed;
    peopleNeed = wall.areaNeed;
    range = wall.range;
    rockNeed = wall.rockNeed;
    // The row's sid now holds a did, so sid alone doesn't tell a soldier from a wall defence.
    sid = wall.did;
    sname = wall.dname;
    speed = wall.speed;
    woodNeed = wall.woodNeed;
    conditions = wall.conditions;
}
