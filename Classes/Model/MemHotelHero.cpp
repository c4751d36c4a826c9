/*
 * Copies one rumour target over another while holding back four values.
 */
#include "Model/MemHotelHero.h"

void MemRumorTargetInfo::refresh(const MemRumorTargetInfo& other)
{
    // Saved before the assignment overwrites them: level 5 here and 9 in other leaves 5.
    const int keptAffairsAdd = affairsAdd;
    const int keptBraveryAdd = braveryAdd;
    const int keptLevel = level;
    const int keptWisdomAdd = wisdomAdd;
    *this = other;
    affairsAdd = keptAffairsAdd;
    braveryAdd = keptBraveryAdd;
    level = keptLevel;
    wisdomAdd = keptWisdomAdd;
}
