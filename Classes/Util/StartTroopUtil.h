#pragma once
// The texts of the reasons that forbid sending a troop.

#include <string>

enum StartTroopErrorType {
    StartTroopErrorTargetIsStart = 1,
    StartTroopErrorTransportTarget,
    StartTroopErrorDispatchTarget,
    StartTroopErrorDetectTarget,
    StartTroopErrorOccupyTarget,
    StartTroopErrorPlunderTarget,
    StartTroopErrorInWarNotStart,
    StartTroopErrorInRecruitShield,
    StartTroopErrorFreshUserDispatchToFriend,
    StartTroopErrorGroundLevelZero,
    StartTroopErrorUnderAttack,
    StartTroopErrorUnderTrick,
    StartTroopErrorDetectNoScout,
    StartTroopErrorOccupyOnlyScout,
    StartTroopErrorPlunderOnlyScout,
    StartTroopErrorNoSoldierSelect,
    StartTroopErrorSoldierLimited,
    StartTroopErrorOverload,
    StartTroopErrorFoodNotEnough,
    StartTroopErrorMustTakeHero,
    StartTroopErrorTransportNoResource,
    StartTroopErrorDetectTooFar,
};

class StartTroopUtil {
public:
    // The localized text of the reason; empty for any other value.
    static std::string getErrorMsgByType(int type);
    // The text key of the reason, or null.
    static const char* getErrorKeyByType(int type);
};
