#pragma once
// What the framework asks of two particular sub-scenes without knowing their classes: the
// loading scene, which changes the loaded resources and then makes the target sub-scene, and
// the city scene, which tells which ground it shows and switches to the world map.

#include "Base/BundleData.h"

// The int in a city bundle that tells the city sub-scene which ground to show.
inline constexpr const char* kBundleKeyCitySceneType = "cityscenetype";

enum CitySceneType {
    CitySceneTypeNone = 0,
    CitySceneTypeInner = 1,
    CitySceneTypeOuter = 2,
    CitySceneTypeWorld = 3,
};

class LoadingSubScene {
public:
    virtual ~LoadingSubScene() = default;
    // Unloads what toType does not need, loads what it needs, then has the running game scene
    // force the switch to toType with the bundle.
    virtual void prepareShow(int fromType, int toType, const BundleData& bundle) = 0;
};

class CityGroundSubScene {
public:
    virtual ~CityGroundSubScene() = default;
    virtual int getCitySceneType() const = 0;
    // Shows the world map in place of the city's ground; a scene without one does nothing.
    virtual void loadWorld() {}
};
