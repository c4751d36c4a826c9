#pragma once
// The kinds of sub-scene the game scene can hold. Any other value makes no sub-scene.

#include <cstdint>

enum SubSceneType : int32_t {
    SubSceneTypeNone = 0,
    SubSceneTypeCity = 1,
    SubSceneTypeCreateRole = 2,
    SubSceneTypeLogon = 3,
    SubSceneTypeLoading = 4,
    SubSceneTypeCityLost = 6,
};
