#pragma once
// Guide tests: a fresh guide manager over the fixture scripts, buildings and queues placed in
// the store, and a city ground that records how the guide moves it.

#include <string>
#include <vector>

#include "View/City/Ground/CityGround.h"
#include "View/Guide/GuideLayer.h"
#include "View/Guide/GuideManager.h"
#include "common/GameFixture.h"
#include "common/LayoutPathWatch.h"

namespace engine::ui {
class UILayer;
}

namespace varnhelm::test {

// A city ground of either side that records the guide's moves and light-ups.
class RecordingGround : public CityGround {
public:
    static RecordingGround* create(int region);
    int getRegion() const override { return m_region; }
    void guideMoveSlot(int yx, const engine::Point& location, float scale) override;
    void lightUpYx(int key) override;

    std::vector<std::string> calls;

private:
    int m_region = 1;
};

class GuideFixture : public GameFixture {
public:
    static constexpr int kInner = 1;
    static constexpr int kOuter = 0;

protected:
    void SetUp() override;
    void TearDown() override;
    LayoutPathWatch layoutPaths;

public:
    // Fresh singletons and store, the guide initialised again (for tables of cases).
    void freshGame();

    GuideManager* guide() const { return GuideManager::getInstance(); }
    // A building of the player's city at slot yx (tens y, units x).
    void addBuilding(int id, int kind, int inner, int yx, int level);
    void addQueueEntry(int id, int kind, int level);
    // One finished task (state 1) of group 1.
    void completeTask(int tid);
    void setHeroes(int count);
    // Makes a ground of that side, on the running scene, and hands it to the guide.
    RecordingGround* targetGround(int region);
    // A UI layer on the running scene, with the guide's layer attached when asked.
    engine::ui::UILayer* uiLayer();
    // Attaches a fresh overlay to the UI layer and the guide; steps come from the loaded script.
    GuideLayer* attachLayer();
    int savedStep() const;

private:
    engine::ui::UILayer* m_uiLayer = nullptr;
};

} // namespace varnhelm::test
