#include "Model/MemEnemyTroop.h"

MemEnemyReportTroop::MemEnemyReportTroop()
{
    // The technic map starts with as many buckets as the soldier maps of troops.
    technis.rehash(100);
}
