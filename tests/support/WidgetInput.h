#pragma once
// Widget tests on the engine fixture: a UILayer on the running scene, taps at a widget's
// world centre, and the reader's singletons reset between tests.

#include "support/EngineFixture.h"
#include "ui/UILayer.h"
#include "ui/Widget.h"

namespace varnhelm::test {

// The world position of the centre of a widget's rectangle.
engine::Point widgetWorldCenter(const engine::ui::Widget* widget);

class WidgetFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::ui::UILayer* uiLayer() const { return m_uiLayer; }
    // Adds to the layer's root widget.
    void addWidget(engine::ui::Widget* widget);

private:
    engine::ui::UILayer* m_uiLayer = nullptr;
};

} // namespace varnhelm::test
