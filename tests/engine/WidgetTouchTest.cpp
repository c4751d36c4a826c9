#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/TouchDispatcher.h"
#include "support/WidgetInput.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/ScrollView.h"
#include "support/CaseName.h"

using namespace engine;
using namespace engine::ui;
using varnhelm::test::widgetWorldCenter;

namespace {

const char* typeName(TouchEventType type) {
    switch (type) {
    case TouchEventType::BEGAN: return "began";
    case TouchEventType::MOVED: return "moved";
    case TouchEventType::ENDED: return "ended";
    case TouchEventType::CANCELED: return "canceled";
    }
    return "?";
}

class WidgetTouch : public varnhelm::test::WidgetFixture {
protected:
    // A touchable panel that records "name:type" for every report.
    Layout* panel(const std::string& name, const Rect& rect, Widget* parent = nullptr) {
        Layout* p = Layout::create();
        p->setName(name);
        p->setSize(rect.size);
        p->setPosition(rect.origin);
        p->setTouchEnabled(true);
        listen(p);
        if (parent) parent->addChild(p);
        else addWidget(p);
        return p;
    }
    void listen(Widget* w) {
        const std::string name = w->getName();
        w->addTouchEventListener([this, name](Ref*, TouchEventType type) {
            events.push_back(name + ":" + typeName(type));
        });
    }
    std::vector<std::string> events;
};

// A widget that lets touches through to what lies below it.
class DecliningPanel : public Layout {
public:
    ENGINE_CREATE_FUNC(DecliningPanel)
    bool onTouchBegan(Touch*) override { return false; }
};

// A targeted handler after the UI layer, to see which touches were swallowed.
struct ProbeDelegate : TouchDelegate {
    int began = 0;
    bool onTouchBegan(Touch*) override {
        ++began;
        return false;
    }
};

struct HitCase {
    const char* name;
    std::function<void(Layout* outer, Layout* inner)> setup;
    Point point;
    const char* expected;  // the widget reporting BEGAN, or "" for none
};

class WidgetHitTable : public WidgetTouch, public ::testing::WithParamInterface<HitCase> {};

TEST_P(WidgetHitTable, TheTopmostTouchableWidgetUnderThePointTakesTheTouch) {
    const HitCase& c = GetParam();
    Layout* outer = panel("outer", Rect(0, 0, 200, 200));
    Layout* inner = panel("inner", Rect(50, 50, 100, 100), outer);
    c.setup(outer, inner);
    tap(c.point);
    if (std::string(c.expected).empty()) {
        EXPECT_TRUE(events.empty()) << events.front();
    } else {
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0], std::string(c.expected) + ":began");
        EXPECT_EQ(events[1], std::string(c.expected) + ":ended");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pipeline, WidgetHitTable,
    ::testing::Values(
        HitCase{"ChildInsideParent", [](Layout*, Layout*) {}, Point(100, 100), "inner"},
        HitCase{"ParentOutsideChild", [](Layout*, Layout*) {}, Point(20, 20), "outer"},
        HitCase{"EdgesBelongToTheRectangle", [](Layout*, Layout*) {}, Point(150, 150), "inner"},
        HitCase{"NothingOutside", [](Layout*, Layout*) {}, Point(300, 300), ""},
        HitCase{"ChildNotTouchEnabled", [](Layout*, Layout* in) { in->setTouchEnabled(false); }, Point(100, 100),
                "outer"},
        HitCase{"HiddenChildIsSkipped", [](Layout*, Layout* in) { in->setVisible(false); }, Point(100, 100), "outer"},
        HitCase{"DisabledChildIsSkipped", [](Layout*, Layout* in) { in->setEnabled(false); }, Point(100, 100),
                "outer"},
        HitCase{"DisabledAncestorBlocksTheChild", [](Layout* out, Layout*) { out->setEnabled(false); },
                Point(100, 100), ""},
        HitCase{"InvisibleAncestorBlocksTheChild", [](Layout* out, Layout*) { out->setVisible(false); },
                Point(100, 100), ""},
        HitCase{"ScaledParentMovesTheChild", [](Layout* out, Layout*) { out->setScale(0.5f); }, Point(60, 60),
                "inner"},
        HitCase{"ClippingParentCutsTheChild",
                [](Layout* out, Layout* in) {
                    out->setClippingEnabled(true);
                    out->setTouchEnabled(false);
                    in->setPosition(Point(150, 150));
                },
                Point(220, 220), ""}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(WidgetTouch, LaterSiblingIsOnTopUnlessItsZIsLower) {
    Layout* first = panel("first", Rect(0, 0, 100, 100));
    Layout* second = panel("second", Rect(50, 50, 100, 100));
    tap(Point(75, 75));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "second:began");

    events.clear();
    second->setLocalZOrder(-1);
    (void)first;
    tap(Point(75, 75));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "first:began");
}

TEST_F(WidgetTouch, DecliningWidgetPassesTheTouchToWhatLiesBelow) {
    panel("below", Rect(0, 0, 200, 200));
    DecliningPanel* above = DecliningPanel::create();
    above->setName("above");
    above->setSize(Size(200, 200));
    above->setTouchEnabled(true);
    listen(above);
    addWidget(above);
    tap(Point(100, 100));
    EXPECT_EQ(events, (std::vector<std::string>{"below:began", "below:ended"}));
}

TEST_F(WidgetTouch, TakenTouchIsSwallowedAndAMissIsNot) {
    ProbeDelegate probe;
    director()->getTouchDispatcher()->addTargetedDelegate(&probe, 100, false);
    // A touch-enabled panel swallows even without a listener.
    Layout* silent = Layout::create();
    silent->setSize(Size(100, 100));
    silent->setTouchEnabled(true);
    addWidget(silent);

    tap(Point(50, 50));
    EXPECT_EQ(probe.began, 0);
    tap(Point(500, 500));
    EXPECT_EQ(probe.began, 1);
    director()->getTouchDispatcher()->removeDelegate(&probe);
}

TEST_F(WidgetTouch, ReleaseOutsideReportsCanceledAndBackInsideReportsEnded) {
    panel("button", Rect(0, 0, 100, 100));
    down(Point(50, 50));
    move(Point(150, 50));
    up(Point(150, 50));
    EXPECT_EQ(events, (std::vector<std::string>{"button:began", "button:moved", "button:canceled"}));

    events.clear();
    down(Point(50, 50));
    move(Point(150, 50));
    move(Point(60, 50));
    up(Point(60, 50));
    EXPECT_EQ(events.back(), "button:ended");
}

TEST_F(WidgetTouch, TouchPositionsAreRecorded) {
    Layout* p = panel("p", Rect(0, 0, 100, 100));
    down(Point(10, 20));
    move(Point(30, 40));
    up(Point(50, 60));
    EXPECT_EQ(p->getTouchBeganPosition(), Point(10, 20));
    EXPECT_EQ(p->getTouchMovePosition(), Point(30, 40));
    EXPECT_EQ(p->getTouchEndPosition(), Point(50, 60));
}

TEST_F(WidgetTouch, CancelledTouchReportsCanceled) {
    panel("p", Rect(0, 0, 100, 100));
    down(Point(50, 50));
    cancel(Point(50, 50));
    EXPECT_EQ(events, (std::vector<std::string>{"p:began", "p:canceled"}));
}

// A closing dialog's child-touch check: while closing, it takes the focus away.
class ClosingDialog : public Layout {
public:
    ENGINE_CREATE_FUNC(ClosingDialog)
    bool closing = false;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override {
        if (closing) sender->setFocused(false);
        Layout::interceptTouchEvent(event, sender, touch);
    }
};

TEST_F(WidgetTouch, AncestorDroppingFocusMakesTheChildReportCanceled) {
    ClosingDialog* dialog = ClosingDialog::create();
    dialog->setSize(Size(400, 400));
    addWidget(dialog);
    panel("btn", Rect(0, 0, 100, 100), dialog);
    down(Point(50, 50));
    dialog->closing = true;
    up(Point(50, 50));
    EXPECT_EQ(events, (std::vector<std::string>{"btn:began", "btn:canceled"}));
}

TEST_F(WidgetTouch, LayerHoldsOneTouchAtATime) {
    panel("p", Rect(0, 0, 300, 300));
    down(Point(50, 50), 0);
    down(Point(60, 60), 1);
    up(Point(60, 60), 1);
    up(Point(50, 50), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"p:began", "p:ended"}));
}

// A widget taken off the stage while a finger is on it, by itself or with the panel it stands on
// (a dialog closed, a push, a scene change): the rest of that touch goes nowhere, the widget no
// longer looks pressed, and the layer takes the next touch.
TEST_F(WidgetTouch, AWidgetThatLeavesTheStageDuringItsTouchHearsNoMore) {
    struct Case {
        bool parentLeaves;
        bool cancelled;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.parentLeaves ? "parent" : "widget") + (c.cancelled ? " cancelled" : " ended"));
        events.clear();
        Layout* holder = panel("holder", Rect(0, 0, 300, 300));
        Layout* field = panel("field", Rect(0, 0, 100, 100), holder);
        holder->retain();
        field->retain();
        down(Point(50, 50));
        move(Point(55, 50));
        (c.parentLeaves ? static_cast<Widget*>(holder) : field)->removeFromParent();
        move(Point(60, 50));
        if (c.cancelled) cancel(Point(60, 50));
        else up(Point(60, 50));
        EXPECT_EQ(events, (std::vector<std::string>{"field:began", "field:moved"}));
        EXPECT_FALSE(field->isFocused());
        if (holder->getParent()) holder->removeFromParent();
        field->release();
        holder->release();
        step();
        events.clear();
        Layout* next = panel("next", Rect(0, 0, 100, 100));
        down(Point(50, 50));
        up(Point(50, 50));
        EXPECT_EQ(events, (std::vector<std::string>{"next:began", "next:ended"}));
        next->removeFromParent();
    }
}

class ScrollViewChildTouch : public WidgetTouch {
protected:
    void SetUp() override {
        WidgetTouch::SetUp();
        view = ScrollView::create();
        view->setSize(Size(200, 200));
        view->setPosition(Point(100, 100));
        view->setInnerContainerSize(Size(200, 600));
        view->setTouchEnabled(true);
        addWidget(view);
        // At the top of the content, visible; and far below the view, clipped.
        shown = panel("shown", Rect(0, 500, 200, 100), view);
        hidden = panel("hidden", Rect(0, 0, 200, 100), view);
    }
    ScrollView* view = nullptr;
    Layout* shown = nullptr;
    Layout* hidden = nullptr;
};

TEST_F(ScrollViewChildTouch, ChildOutsideTheViewIsClipped) {
    // The hidden row lies at world y -300..-200 with the content at its top; move it under the
    // view's rectangle but keep it outside: it sits just below the view's bottom edge.
    hidden->setPosition(Point(0, 300));
    tap(Point(150, 90));
    EXPECT_TRUE(events.empty());
    tap(widgetWorldCenter(shown));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "shown:began");
}

struct DragCase {
    float distance;
    const char* lastEvent;
    float contentMoved;
};

class ScrollViewDragThreshold : public ScrollViewChildTouch, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollViewDragThreshold, TakesTheChildsDragOnlyBeyondFivePoints) {
    const DragCase& c = GetParam();
    view->setInertiaScrollEnabled(false);
    const float startY = view->getInnerContainer()->getPositionY();
    const Point start(200, 250);
    down(start);
    move(Point(200, 250 + c.distance));
    up(Point(200, 250 + c.distance));
    EXPECT_EQ(events.back(), c.lastEvent);
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY() - startY, c.contentMoved);
}

INSTANTIATE_TEST_SUITE_P(Threshold, ScrollViewDragThreshold,
                         ::testing::Values(DragCase{4, "shown:ended", 0}, DragCase{6, "shown:canceled", 6}),
                         ::varnhelm::test::CaseNameFrom([](const DragCase& c) {
                             return ::varnhelm::test::caseName("Distance", c.distance);
                         }));

} // namespace
