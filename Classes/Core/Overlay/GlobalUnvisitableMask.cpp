/*
 * A panel fixed at 720 by 1280 with its origin at zero, registered as covering through its base
 * class.
 */
#include "Core/Overlay/GlobalUnvisitableMask.h"

namespace {
constexpr float kDesignWidth = 720.f;
constexpr float kDesignHeight = 1280.f;
} // namespace

bool GlobalUnvisitableMask::init() {
    if (!UnvisitableWidget::init()) return false;
    setSize(engine::Size(kDesignWidth, kDesignHeight));
    setPosition(engine::Point(0, 0));
    return true;
}
