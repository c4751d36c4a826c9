#pragma once
// The panels that skip drawing while something above covers them, as long as they are on
// the stage. The grounds ask it whether such a panel hides the whole screen.

#include <set>

#include "Base/Singleton.h"
#include "math/Geometry.h"

class UnvisitableWidget;

class UnvisitableWidgetManager {
    VARNHELM_DECLARE_SINGLETON(UnvisitableWidgetManager)

public:
    ~UnvisitableWidgetManager() = default;

    void addWidget(UnvisitableWidget* widget);
    void removeWidget(UnvisitableWidget* widget);
    // True when some registered widget's on-screen quadrilateral contains all four points.
    bool isContain(const engine::Point& p1, const engine::Point& p2, const engine::Point& p3,
                   const engine::Point& p4) const;
    const std::set<UnvisitableWidget*>& getWidgets() const { return m_widgets; }

private:
    UnvisitableWidgetManager() = default;

    std::set<UnvisitableWidget*> m_widgets;
};
