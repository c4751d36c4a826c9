#pragma once
// The sub-scene shown when the player's city has been taken: the log-on background and one
// notice, whose button leads back to the log-on scene.

#include "Core/BaseSubScene.h"

class SceneCityLost : public BaseSubScene {
public:
    static constexpr const char* kBundleLastCityLost = "last_city_lost";
    static constexpr const char* kBundleCurrentCityLost = "current_city_lost";
    static constexpr const char* kBackgroundFile = "Images/logon_back.jpg";

    static SceneCityLost* create();
    bool init() override;
    int getType() override { return SubSceneTypeCityLost; }
    void onCreated(BundleData bundle) override;

    // Needs nothing of its own.
    static void getResourceSetting(ResourceSetting& setting) { (void)setting; }

    engine::Node* getBackground() const { return m_background; }

protected:
    SceneCityLost() = default;

private:
    engine::Node* m_background = nullptr;
};
