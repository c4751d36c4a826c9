/*
 * Sets the starting bucket count of a report's technis map before decoding.
 */
#include "Model/MemEnemyTroop.h"

MemEnemyReportTroop::MemEnemyReportTroop()
{
    technis.rehash(RecordCommaText::kStartBuckets);
}
