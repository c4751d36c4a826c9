#include "Model/BattleRecords.h"

// The battle, report and mail records are field lists only; this unit keeps the header
// compiling on its own.
