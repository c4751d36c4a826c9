#pragma once
// Battle ids to pictures and soldier ids to soldier kinds: pure tables. An id outside its table
// gives the table's default, never a read past its end.

#include <string>

#include "math/Color.h"

class BattleReplayInfo;

class BattleStrategyUtil {
public:
    // Forward, defend or backward; any other action the defend icon.
    static std::string getActionIcon(int action);
    // 1 to 12 a soldier kind, 13 to 17 the defence kinds, above 17 the wall.
    static std::string getTargetIconSmall(int target);
    // Defence kinds 1 to 5; the wall (0) and any other kind the wall's card.
    static std::string getDefenceCardIcon(int kind);
    static std::string getSoldierIconSmall(int sid);
    static int convertSoldierIdToSoldierType(int sid);
    // The other side's view of a battle result: 0 and 1 swap, a draw stays.
    static int getOppositeResult(int result);
    static int getStrategyResultByReportResult(int result) { return result; }
    // The log line of a played step and its side's colour; false for an unknown round or a
    // step of neither side.
    static bool getStepLogLine(const BattleReplayInfo& info, int round, int step, std::string& line,
                               engine::Color3B& colour);
};
