#pragma once
// Fills the replay model from the server's round records, and writes the battle log lines of a
// step.

#include <list>
#include <memory>
#include <ostream>
#include <vector>

#include "View/Battle/BattleReplayInfo.h"

struct MemBattleReport;

class BattleReplayParser {
public:
    // Every record's round in list order; null entries are skipped.
    static void parse(const std::list<MemBattleReport*>& reports, BattleReplayInfo& info);
    static void parse(const std::vector<std::unique_ptr<MemBattleReport>>& reports, BattleReplayInfo& info);
    // Appends the step's log lines, each ended by a newline; an actor that is neither a soldier
    // group nor a defence writes nothing.
    static void generateStepLog(const BattleReplayStepInfo& step, std::ostream& out);
};
