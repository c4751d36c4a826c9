#pragma once
// Game fixture with a UI layer for the list and choosing widgets, a started audio manager (so
// clicks can be counted) and rows made to measure.

#include <string>
#include <vector>

#include "common/GameFixture.h"
#include "common/LayoutPathWatch.h"
#include "ui/Layout.h"
#include "ui/UILayer.h"

namespace varnhelm::test {

class ListsFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void addWidget(engine::ui::Widget* widget) { m_uiLayer->addWidget(widget); }
    // A plain row panel of the given size.
    static engine::ui::Layout* makeRow(float width, float height);
    // Channels still holding the sound (nothing ends by itself in the stand-in).
    static int playedCount(const std::string& sound);

private:
    engine::ui::UILayer* m_uiLayer = nullptr;
    LayoutPathWatch m_layoutPaths;
};

} // namespace varnhelm::test
