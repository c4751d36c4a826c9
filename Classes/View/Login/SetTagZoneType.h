#pragma once
// The display switches of the tag page, each stored as a boolean that is true while the item
// is switched off (or, for the frame rate, while the low rate is chosen).

enum SetTagZoneType {
    SetTagZoneBuildingName = 0,
    SetTagZoneTaskTag = 1,
    SetTagZoneBuildingState = 2,
    SetTagZoneFlag = 3,
    SetTagZoneLowFrameRate = 4,
};

constexpr int kSetTagZoneCount = 5;

// The text key of the row's name and the stored key; "" outside the kinds.
const char* setTagZoneNameKey(SetTagZoneType zone);
const char* setTagZoneStoreKey(SetTagZoneType zone);

// The frame interval of the stored choice: 1/30 s when the low rate is chosen, else 1/60 s.
double frameIntervalFor(bool lowFrameRate);
