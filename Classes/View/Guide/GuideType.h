#pragma once
// The tutorial scripts a guide can run.

enum GuideType {
    GuideTypeNone = 0,
    GuideTypeNewcomer = 1,
    GuideTypeSecondCity = 2,
    GuideTypeBattle = 3,
    GuideTypeLostOneCity = 4,
    GuideTypeLostAllCity = 5,
};
