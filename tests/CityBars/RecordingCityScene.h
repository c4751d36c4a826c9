#pragma once
// The city sub-scene with its grounds replaced by a record of what was asked: 1 inner, 2 outer,
// 3 world; an optional hook runs when the world is asked for.

#include <functional>
#include <vector>

#include "View/City/Scene/SceneBaseCity.h"

namespace varnhelm::test {

class RecordingCityScene : public SceneBaseCity {
public:
    static RecordingCityScene* create() {
        auto* scene = new RecordingCityScene();
        if (scene->init()) {
            scene->autorelease();
            return scene;
        }
        delete scene;
        return nullptr;
    }
    void onCreated(BundleData) override {}
    int getCitySceneType() const override { return mode; }
    void loadInner() override { loads.push_back(1); }
    void loadOuter() override { loads.push_back(2); }
    void loadWorld() override {
        loads.push_back(3);
        if (onLoadWorld) onLoadWorld();
    }

    int mode = 0;
    std::vector<int> loads;
    std::function<void()> onLoadWorld;
};

} // namespace varnhelm::test
