#include "View/Guide/MemGuideConfig.h"

const MemGuideSubStep* MemGuideConfig::findSubStep(int subId) const {
    for (const MemGuideSubStep& subStep : optionList) {
        if (subStep.id == subId) return &subStep;
    }
    return nullptr;
}
