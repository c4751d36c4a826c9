/*
 * Keeps the mapping between a frame in pixels and a design resolution. The two sizes may be set in
 * either order, since each setter works out the scales and the viewport again; while one size is
 * missing, the scale is 1.
 */
#include "base/GLView.h"

#include <algorithm>

#include "base/Log.h"

namespace engine {

GLView* GLView::create(const std::string& viewName) {
    return createWithInit<GLView>([&](GLView* v) { return v->init(viewName); });
}

namespace {
GLView* g_shared = nullptr;
}

GLView* GLView::sharedOpenGLView() {
    if (!g_shared) {
        // Not autoreleased, so a pool drain does not free it; purgeSharedOpenGLView gives up this
        // reference.
        g_shared = new GLView();
        g_shared->init("varnhelm");
    }
    return g_shared;
}

void GLView::purgeSharedOpenGLView() { safeRelease(g_shared); }

bool GLView::init(const std::string& viewName) {
    m_viewName = viewName;
    return true;
}

void GLView::setFrameSize(float width, float height) {
    m_frameSize = Size(width, height);
    if (m_designSize.width <= 0.f || m_designSize.height <= 0.f) {
        m_viewPort = Rect(0.f, 0.f, width, height);
        m_scaleX = m_scaleY = 1.f;
        return;
    }
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.f || height <= 0.f) {
        engine::log("GLView: design resolution %gx%g ignored", width, height);
        return;
    }
    m_designSize = Size(width, height);
    m_policy = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    if (m_frameSize.width <= 0.f || m_frameSize.height <= 0.f) {
        m_scaleX = m_scaleY = 1.f;
        m_viewPort = Rect(0.f, 0.f, m_designSize.width, m_designSize.height);
        return;
    }
    float sx = m_frameSize.width / m_designSize.width;
    float sy = m_frameSize.height / m_designSize.height;
    switch (m_policy) {
    case ResolutionPolicy::EXACT_FIT:
        m_scaleX = sx;
        m_scaleY = sy;
        break;
    case ResolutionPolicy::NO_BORDER:
        m_scaleX = m_scaleY = std::max(sx, sy);
        break;
    case ResolutionPolicy::SHOW_ALL:
    default:
        m_scaleX = m_scaleY = std::min(sx, sy);
        break;
    }
    float vw = m_designSize.width * m_scaleX;
    float vh = m_designSize.height * m_scaleY;
    // A 960x640 design in a 1920x1080 frame has ratios 2 and 1.6875. SHOW_ALL takes 1.6875, giving
    // 1620x1080 with 150 pixels free on each side. NO_BORDER takes 2, giving 1920x1280 with y =
    // -100, so 100 pixels are cropped at the top and bottom.
    m_viewPort = Rect((m_frameSize.width - vw) / 2.f, (m_frameSize.height - vh) / 2.f, vw, vh);
}

Point GLView::convertFramePointToDesign(float px, float py) const {
    // Flips y, as design points count upward: in the SHOW_ALL example pixel (150, 0) becomes (0,
    // 640).
    return Point((px - m_viewPort.origin.x) / m_scaleX, (m_frameSize.height - py - m_viewPort.origin.y) / m_scaleY);
}

} // namespace engine
