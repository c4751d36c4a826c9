#pragma once
// Reader tests: the game fixture with a UI layer on the stage, a few localized strings, the
// audio manager started, and the reader's singletons dropped after each test.

#include <string>

#include "common/GameFixture.h"
#include "ui/UILayer.h"
#include "ui/Widget.h"

namespace varnhelm::test {

class ReaderFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::ui::UILayer* uiLayer() const { return m_uiLayer; }
    // The widget at a path of names, or null.
    engine::ui::Widget* at(engine::ui::Widget* root, const std::string& path);
    // Each node of the widget with the indicator's tag.
    static int indicatorCount(const engine::ui::Widget* widget);

private:
    engine::ui::UILayer* m_uiLayer = nullptr;
};

} // namespace varnhelm::test
