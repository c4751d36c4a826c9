#pragma once
// One step of a guide script and its sub-steps.

#include "Model/RecordFields.h"
#include "View/Guide/MemGuideSubStep.h"

#define VH_FIELDS_MemGuideConfig(F) \
    F(Int, id, "id") \
    F(Str, name, "name") \
    F(Str, startTrigger, "startTrigger") \
    F(Str, endTrigger, "endTrigger") \
    F(Int, nextId, "nextId") \
    F(Int, initGroundType, "initGroundType") \
    F(Int, relatedYX, "relatedYX") \
    F(Int, layerDirection, "layerDirection") \
    F(FreshList<MemGuideSubStep>, optionList, "optionList")
struct MemGuideConfig {
    VH_MODEL_RECORD(MemGuideConfig, VH_FIELDS_MemGuideConfig)
    // The sub-step with that id, or null.
    const MemGuideSubStep* findSubStep(int subId) const;
};
