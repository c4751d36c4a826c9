#pragma once
// Where a guide sub-step brings the city ground: the slot, the zoom and the screen point.

#include "Model/RecordFields.h"

#define VH_FIELDS_MemGuideGroundMoveInfo(F) \
    F(Int, yx, "yx") \
    F(Int, groundType, "groundType") \
    F(Float, scale, "scale") \
    F(Int, positionX, "positionX") \
    F(Int, positionY, "positionY")
struct MemGuideGroundMoveInfo {
    VH_MODEL_RECORD(MemGuideGroundMoveInfo, VH_FIELDS_MemGuideGroundMoveInfo)
    void clear() { *this = MemGuideGroundMoveInfo(); }
};
