#pragma once
// The shared test fixture of the engine layer: a fresh director with a 720x1280 show-all view at
// 1/60 s and an empty running scene, a manual clock, the fixture asset root, temporary writable and
// working directories, frame stepping, input at design points and tree queries.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "base/Director.h"
#include "base/Log.h"
#include "math/Geometry.h"

namespace engine::ui {
class Widget;
}

namespace varnhelm::test {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override;
    void TearDown() override;

    engine::Director* director() const { return engine::Director::getInstance(); }
    engine::Scene* scene() const { return director()->getRunningScene(); }

    // A new frame size in pixels with the 720x1280 design kept (1080x1920 gives a scale of 1.5).
    void setFrameSize(float width, float height);

    // ---- frames ----
    void step(int frames = 1, float dt = kFrame);
    // Steps until the summed time reaches the span (within the time epsilon); the frame count.
    int stepFor(double seconds, float dt = kFrame);
    // Steps until the predicate holds; false when it never did within maxFrames.
    bool stepUntil(const std::function<bool()>& predicate, int maxFrames = 600, float dt = kFrame);

    // ---- input, dispatched at once ----
    void down(const engine::Point& p, int id = 0);
    void move(const engine::Point& p, int id = 0);
    void up(const engine::Point& p, int id = 0);
    void cancel(const engine::Point& p, int id = 0);
    // Down, one frame, up.
    void tap(const engine::Point& p, int id = 0);
    // A tap at the world centre of a widget's rectangle.
    void tapWidget(const engine::ui::Widget* widget);
    // Down at from, `moves` evenly spaced moves (one frame each), up at to.
    void drag(const engine::Point& from, const engine::Point& to, int moves = 5, int id = 0);
    void back();
    void menu();

    // ---- queries ----
    // Follows names ("a/b") from root through getChildByName; null when a part is missing.
    static engine::Node* find(engine::Node* root, const std::string& path);
    // Drawn in the latest frame.
    bool wasDrawn(const engine::Node* node) const;
    // The content rectangle in world space.
    static engine::Rect worldRect(const engine::Node* node);
    // One line per node: class, name, tag, z, position, size, visibility.
    static std::string dump(engine::Node* root);

    engine::LogCapture& logs() { return *m_logs; }
    const std::string& writableDir() const { return m_writableDir; }
    const std::string& workingDir() const { return m_workingDir; }

private:
    std::unique_ptr<engine::LogCapture> m_logs;
    std::size_t m_refBaseline = 0;
    std::string m_tempRoot;
    std::string m_writableDir;
    std::string m_workingDir;
    std::string m_previousDir;
};

} // namespace varnhelm::test
