/*
 * Maps each display switch to its text key and store key through one table, and turns the frame
 * rate choice into an interval.
 */
#include "View/Login/SetTagZoneType.h"

#include "Base/LocalStoreManager.h"

namespace {

struct TagZone {
    const char* nameKey;
    const char* storeKey;
};

// The rows of the table have to stand in the order of SetTagZoneType, as the enum value is the
// index: 3 gives the flag. An index such as -1 or 5 gives kNone, whose empty strings let callers
// test the first character without a null check.
const TagZone& zoneAt(int index) {
    static const TagZone kZones[kSetTagZoneCount] = {
        {"setting_tag_set_item_buildingname", StoreKey::IS_SHOW_BUILDINGNAME},
        {"setting_tag_set_item_tasktag", StoreKey::IS_SHOW_TASKTAG},
        {"setting_tag_set_item_buildingstate", StoreKey::IS_SHOW_BUILDINGSTATE},
        {"setting_tag_set_item_flag", StoreKey::IS_SHOW_FLAG},
        {"setting_tag_set_item_lowframerate", StoreKey::IS_LOW_FRAME_RATE},
    };
    static const TagZone kNone = {"", ""};
    return index >= 0 && index < kSetTagZoneCount ? kZones[index] : kNone;
}

} // namespace

const char* setTagZoneNameKey(SetTagZoneType zone) {
    return zoneAt(static_cast<int>(zone)).nameKey;
}

const char* setTagZoneStoreKey(SetTagZoneType zone) {
    return zoneAt(static_cast<int>(zone)).storeKey;
}

double frameIntervalFor(bool lowFrameRate) {
    return lowFrameRate ? 1.0 / 30.0 : 1.0 / 60.0;
}
