#pragma once
// Which class makes each sub-scene type, and which resources its own scene needs. The scene
// classes register here at start-up; the log-on set (the common sheet) and the empty city-lost
// set are known before they do.

#include <functional>

#include "Core/ResourceSetting.h"
#include "Core/SubSceneType.h"

class BaseSubScene;

class SubSceneFactory {
public:
    using Creator = std::function<BaseSubScene*()>;
    using SettingFiller = std::function<void(ResourceSetting&)>;

    // Replaces what an earlier registration gave the type. A null filler keeps the type's own set.
    static void registerSubScene(int type, Creator creator, SettingFiller filler = nullptr);
    // Back to no creators and the built-in sets (a fresh game in tests).
    static void reset();

    // The sub-scene made by the type's creator (autoreleased), or null for an unknown type or
    // a failed init.
    static BaseSubScene* create(int type);
    // Adds the resources of the type's own scene (not those it shares with others).
    static void fillOwnSetting(int type, ResourceSetting& setting);
};
