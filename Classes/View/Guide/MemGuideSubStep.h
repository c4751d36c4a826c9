#pragma once
// One screen of a guide step: text, sound, arrow and touch rectangle, and the signals that end it.

#include "Model/RecordFields.h"
#include "View/Guide/MemGuideGroundMoveInfo.h"

#define VH_FIELDS_MemGuideSubStep(F) \
    F(Int, id, "id") \
    F(Str, content, "content") \
    F(Str, soundEffect, "soundEffect") \
    F(Float, showNextDelay, "showNextDelay") \
    F(Int, extraOption, "extraOption") \
    F(Int, showWords, "showWords") \
    F(Int, showArrow, "showArrow") \
    F(Int, hideTouchRectBorder, "hideTouchRectBorder") \
    F(Str, startTrigger, "startTrigger") \
    F(Str, endTrigger, "endTrigger") \
    F(Str, arrowHideTrigger, "arrowHideTrigger") \
    F(Int, arrowRotation, "arrowRotation") \
    F(Int, touchRectX, "touchRectX") \
    F(Int, touchRectY, "touchRectY") \
    F(Int, touchRectW, "touchRectW") \
    F(Int, touchRectH, "touchRectH") \
    F(Int, moveGround, "moveGround") \
    F(Int, saveStep, "saveStep") \
    F(Nested<MemGuideGroundMoveInfo>, moveGroundInfo, "moveGroundInfo")
struct MemGuideSubStep {
    VH_MODEL_RECORD(MemGuideSubStep, VH_FIELDS_MemGuideSubStep)
};
