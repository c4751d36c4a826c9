// Panels that skip drawing under a dialog that covers them, and the quadrilateral point test.

#include "Scene/SceneFixture.h"

#include "Core/Overlay/UnvisitableWidget.h"
#include "Core/Overlay/UnvisitableWidgetManager.h"
#include "Util/WidgetQuad.h"

namespace varnhelm::test {
namespace {

using CoveredPanels = SceneFixture;

// The position is the panel's lower left corner, so a panel's corners can be read straight off the
// two arguments: {160, 490} with size {400, 300} reaches {560, 790}.
UnvisitableWidget* panelAt(const engine::Point& origin, const engine::Size& size) {
    UnvisitableWidget* panel = UnvisitableWidget::create();
    panel->setSize(size);
    panel->setPosition(origin);
    return panel;
}

TEST_F(CoveredPanels, APanelInsideAHigherDialogIsNotDrawnOneStickingOutIs) {
    // The dialog covers x 160..560, y 490..790.
    UnvisitableWidget* inside = panelAt({160, 490}, {400, 300});
    // Spans x 470..561 and y 700..750, so just the right edge leaves the dialog, by a single unit.
    // That is enough to keep the panel drawn, since all four corners have to be covered.
    UnvisitableWidget* sticking = panelAt({470, 700}, {91, 50});
    subScene()->getUILayer()->addWidget(inside);
    subScene()->getUILayer()->addWidget(sticking);
    TestDialog* dialog = TestDialog::create(-1);
    view()->showDialog(dialog);
    UnvisitableWidget* own = panelAt({10, 10}, {50, 50});
    // As a child of the dialog this panel lies within the area the dialog covers, so the corner
    // test alone would hide it. Being held by that dialog is what keeps it drawn.
    dialog->addChild(own);
    step();
    EXPECT_FALSE(wasDrawn(inside)) << "its corners lie on the dialog's edges";
    EXPECT_TRUE(wasDrawn(sticking));
    EXPECT_TRUE(wasDrawn(dialog));
    EXPECT_TRUE(wasDrawn(own)) << "a dialog never hides what it holds";

    TestDialog* upper = TestDialog::create(-2);
    view()->showDialog(upper);
    step();
    EXPECT_FALSE(wasDrawn(dialog)) << "covered by an equal dialog above";
    // The panel goes with its parent: once the lower dialog is skipped, its children are not drawn
    // either.
    EXPECT_FALSE(wasDrawn(own));
    EXPECT_TRUE(wasDrawn(upper));

    // Being hidden must not stick. The next frame tests the dialog again and finds nothing above
    // it.
    view()->removeDialog(upper);
    step();
    EXPECT_TRUE(wasDrawn(dialog));
}

TEST_F(CoveredPanels, TheManagerKnowsPanelsOnTheStageAndWhetherOneHidesTheScreen) {
    UnvisitableWidgetManager* manager = UnvisitableWidgetManager::getInstance();
    const engine::Point corners[] = {{0, 0}, {720, 0}, {720, 1280}, {0, 1280}};
    auto hidesScreen = [&]() { return manager->isContain(corners[0], corners[1], corners[2], corners[3]); };
    EXPECT_FALSE(hidesScreen());
    UnvisitableWidget* full = panelAt({0, 0}, {720, 1280});
    // Removing the panel from its parent drops the parent's reference. The extra one keeps the
    // pointer valid for the lookup after the removal and for the matching release().
    full->retain();
    subScene()->getUILayer()->addWidget(full);
    EXPECT_TRUE(hidesScreen());
    // One unit short leaves the two screen corners at y 1280 outside the panel. No frame is
    // stepped in between, so the answer has to follow the new size at once.
    full->setSize(engine::Size(720, 1279));
    EXPECT_FALSE(hidesScreen());
    full->removeFromParent();
    EXPECT_EQ(manager->getWidgets().count(full), 0u);
    full->release();
}

TEST(WidgetQuad, EvenOddTestCountsPointsOnAnEdgeAsInside) {
    const WidgetQuad::Quad square = {engine::Point(0, 0), engine::Point(10, 0), engine::Point(10, 10),
                                     engine::Point(0, 10)};
    const WidgetQuad::Quad diamond = {engine::Point(5, 0), engine::Point(10, 5), engine::Point(5, 10),
                                      engine::Point(0, 5)};
    struct Case {
        const WidgetQuad::Quad* quad;
        engine::Point point;
        bool inside;
    };
    // The point at x 10.0005 counts as inside the square although its edge is at 10, so the edge
    // has a small tolerance, while 10.5 is beyond it. For the diamond, (7.5, 2.5) lies on the edge
    // from (5, 0) to (10, 5). The points (8, 2) and (1, 1) are within its bounding box but outside
    // its sides, so a plain bounds check would fail here.
    const Case cases[] = {
        {&square, {5, 5}, true},        {&square, {11, 5}, false},     {&square, {-1, 5}, false},
        {&square, {10, 5}, true},       {&square, {0, 5}, true},       {&square, {5, 10}, true},
        {&square, {0, 0}, true},        {&square, {5, 10.5f}, false},  {&square, {10.0005f, 5}, true},
        {&diamond, {5, 4}, true},       {&diamond, {7.5f, 2.5f}, true}, {&diamond, {8, 2}, false},
        {&diamond, {1, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WidgetQuad::isPointInQuad(c.point, *c.quad), c.inside)
            << (c.quad == &square ? "square" : "diamond") << " (" << c.point.x << ", " << c.point.y << ")";
    }
}

} // namespace
} // namespace varnhelm::test
